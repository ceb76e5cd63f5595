#pragma once

#include "core/ResourceEnum.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class CashButton;
class PieceVO;
class ResearchVO;
class TEvent;
class TText;

/// The details of a research: its effect now and at the next level, its cost and time, and the ways to start it: on
/// the clock, at once for premium currency, or after buying what is short.
class ResearchInfoView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/research/ResearchInfoView";

    static void Describe(Type<ResearchInfoView>& type);

    static Ref<ResearchInfoView> Create(const Ptr<ResearchVO>& pResearchVO);

    /// What stops a research, as the alert line says it; empty when nothing does.
    static std::string Blocker(const ResearchVO& row, bool isQueueBusy);

    void OnResearchBtnClick();
    void OnInstantlyBtnClick();
    void OnGetBtnClick();
    void OnResponse();

    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();
    void RefreshCost();
    void ShowEffect(const Ref<Node>& panel, const Ref<TText>& level, const Ref<TText>& effect,
                    const Ptr<ResearchVO>& row);
    void OnResourceChange(ResourceEnum changed);

    Ptr<ResearchVO> m_ResearchVO;
    Ptr<PieceVO> m_PieceVO;
    int m_NeedResource = 0;

    Ref<TText> m_NameText;
    Ref<TText> m_TimeText;
    Ref<Node> m_InfoPanelL;
    Ref<TText> m_LevelL;
    Ref<TText> m_FuncL;
    Ref<Node> m_InfoPanelR;
    Ref<TText> m_LevelR;
    Ref<TText> m_FuncR;
    Ref<Node> m_EnergyPanel;
    Ref<TText> m_EnergyCostText;
    Ref<Node> m_MineralPanel;
    Ref<TText> m_MineralCostText;
    Ref<Node> m_CrystalPanel;
    Ref<TText> m_CrystalCostText;
    Ref<Node> m_AlloyPanel;
    Ref<TText> m_AlloyCostText;
    Ref<Node> m_AlertPanel;
    Ref<TText> m_AlertText;
    Ref<Button> m_InstantlyButton;
    Ref<CashButton> m_InstantlyCashButton;
    Ref<Button> m_ResearchButton;
    Ref<Button> m_GetButton;
};

} // namespace zen
