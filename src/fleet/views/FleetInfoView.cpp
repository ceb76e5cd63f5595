/*
 * Shows one fleet in a popup and starts the actions on it: recall, manage in the dock, or go to it
 * on the map. RefreshView redraws the whole popup from the stored fleet, at the start, after a
 * matching army change and after a refused recall. A recall runs from the button through an
 * optional question to the request, whose transaction number is kept to recognise a refusal. The
 * file also holds the row for one ship stack, fed by the list that RefreshView fills, and a prompt
 * that keeps its "do not ask" toggle in the preferences.
 */
#include "fleet/views/FleetInfoView.h"

#include "base/Log.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/FleetManageInDockView.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/ProtoExtensionMethods.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

using view_parts::Show;

constexpr int kFighting = 4;
/// Just short of whole, a hull reads 99.9 rather than a rounded 100.
constexpr float kNearlyWhole = 99;

} // namespace

void FleetInfoView::Describe(Type<FleetInfoView>& type) {
    type.Field("m_HeroRankSprites", &FleetInfoView::m_HeroRankSprites)
        .Field("m_pHeroImage", &FleetInfoView::m_pHeroImage)
        .Field("m_pHeroLevelText", &FleetInfoView::m_pHeroLevelText)
        .Field("m_pHeroExpBar", &FleetInfoView::m_pHeroExpBar)
        .Field("m_pHeroRankImage", &FleetInfoView::m_pHeroRankImage)
        .Field("m_pNameText", &FleetInfoView::m_pNameText)
        .Field("m_pCPText", &FleetInfoView::m_pCPText)
        .Field("m_pCPLabel", &FleetInfoView::m_pCPLabel)
        .Field("m_pHPBar", &FleetInfoView::m_pHPBar)
        .Field("m_pHPText", &FleetInfoView::m_pHPText)
        .Field("m_pStrengthText", &FleetInfoView::m_pStrengthText)
        .Field("m_pSimpleVList", &FleetInfoView::m_pSimpleVList)
        .Field("m_pHomeButton", &FleetInfoView::m_pHomeButton)
        .Field("m_pManageButton", &FleetInfoView::m_pManageButton)
        .Field("m_pGotoButton", &FleetInfoView::m_pGotoButton)
        .Field("m_pAlertText", &FleetInfoView::m_pAlertText)
        .Handler("OnHomeBtnClick", &FleetInfoView::OnHomeBtnClick)
        .Handler("OnManageBtnClick", &FleetInfoView::OnManageBtnClick)
        .Handler("OnGotoBtnClick", &FleetInfoView::OnGotoBtnClick);
}

// OnStart draws from the stored fleet, so it is set right after the instantiation. A null fleet is
// accepted: it is logged as 0, and the first RefreshView closes the popup.
Ref<FleetInfoView> FleetInfoView::Create(const Ptr<ArmyInfo>& pArmyInfo) {
    const auto view = Instantiate<FleetInfoView>(kTemplate);
    view->m_pArmyInfo = pArmyInfo;
    Log::Info("FleetInfoView: fleet {}", pArmyInfo && pArmyInfo->show_info ? pArmyInfo->show_info->inst_id : 0);
    return view;
}

void FleetInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    ArmyService::GetInstance()->Listen(ArmyService::ON_ARMY_CHANGE, {this, &FleetInfoView::OnEvent});
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_ARMY_BACK_FAIL, {this, &FleetInfoView::OnBackRefused});
}

// Refusals reach this popup for other recalls too, so the transaction must match the stored one.
// The test for 0 comes first because 0 means that nothing is pending and must not match an event
// that carries 0.
void FleetInfoView::OnBackRefused(int, uint32_t transaction) {
    if (m_BackTransaction == 0 || transaction != m_BackTransaction) return;
    // The fleet stays where it is, and the player may try again.
    m_BackTransaction = 0;
    // RefreshView reads this flag to decide whether the home button is visible, so it has to be
    // cleared before the redraw.
    m_bCallArmyBack = false;
    m_pHomeButton->SetInteractable(true);
    RefreshView();
}

