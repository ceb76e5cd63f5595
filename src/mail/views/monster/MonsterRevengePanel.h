#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Label;
class SimpleVList;
class TEvent;
class TProgressBar;
struct MonsterRevengeVO;

/// The pirates' revenge on the player: the level, the hatred points against the level's top, what fades each day,
/// the power of the revenge pirates, and a warning once the top is reached. It sits inside another view's template.
class MonsterRevengePanel : public Component {
public:
    static void Describe(Type<MonsterRevengePanel>& type);

    void OnHelpBtnClick();

private:
    void OnCreate() override;
    void OnEnable() override { m_Invalidate = true; }
    void OnUpdate() override;
    void OnRevenge() { m_Invalidate = true; }
    void Refresh();

    Ref<Label> m_LevelText;
    Ref<TProgressBar> m_ProgressBar;
    Ref<Label> m_ValueText;
    Ref<Label> m_PowerText;
    Ref<Label> m_AttenuationText;
    Ref<Node> m_Alert;
    bool m_Invalidate = true;
};

/// Every revenge level, a page each: its points, the power of its pirates and what beating them brings.
class MonsterRevengeInfoView : public BaseCanvas {
public:
    static void Describe(Type<MonsterRevengeInfoView>& type);
    static constexpr char kTemplate[] = "ui/monster/MonsterRevengeInfoView";

    static Ref<MonsterRevengeInfoView> Create();

    void OnPreviousBtnClick();
    void OnNextBtnClick();
    int Index() const { return m_Index; }

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowPage();

    List<Ptr<MonsterRevengeVO>> m_Levels;
    int m_Index = 0;
    Ref<Label> m_LevelText;
    Ref<Label> m_ValueText;
    Ref<Label> m_PowerText;
    Ref<SimpleVList> m_AwardList;
    Ref<Button> m_PreviousButton;
    Ref<Button> m_NextButton;
};

/// "low - high" of a level's revenge power, or "0 - 0" when the table does not give both.
std::string RevengePowerText(const Ptr<MonsterRevengeVO>& level);

} // namespace zen
