#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class BuildingAwardPanel;
class Button;
class Image;
class SimpleVList;
class TEvent;
class TText;
struct ProgressInfo;

/// The details of one of the player's buildings: its description, the figures of its class against the game's
/// maxima, what it holds, its running job with the speed-up buttons, and demolition.
class BuildingDetailView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/building/BuildingDetailView";

    static void Describe(Type<BuildingDetailView>& type);

    /// The caller sets the covered view.
    static Ref<BuildingDetailView> Create(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO);

    /// The figure rows of a building: a row is a label and a value, or a label, a value, a maximum and a bar.
    static List<List<Value>> MakeRows(const AdvancedBuildingVO& building);
    /// The player's ship stacks at home and out, one to a design, in the order first met.
    static List<Ptr<ArmyDesc>> MergedShips();

    void OnProgressBtnClick();
    void OnDestructBtnClick();

    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();
    void RefreshProgress();
    void ShowJob();
    void Demolish();
    void OnBuildingChange(const Ptr<BuildingBaseInfo>& record);

    Ptr<AdvancedBuildingVO> m_AdvancedBuildingVO;
    Ptr<ProgressInfo> m_ProgressInfo;

    Ref<TText> m_TitleText;
    Ref<TText> m_DescText;
    Ref<TText> m_NameText;
    /// The picture of the building's kind, under its name.
    Ref<Image> m_Icon;
    Ref<BuildingAwardPanel> m_BuildingAwardPanel;
    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_ProgressPanel;
    Ref<Image> m_ProgressBar;
    Ref<TText> m_ProgressText;
    Ref<Button> m_HelpButton;
    Ref<Button> m_FreeButton;
    Ref<Button> m_SpeedButton;
    Ref<Button> m_DestructButton;
};

/// One figure of the details.
class BuildingDetailRender : public ARender {
public:
    static void Describe(Type<BuildingDetailRender>& type);

protected:
    void OnEnable() override;
    void OnSetData() override;

private:
    void ShowBar();

    Ref<TText> m_LabelText;
    Ref<TText> m_ValueText;
    Ref<Node> m_BarPanel;
    Ref<TText> m_BarValueText;
    Ref<TText> m_BarMaxText;
    Ref<Image> m_Bar;
    float m_Fraction = 0;
    bool m_IsBarOn = false;
};

} // namespace zen