void FleetInfoView::OnStart() {
    BaseCanvas::OnStart();
    // Only the first stack is looked at. A fleet led by the engineering ship shows no leadership
    // figures, although RefreshView still writes the hidden text.
    if (m_pArmyInfo && !m_pArmyInfo->army_desc.Empty() &&
        m_pArmyInfo->army_desc[0]->soldier_type == FleetManageService::kEngineeringShip) {
        Show(m_pCPText, false);
        m_pCPLabel->SetActive(false);
    }
    RefreshView();
}

// The result stays in inFight, which OnHomeBtnClick reads later to choose its question.
void FleetInfoView::ShowFighting() {
    inFight = m_pArmyInfo->show_info->status == kFighting;
    if (!inFight) return;
    if (const Ref<Node> label = m_pHomeButton->GetNode()->Find("Text")) {
        const auto text = label->GetComponent<TText>();
        text->SetText(LM::GetText("com@FightingBack"));
        text->SetFontColor(FontColor::RED);
    }
}

// Safe to call again at any time: each value is derived anew from m_pArmyInfo, and a fleet without
// show_info closes the popup instead of drawing it.
void FleetInfoView::RefreshView() {
    if (!m_pArmyInfo || !m_pArmyInfo->show_info) {
        DestroyCanvas();
        return;
    }
    const ArmyShowInfo& show = *m_pArmyInfo->show_info;
    ShowFighting();
    // An unnamed fleet of exactly one stack gets the engineering ships' label; with any other
    // number of stacks the empty name is shown as it is.
    m_pNameText->SetText(show.fleet_name.empty() && m_pArmyInfo->army_desc.Count() == 1 ? LM::GetText("com@Engships")
                                                                                        : show.fleet_name);
    const bool home = GetStatus(show) == FleetManageService::kAtHome;
    // The home button needs both a fleet that is away and no recall under way, while the manage
    // and go-to buttons depend on the place alone and exclude each other.
    Show(m_pHomeButton, !home && !m_bCallArmyBack);
    Show(m_pManageButton, home);
    Show(m_pGotoButton, !home);
    Show(m_pAlertText, !home);

    auto hero = DrawCardService::GetInstance()->getOwnHeroVOByInstID(m_pArmyInfo->hero_inst_id);
    // An empty hero stands in for a missing one, so that the leadership limit can be read further
    // down without a null check.
    if (!hero) hero = New<HeroVO>();
    const auto rankSprite = [this](int rank) {
        // A rank outside the sprite list gives an empty picture rather than a bad index.
        return rank >= 0 && rank < m_HeroRankSprites.Count() ? m_HeroRankSprites[rank] : Ptr<Picture>();
    };
    if (m_pArmyInfo->hero_inst_id != 0) {
        TResources::LoadSprite(m_pHeroImage, hero->iconStr(), "png");
        const int need = hero->nextLevelNeedExp();
        m_pHeroExpBar->SetMaxValue(static_cast<float>(need));
        // At the top level the bar is drawn full by using the needed amount itself as the value.
        m_pHeroExpBar->SetValue(static_cast<float>(hero->isMaxLevel() ? need : hero->currentExp()));
        m_pHeroLevelText->SetText(LM::GetText("com@LevelText", hero->level));
        m_pHeroRankImage->SetPicture(rankSprite(hero->rank()));
        m_pHeroImage->GetNode()->SetActive(true);
    } else {
        m_pHeroLevelText->SetText("");
        m_pHeroRankImage->SetPicture(rankSprite(0));
        m_pHeroImage->GetNode()->SetActive(false);
        m_pHeroExpBar->SetValue(0);
    }
    const int64_t limit = hero->fleetLimitTotal();

    List<Ptr<AdvancedArmyDescVO>> stacks;
    int64_t lead = 0;
    for (const Ptr<ArmyDesc>& stack : m_pArmyInfo->army_desc) {
        const auto row = New<AdvancedArmyDescVO>(stack);
        // Leadership is cost times ships, summed over the stacks: 10 ships at cost 3 and 4 ships
        // at cost 20 make 30 + 80 = 110. Widening the cost first makes the product 64-bit, so a
        // large stack can't overflow an int.
        lead += int64_t{row->ShipDesignVO()->BaseShipVO->leadCost} * stack->soldier_num;
        stacks.Add(row);
    }
    // The list is ordered by design type, not by the order in which the fleet stores its stacks.
    stacks.Sort([](const Ptr<AdvancedArmyDescVO>& a, const Ptr<AdvancedArmyDescVO>& b) {
        return a->ShipDesignVO()->type < b->ShipDesignVO()->type;
    });
    m_pSimpleVList->SetDataProvider(stacks);

    // A fleet with a total of 0 reads as an empty bar, which avoids dividing by zero.
    const float ratio = show.total_hp != 0 ? static_cast<float>(show.hp) / static_cast<float>(show.total_hp) : 0.f;
    m_pHPBar->SetValue(ratio);
    const float percent = ratio * 100;
    // Everything strictly between 99 and 100 takes the fixed text: 992 of 1000 is 99.2 percent and
    // reads 99.9. A full hull, or 980 of 1000, goes through the normal format with one decimal.
    const std::string figure =
        percent > kNearlyWhole && percent < 100 ? std::string("99.9") : LM::GetFormat(percent, 1);
    m_pHPText->SetText(LM::GetPercentText(figure));
    m_pStrengthText->SetText(LM::GetFormat(show.power, 0));
    m_pCPText->SetText(LM::GetSlashText(lead, limit));
}

