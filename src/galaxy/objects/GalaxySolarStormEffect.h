#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Particles;
struct GalaxyVO;
struct StarVO;
struct SysBuffInfo;

/// The storm round a sun while its galaxy carries a buff, in the sun's colour; it switches itself off when the buff
/// ends.
class GalaxySolarStormEffect : public Component {
public:
    static void Describe(Type<GalaxySolarStormEffect>& type);

    /// A black hole takes entry 7 of the colours; a coloured sun the entry of its colour number less one.
    void SetData(const Ptr<GalaxyVO>& galaxy, const Ptr<StarVO>& star, const Ptr<SysBuffInfo>& buff);

    List<Color> m_ColorList;
    Ref<Particles> m_MainParticleSystem;
    List<Ref<Particles>> m_SubParticleSystems;

private:
    void checkEnd();

    Ptr<SysBuffInfo> m_SysBuffInfo;
};

/// An effect whose parts all take one colour, applied in the next frame. Parts tagged "FixedColor" keep theirs.
class GalaxyExploreEffect : public Component {
public:
    void ChangeEffectColor(float r, float g, float b, float a);

private:
    void OnStart() override;
    void OnUpdate() override;
    void refresh();

    bool _needRefresh = false;
    Color color{1, 1, 1, 1};
};

/// Removes its node a while after it starts.
class DetectGalaxyEffManager : public Component {
public:
    static void Describe(Type<DetectGalaxyEffManager>& type);

    float destroyTime = 1.3f;

private:
    void OnStart() override;
};

} // namespace zen
