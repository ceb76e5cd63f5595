/*
 * Shows what the session's current design costs in resources and time, and turns button presses
 * into orders, cancellations, purchases or the opening of the details. The shared session supplies
 * the design, and its change event makes the panel hide, appear or refresh. Resource and queue
 * changes take a shorter path that repaints only the costs and buttons. That path also stores the
 * number of a resource the player is short of, and the get button depends on it. A cancellation
 * remembers its design so that the list can return to it afterwards.
 */
#include "ships/views/ShipBuildSimpleInfoPanel.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "login/LoginService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/views/special/SpecialMissionView.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipyardService.h"
#include "ships/tables/ShipDesignRows.h"
#include "ships/views/ShipBuildSession.h"
#include "tutorial/model/TutoSession.h"
#include "ui/block/ButtonLoading.h"
#include "ui/effects/UIEffect.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

// Filters the resource events: a change that touches none of these four cannot alter a cost line
// or a button here.
constexpr ResourceEnum kCostResources =
    ResourceEnum::Energy | ResourceEnum::Mineral | ResourceEnum::Crystal | ResourceEnum::Alloy;

// Can be empty, because the window disposes of the session when it closes, so callers here test
// the result first.
Ptr<ShipBuildSession> Session() { return ShipBuildSession::Existing(); }

} // namespace

// The costs and the order.

void ShipBuildSimpleInfoPanel::Describe(Type<ShipBuildSimpleInfoPanel>& type) {
    type.Field("m_pUIEffect", &ShipBuildSimpleInfoPanel::m_pUIEffect)
        .Field("m_pNameText", &ShipBuildSimpleInfoPanel::m_pNameText)
        .Field("m_pTimeText", &ShipBuildSimpleInfoPanel::m_pTimeText)
        .Field("m_pEnergyPanel", &ShipBuildSimpleInfoPanel::m_pEnergyPanel)
        .Field("m_pEnergyText", &ShipBuildSimpleInfoPanel::m_pEnergyText)
        .Field("m_pMineralPanel", &ShipBuildSimpleInfoPanel::m_pMineralPanel)
        .Field("m_pMineralText", &ShipBuildSimpleInfoPanel::m_pMineralText)
        .Field("m_pCrystalPanel", &ShipBuildSimpleInfoPanel::m_pCrystalPanel)
        .Field("m_pCrystalText", &ShipBuildSimpleInfoPanel::m_pCrystalText)
        .Field("m_pAlloyPanel", &ShipBuildSimpleInfoPanel::m_pAlloyPanel)
        .Field("m_pAlloyText", &ShipBuildSimpleInfoPanel::m_pAlloyText)
        .Field("m_pBuildButton", &ShipBuildSimpleInfoPanel::m_pBuildButton)
        .Field("m_pCancelButton", &ShipBuildSimpleInfoPanel::m_pCancelButton)
        .Field("m_pGetButton", &ShipBuildSimpleInfoPanel::m_pGetButton)
        .Handler("OnBtnClick", &ShipBuildSimpleInfoPanel::OnBtnClick)
        .Handler("OnGetBtnClick", &ShipBuildSimpleInfoPanel::OnGetBtnClick)
        .Handler("OnDetailBtnClick", &ShipBuildSimpleInfoPanel::OnDetailBtnClick);
    // ShowWhile tests the effect before using it. The other fields are used untested, so a layout
    // has to supply them.
    type.Optional({"m_pUIEffect"});
}

void ShipBuildSimpleInfoPanel::OnStart() {
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE,
                                        {this, &ShipBuildSimpleInfoPanel::OnResourceChange});
    // The window has counted the free places by then: a finished ship frees one for a new order.
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &ShipBuildSimpleInfoPanel::OnResourceUpdate});
    if (const auto session = Session())
        session->Listen(ShipBuildSession::ON_CHANGE_DESIGN, {this, &ShipBuildSimpleInfoPanel::OnDesignChange});
    Refresh();
}

void ShipBuildSimpleInfoPanel::OnResourceChange(ResourceEnum changed) {
    if (ResourceExtension::ContentValue(changed, kCostResources)) OnResourceUpdate();
}

// This panel gives way to the details and comes back when they close.
void ShipBuildSimpleInfoPanel::OnDesignChange() {
    if (const auto session = Session()) ShowWhile(!session->ShowDetail());
}

// A panel that is already visible gets no OnEnable, so that case has to refresh by itself. One
// coming into view leaves the refresh to OnEnable.
void ShipBuildSimpleInfoPanel::ShowWhile(bool bShown) {
    if (!bShown) {
        GetNode()->SetActive(false);
        if (m_pUIEffect) m_pUIEffect->isShow = false;
    } else if (!GetNode()->IsActive()) {
        GetNode()->SetActive(true);
        if (m_pUIEffect) m_pUIEffect->show();
    } else {
        Refresh();
    }
}

void ShipBuildSimpleInfoPanel::OnEnable() { Refresh(); }

// Without a design the old texts stay as they are. The build time is asked for with the shipyard's
// instance id, so the same design may show another time in another yard.
void ShipBuildSimpleInfoPanel::Refresh() {
    const auto session = Session();
    const auto design = session ? session->ShipDesignVO() : nullptr;
    if (!design) return;
    m_pNameText->SetText(design->nameStr());
    m_pTimeText->SetText(TimeUtil::GetTimeString(design->GetGainBuildTime(session->ShipyardInst())));
    OnResourceUpdate();
}