// The change event is not limited to this fleet, so the instance numbers are compared, and both
// sides need show_info for that.
void FleetInfoView::OnEvent(const Ptr<ArmyInfo>& changed) {
    if (!changed || !changed->show_info || !m_pArmyInfo || !m_pArmyInfo->show_info ||
        changed->show_info->inst_id != m_pArmyInfo->show_info->inst_id)
        return;
    inFight = changed->show_info->status == kFighting;
    // Type 0 marks a fleet that is gone, so the popup closes before the new data is stored or
    // drawn.
    if (changed->show_info->type == 0) {
        DestroyCanvas();
        return;
    }
    // The event may bring a different object for the same fleet; it replaces the old one before
    // RefreshView reads it.
    m_pArmyInfo = changed;
    RefreshView();
}

void FleetInfoView::OnHomeBtnClick() {
    if (!m_pArmyInfo || !m_pArmyInfo->show_info) return;
    const ArmyShowInfo& show = *m_pArmyInfo->show_info;
    const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const Callback<Value> ok{this, [this](const Value&) { okBack(); }};
    // The PvP question takes precedence: a fighting fleet whose target is a PvP node gets this one
    // only. With neither condition the recall goes out without asking.
    if (show.target && cloud && cloud->isPvPNode(show.target->s)) {
        Alert::Show(LM::GetText("com@ComfirmBackFromPVPMap"), ok, nullptr);
    } else if (inFight) {
        Alert::Show(LM::GetText("com@confirmBack"), ok, nullptr);
    } else {
        comfirmToReqBack();
    }
}

void FleetInfoView::okBack() { comfirmToReqBack(); }

void FleetInfoView::comfirmToReqBack() {
    m_bCallArmyBack = true;
    const ArmyShowInfo& show = *m_pArmyInfo->show_info;
    const int home = LoginService::GetInstance()->UserPosition()->s;
    // The path runs from the fleet's present place to the player's home. A fleet without a
    // starting place sends an empty route.
    const List<int> route = show.from ? FindPath().getIntPath(NodeProxy::K(), show.from->s, home) : List<int>{};
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent("fleet_back", show.army_show == 0);
    const uint32_t transaction = GalaxyService::GetInstance()->reqArmyBack(show.inst_id, route);
    // Kept so that OnBackRefused can tell the answer to this recall from others; a 0 also leaves
    // nothing pending.
    m_BackTransaction = transaction;
    if (transaction == 0) {
        // Nothing went out: the button stays as it was.
        m_bCallArmyBack = false;
        return;
    }
    // From here the button stays disabled until OnBackRefused enables it again.
    m_pHomeButton->SetInteractable(false);
    ButtonLoading::Show(transaction, m_pHomeButton, true);
    if (!SoundManager::HasInstance()) return;
    if (ShipDesignService::judgmentIsCivilShipByArmyShowInfo(m_pArmyInfo->show_info)) {
        SoundManager::GetInstance()->PlayChooseShipSound();
    } else {
        SoundManager::GetInstance()->PlayChooseFleetSound();
    }
}

