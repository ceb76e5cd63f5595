#pragma once

#include "core/Callback.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class BuildingAwardPanel;
class BuildingIncrementPanel;
class BuildingVO;
class Button;
class CashButton;
class FadeGroup;
class Image;
class SimpleVList;
class TEvent;
class TText;

/// Where a new building is put up on an empty position, or a building goes up one level: the classes that can still
/// be built there, then for the chosen one what it costs, what it brings and what it lacks, with the four ways on.
///
/// Open with Create and then one InitView. It closes by itself when the server reports the building changed.
class BuildingUpgradeView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/building/BuildingUpgradeView";

    static void Describe(Type<BuildingUpgradeView>& type);

    static Ref<BuildingUpgradeView> Create();
    static bool HasInstance() { return bool(g_Instance); }
    static Ref<BuildingUpgradeView> GetInstance() { return g_Instance; }

    /// The next level of a building.
    void InitView(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO, const Ref<Node>& pPreView);
    void InitView(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO, const Callback<>& hCloseCallback,
                  const Ref<Node>& pPreView);
    /// A new building at an empty position, chosen from a list.
    void InitView(int nPosition, const Ref<Node>& pPreView);
    /// The same with one class at the top of the list.
    void InitView(int nPosition, int nBuildType, const Callback<>& hCloseCallback, const Ref<Node>& pPreView);
    /// One given row at an empty position.
    void InitView(int nPosition, const Ptr<zen::BuildingVO>& pBuildingVO, const Ref<Node>& pPreView);

    /// The row on show; empty while none is chosen.
    const Ptr<zen::BuildingVO>& BuildingVO() const { return m_BuildingVO; }
    int Position() const { return m_Position; }

    /// A construction row and whether it lacks no building, in the order of the list.
    struct Choice {
        Ptr<zen::BuildingVO> row;
        bool isReady = true;
    };
    /// What may still be built at a position: ready classes first, then the others, `nBuildType` leading.
    static List<Choice> ConstructionList(int nPosition, int nBuildType = -1);

    void OnBuildBtnClick();
    void OnInstantlyBtnClick();
    void OnGetBtnClick();
    void OnGotoBtnClick();
    /// Chooses a row of the construction list.
    void OnChoose(const Ref<Node>& pRow);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetMode(const std::string& key, bool showList);
    void Refresh();
    void RefreshList();
    void SelectFirst();
    void CheckCost();
    void OnSendAnswered();
    void ShowReady(const List<int64_t>& cost, int64_t shownTime, int64_t pricedTime);
    void ShowBlocked(int remaining);
    void Send(bool bIsInstant);
    bool IsSuspended();
    void GoToBuilding(const Ptr<zen::BuildingVO>& pRequired);
    void SwitchTo(int nPosition, const Ptr<zen::BuildingVO>& pRow, int nInstID);
    void FinishTutorial();
    void OnHide();
    void OnResourceChange();
    void OnBuildingChange(const Ptr<BuildingBaseInfo>& record);

    static inline Ref<BuildingUpgradeView> g_Instance;

    int m_BuildingInstID = 0;
    int m_Position = 0;
    Ptr<zen::BuildingVO> m_BuildingVO;
    int m_NeedResource = 0;
    bool m_Invalidate = false;
    int m_BuildType = -1;
    Callback<> m_CloseCallback;
    Ref<Node> m_Tuto2Object;

    Ref<TText> m_TitleText;
    Ref<Node> m_ListPanel;
    Ref<SimpleVList> m_SimpleVList;
    Ref<FadeGroup> m_InfoPanel;
    Ref<TText> m_DescText;
    Ref<TText> m_NameText;
    Ref<BuildingAwardPanel> m_BuildingAwardPanel;
    Ref<BuildingIncrementPanel> m_BuildingIncrementPanel;
    Ref<Node> m_CostPanel;
    /// Energy, mineral, crystal and alloy: each an "Icon" and a "Text".
    List<Ref<Node>> m_CostCells;
    Ref<TText> m_AlertText;
    Ref<Button> m_GotoButton;
    Ref<Button> m_InstantlyButton;
    Ref<CashButton> m_InstantlyCashButton;
    Ref<Button> m_BuildButton;
    Ref<TText> m_BuildLabelText;
    Ref<TText> m_BuildTimeText;
    Ref<Button> m_GetButton;
    /// Before any discount of the cash button.
    int64_t m_InstantlyPrice = 0;
    /// As the template has them, for a resource that the player holds.
    List<Color> m_CostIconColors;
};

/// A class in the construction list: its icon and its name, red while it lacks a building.
class BuildingUpgradeRender : public ARender {
public:
    static void Describe(Type<BuildingUpgradeRender>& type);

    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;

private:
    Ref<Node> m_Panel;
    Ref<FadeGroup> m_Group;
    Ref<Image> m_Icon;
    Ref<TText> m_NameText;
};

} // namespace zen