void ShipBuildSimpleInfoPanel::OnResourceUpdate() {
    const auto session = Session();
    const auto design = session ? session->ShipDesignVO() : nullptr;
    if (!design || !GetNode()->IsActive()) return;
    // Starts from zero on every pass, or a shortage that has since been covered would keep the
    // build button hidden.
    m_nNeedResource = 0;
    // The order is fixed: a line's place plus one is its resource number, from energy as 1 to
    // alloy as 4.
    const std::tuple<int64_t, Ref<Node>, Ref<TText>> lines[] = {
        {design->GainPowerCost(), m_pEnergyPanel, m_pEnergyText},
        {design->GainMineralCost(), m_pMineralPanel, m_pMineralText},
        {design->GainCrystalCost(), m_pCrystalPanel, m_pCrystalText},
        {design->GainAlloyCost(), m_pAlloyPanel, m_pAlloyText}};
    for (int index = 0; index < 4; ++index) {
        const auto& [cost, line, text] = lines[index];
        line->SetActive(cost != 0);
        if (cost == 0) continue;
        // Having exactly the cost is enough: with 500 in stock, a cost of 500 is not short but 501
        // is.
        const bool isShort = ResourceUtil::GetValue(ResourceUtil::GetResourceEnum(index + 1)) < cost;
        text->SetFontColor(isShort ? FontColor::RED : FontColor::WHITE);
        m_CostMarks.MarkIcon(*line, isShort);
        // The last shortage wins. If mineral (2) and alloy (4) are both short, the value ends as 4
        // and the get button offers alloy.
        if (isShort) m_nNeedResource = index + 1;
        text->SetText(ResourceUtil::GetShortFormated(cost));
    }
    // A selected queued ship leaves only the cancel button. Otherwise a shortage shows the get
    // button, even with a full queue, while a full queue without a shortage shows none of the
    // three.
    const bool selected = session->SelectQueue();
    Show(m_pCancelButton, selected);
    Show(m_pBuildButton, !selected && session->HasFreeQueue() && m_nNeedResource == 0);
    Show(m_pGetButton, !selected && m_nNeedResource != 0);
}

// Orders or cancels, depending on whether a queued ship is selected. The special mission check
// comes first and stops both.
void ShipBuildSimpleInfoPanel::OnBtnClick() {
    const auto session = Session();
    if (!session || !session->ShipDesignVO()) return;
    if (SpecialMissionService::HasInstance() && SpecialMissionService::GetInstance()->IsShipbuildingFuncNotWorking()) {
        Alert::Show(
            LM::GetText("com@ConfirmToSpecialMissionView"), [] { SpecialMissionView::create(); }, nullptr);
        return;
    }
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Root()->Name() + "/" + GetNode()->Name() +
                                                "/Panel_Button/Button_Build");
    if (!session->SelectQueue()) {
        SoundManager::PlaySound(&SoundSlots::m_StartBuildShip_Voice);
        const uint32_t transaction = session->Construct();
        if (transaction != 0)
            ButtonLoading::Show(transaction, m_pBuildButton->GetNode(), {this, &ShipBuildSimpleInfoPanel::OnBuilt});
        return;
    }
    const auto design = session->ShipDesignVO();
    // The warning is a text key. A design without an initial ship row, or with an empty key, is
    // cancelled without asking.
    const std::string warning = design->designInitialShipVO ? design->designInitialShipVO->CanselDesc : "";
    if (warning.empty()) {
        DoCancel();
        return;
    }
    Alert::Show(LM::GetText(warning), {this, &ShipBuildSimpleInfoPanel::DoCancel}, nullptr);
}

void ShipBuildSimpleInfoPanel::OnBuilt() {
    if (const auto session = Session()) session->ChangeShipDesignVO(false);
}

void ShipBuildSimpleInfoPanel::DoCancel() {
    const auto session = Session();
    if (!session) return;
    SoundManager::PlaySound(&SoundSlots::m_CancelBuild_Voice);
    // Kept before the request goes out, since the session may hold another design by the time
    // OnCancelled needs this one.
    m_Cancelled = session->ShipDesignVO();
    const uint32_t transaction = session->Cancel();
    // Nothing sent: no spinner, which would turn for good.
    if (transaction != 0)
        ButtonLoading::Show(transaction, m_pCancelButton->GetNode(), {this, &ShipBuildSimpleInfoPanel::OnCancelled});
}

// Returns the choice from the queue to the list, where -1 stands for no queued ship. The cancelled
// design is looked up by instance id among the shipyard's designs. If it is no longer there, the
// default design of its ship type takes its place, with a type below 1 raised to 1.
void ShipBuildSimpleInfoPanel::OnCancelled() {
    const auto session = Session();
    if (!session || !m_Cancelled) return;
    const auto plans = ShipDesignService::GetInstance();
    const int inst = m_Cancelled->instID;
    Ptr<ShipDesignVO> design = plans->GetAllDefaultShipDesignForShipyard(true).Find(
        [inst](const Ptr<ShipDesignVO>& vo) { return vo->instID == inst; });
    if (!design) design = plans->GetDefaultShipDesignByShipType(std::max(1, m_Cancelled->type));
    session->ChangeShipDesignVO(design, -1);
}

void ShipBuildSimpleInfoPanel::OnGetBtnClick() {
    if (m_nNeedResource == 0) return;
    HandleQuickBuyCommand().Excute(
        New<QuickBuyData>(ResourceUtil::GetResourceEnum(m_nNeedResource), GetNode()->Root()));
}

void ShipBuildSimpleInfoPanel::OnDetailBtnClick() {
    if (const auto session = Session()) session->ChangeShipDesignVO(true);
}

} // namespace zen
