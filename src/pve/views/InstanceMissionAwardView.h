#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class Label;

/// The awards of a mission, one row after another in a small panel that slides in, runs through them and slides away
/// by itself.
class InstanceMissionAwardView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/missioninstance/InstanceMissionAwardView";
    static constexpr float kRowDrop = 56;

    static void Describe(Type<InstanceMissionAwardView>& type);
    static Ref<InstanceMissionAwardView> Creat() { return Instantiate<InstanceMissionAwardView>(kTemplate); }

    /// An empty list closes the view at once.
    void InitView(const List<Ptr<AwardVO>>& awards);

    void OnCreate() override;

private:
    void Show();
    void ShowNext();
    Task Hide();
    /// A copy of the row for the next award, or empty when all are shown.
    Ref<Node> MakeRow();

    List<Ptr<AwardVO>> awardList;
    int showIndex = 0;
    Ref<FadeGroup> contentPanel;
    Ref<Node> renderRoot;
    Ptr<Template> renderObj;
};

/// The reveal of a building core won in an instance: its effect, then its name and description.
class InstanceCoreAwardView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/missioninstance/InstanceCoreAwardView";
    static constexpr float kEffectDelay = 0.6f;
    static constexpr float kInfoDelay = 1;

    static void Describe(Type<InstanceCoreAwardView>& type);

    static Ref<InstanceCoreAwardView> Creat() { return Instantiate<InstanceCoreAwardView>(kTemplate); }
    void InitView(const Ptr<AwardVO>& award);

private:
    Task Reveal();

    Ptr<AwardVO> awardData;
    Ref<Label> nameLb;
    Ref<Label> desLb;
    Ref<Node> effctRoot;
    Ref<Node> infoPanel;
};

} // namespace zen
