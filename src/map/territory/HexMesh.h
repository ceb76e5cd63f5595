#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class Material;
class MeshDrawable;
class SwitchFromPvPAndNormal;
struct ZoneVO;

/// One drawn alliance territory: which zone it shows, and its pulse when the territories of a kind are pointed out.
class HexMesh : public Component {
public:
    static void Describe(Type<HexMesh>& type);

    static constexpr int kFlashes = 7;
    static constexpr float kFlashSeconds = 0.1f;

    /// The zone's place in the territory's zone list, or -1.
    int zoneDex = -1;
    Ptr<ZoneVO> zoneVO;

    /// Flashes the tint seven times in 1.4 s; again from the start when called during a flash.
    void highLight();
    void StopHighLight();

private:
    void OnStart() override;
    Task Flash();
    Ptr<Material> TintMaterial() const;

    bool haveOrgColor = false;
    Color _orgColor;
    TaskHandle _flash;
};

/// Chooses a territory's look from its zone's state once it is drawn (fight period, takeover, war protection or
/// plain), and shows it only in the war and resource views of the normal star cloud.
class HexMeshViewontroler : public Component {
public:
    static void Describe(Type<HexMeshViewontroler>& type);

    bool isVisible = true;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void chooseLook();
    void refreshVisible();
    void Subscribe();

    Ref<MeshDrawable> gridRender;
    Ref<MeshDrawable> lineRender;
    Ptr<Material> normalGridMat;
    Ptr<Material> normalLineMat;
    Ptr<Material> occupyGridMat;
    Ptr<Material> occupyLineMat;
    Ptr<Material> _mat;
    bool _started = false;
    bool _destroyed = false;
    Ref<SwitchFromPvPAndNormal> lastT;
};

} // namespace zen
