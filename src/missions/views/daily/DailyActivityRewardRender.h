#pragma once

#include "core/TEvent.h"
#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class Material;
class Particles;
struct ActivityVO;

/// A chest of an activity bar: its threshold and picture, a glow while it can be opened, and greyed once it is. A tap
/// opens it when it can, and otherwise shows what it holds.
class DailyActivityRewardRender : public ARender {
public:
    static void Describe(Type<DailyActivityRewardRender>& type);

    /// For a cell that no list fills. Without a chest the cell hides its picture and takes no taps.
    void SetData(const Ptr<ActivityVO>& chest);
    const Ptr<ActivityVO>& Chest() const { return activityVO; }

    void OnRefreshPoint();
    void OnGetActivityAward(const Ptr<CmdRspGetActivityAward>& reply);

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void Bind(const Ptr<ActivityVO>& chest);
    void ShowCollected();

    Ptr<ActivityVO> activityVO;
    Ptr<Material> edMaterial;
    Ptr<Material> normalMaterial;
    Ref<Label> m_Text;
    Ref<Image> m_Image;
    Ref<Node> m_Glow;
    List<Ref<Particles>> m_Emitters;
};

} // namespace zen