void FleetInfoView::OnManageBtnClick() {
    if (!m_pArmyInfo || !m_pArmyInfo->show_info) return;
    if (AnalyticsManager::HasInstance())
        AnalyticsManager::GetInstance()->CustomEvent("btn_queue_mngfleet", m_pArmyInfo->show_info->power);
    // The number is copied out before the popup is destroyed, since the dock view needs it
    // afterwards.
    const int inst = m_pArmyInfo->show_info->inst_id;
    DestroyCanvas();
    FleetManageInDockView::create()->initView(inst);
}

void FleetInfoView::OnGotoBtnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    constexpr int kAtAPlace = 7;
    const Ptr<ArmyShowInfo>& show = m_pArmyInfo ? m_pArmyInfo->show_info : nullptr;
    // With status 7 the map moves to the reference position; with any other status it moves to the
    // fleet's target.
    if (show) HandleMoveToPosCommand().Excute(show->status == kAtAPlace ? show->refer_pos : show->target);
}

// A stack.

void FleetInfoRender::Describe(Type<FleetInfoRender>& type) {
    type.Field("m_Icon", &FleetInfoRender::m_Icon)
        .Field("m_Name", &FleetInfoRender::m_Name)
        .Field("m_Count", &FleetInfoRender::m_Count)
        .Field("m_Damaged", &FleetInfoRender::m_Damaged);
}

void FleetInfoRender::OnSetData() {
    ARender::OnSetData();
    // A row given no stack, or data of another type, returns itself through Recycle and draws
    // nothing.
    const auto row = m_pData.As<AdvancedArmyDescVO>();
    if (!row) {
        Recycle();
        return;
    }
    const ArmyDesc& stack = *row->ArmyDesc();
    TResources::LoadSprite(m_Icon, row->ShipDesignVO()->iconMiniStr(), "png");
    m_Name->SetText(row->ShipDesignVO()->nameStr());
    m_Count->SetText(LM::GetFormat(stack.soldier_num, 0));
    // Damaged ships are the total less the whole ones: 12 ships with 9 whole show 3.
    m_Damaged->SetText(LM::GetFormat(stack.soldier_num - stack.full_soldier, 0));
}

// The prompt before filling a fleet.

void FleetTipsView::Describe(Type<FleetTipsView>& type) {
    type.Field("TipsToggle", &FleetTipsView::TipsToggle)
        .Handler("OnTipsToggleEvent", &FleetTipsView::OnTipsToggleEvent)
        .Handler("onOkBtnClick", &FleetTipsView::onOkBtnClick)
        .Handler("OnCancelBtnClick", &FleetTipsView::OnCancelBtnClick);
}

// The static reference is overwritten by each new prompt, so View() gives the latest one.
Ref<FleetTipsView> FleetTipsView::CreatView(const Callback<>& okCallback, const Callback<>& cancelCallback) {
    _view = Instantiate<FleetTipsView>(kTemplate);
    _view->OkCallback = okCallback;
    _view->CancelCallBack = cancelCallback;
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("fleet_autofill_prompt");
    return _view;
}

void FleetTipsView::OnStart() {
    BaseCanvas::OnStart();
    TipsToggle->SetOn(Preferences::GetInt(kSkipPreference) == 1);
}

// The choice is stored at the moment the toggle changes, so it holds whichever button is pressed
// afterwards.
void FleetTipsView::OnTipsToggleEvent(bool on) { Preferences::SetInt(kSkipPreference, on ? 1 : 0); }

void FleetTipsView::onOkBtnClick() {
    if (OkCallback) OkCallback();
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("fleet_autofill_used");
}

// The callback runs while the prompt still exists, and only then does the prompt close.
void FleetTipsView::OnCancelBtnClick() {
    if (CancelCallBack) CancelCallBack();
    DestroyCanvas();
}

} // namespace zen
