#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Label;
class Picture;
class SimpleTab;
class SimpleVList;
struct PirateVO;

/// The pirate information window: a tab each for standard and elite pirates, what they are and what they may drop,
/// beside the state of the pirates' revenge. A new window on each call.
class MonsterInfoView : public BaseCanvas {
public:
    static void Describe(Type<MonsterInfoView>& type);
    static constexpr char kTemplate[] = "ui/monster/MonsterInfoView";

    static Ref<MonsterInfoView> Create();

private:
    void OnCreate() override;
    void OnTabChange(int index);

    /// One for each tab.
    List<Ptr<Picture>> m_IconSprites;
    Ref<SimpleTab> m_SimpleTab;
    Ref<Image> m_Icon;
};

/// One page of the pirate information: the pirates of its kind for the player's server group.
class MonsterInfoPanel : public Component {
public:
    static void Describe(Type<MonsterInfoPanel>& type);
    static constexpr int kStandard = 1;
    static constexpr int kElite = 2;

    int type = kStandard;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ptr<PirateVO> m_Pirate;
    Ref<Label> m_Desc;
    Ref<SimpleVList> m_AwardList;
};

} // namespace zen
