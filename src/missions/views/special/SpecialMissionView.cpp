/*
 * Draws the service's current mission record in one window and turns taps into paging, navigation,
 * a claim or a buyout. A change event replaces the held record and asks for a delayed redraw,
 * which picks texts, progress and buttons from that record. The page index and the last typed text
 * outlive a redraw, so that a progress update neither turns the page back nor starts the typing
 * over. Timed rows draw their progress from a repeating tick instead. List rows hand a tapped
 * entry back to the window, which passes it to the detail panel.
 */
#include "missions/views/special/SpecialMissionView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/HandleGoToTypeCommand.h"
#include "hud/menu/MainMenuView.h"
#include "items/awards/AwardVO.h"
#include "items/quickbuy/CashCheck.h"
#include "login/LoginService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/tables/SpecialMissionProxy.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/tables/BuffConfProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr float kRedrawDelay = 0.085f;
constexpr float kInteractableDelay = 0.15f;
// EffID() values 1 to 4 stand for entries 0 to 3 of FireEffObjList.
constexpr int kFireLevels = 4;

Ptr<SpecialMissionService> Missions() { return SpecialMissionService::Existing(); }

} // namespace

void SpecialMissionView::Describe(Type<SpecialMissionView>& type) {
    type.Field("TitleText", &SpecialMissionView::TitleText)
        .Field("StageText", &SpecialMissionView::StageText)
        .Field("ProgressText", &SpecialMissionView::ProgressText)
        .Field("ProgressSlider", &SpecialMissionView::ProgressSlider)
        .Field("DescText", &SpecialMissionView::DescText)
        .Field("BtnObj", &SpecialMissionView::BtnObj)
        .Field("BtnText", &SpecialMissionView::BtnText)
        .Field("ReceiveBtnObj", &SpecialMissionView::ReceiveBtnObj)
        .Field("ReceiveBtnText", &SpecialMissionView::ReceiveBtnText)
        .Field("AwardSVList", &SpecialMissionView::AwardSVList)
        .Field("ClickAlertPanel", &SpecialMissionView::ClickAlertPanel)
        .Field("FireEffObjList", &SpecialMissionView::FireEffObjList)
        .Field("dotextTime", &SpecialMissionView::dotextTime)
        .Field("ClickAlertPanelObj", &SpecialMissionView::ClickAlertPanelObj)
        .Field("BuyoutCostText", &SpecialMissionView::BuyoutCostText)
        .Handler("OnBtnClick", &SpecialMissionView::OnBtnClick)
        .Handler("OnReceiveBtnClick", &SpecialMissionView::OnReceiveBtnClick)
        .Handler("OnBuyoutBtnClick", &SpecialMissionView::OnBuyoutBtnClick)
        .Handler("OnHelpBtnClick", &SpecialMissionView::OnHelpBtnClick)
        .Handler("OnClickAlertPanelBG", &SpecialMissionView::OnClickAlertPanelBG);
}

// IsShowThisPlay is set only when a window is made, not when the open one is returned. Pop-ups are
// closed before the new window exists, so that it cannot be among those closed.
Ref<SpecialMissionView> SpecialMissionView::create() {
    if (g_Instance) return g_Instance;
    New<DestroyAllPopupViewsCommand>()->Excute();
    const Ref<SpecialMissionView> view = Instantiate<SpecialMissionView>(kTemplate);
    if (const auto service = Missions()) service->IsShowThisPlay = true;
    return view;
}

void SpecialMissionView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const auto service = Missions())
        service->Listen(SpecialMissionService::SPECIAL_MISSION_CHANGE, {this, &SpecialMissionView::OnMissionChange});
    // The first window keeps the slot. OnDestroy clears it only for its holder, so a second copy
    // that goes away leaves the first one registered.
    if (!g_Instance) g_Instance = this;
}

void SpecialMissionView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto service = Missions()) Setdata(service->GetCurrentSpecialMissionVO());
    ClickAlertPanelObj->SetActive(false);
    BuyoutCostText->SetText(FormatGrouped(ParamConfProxy::GetInstance()->GetParam<int>("spmission_all_complete")));
}

// The countdown, the pending redraw and the typing all write to this window's labels, so they are
// stopped before the base class tears it down.
void SpecialMissionView::OnDestroy() {
    m_pCoroutine.Cancel();
    CancelCall(&SpecialMissionView::RefreshView);
    m_Typing.Kill();
    MainMenuView::Show();
    if (g_Instance == this) g_Instance = {};
    BaseCanvas::OnDestroy();
}

void SpecialMissionView::OnMissionChange() {
    const auto service = Missions();
    if (!service) return;
    const Ptr<CurrentSpecialMissionVO> record = service->GetCurrentSpecialMissionVO();
    // A missing base record or mission id 0 means that no mission is running, and the window
    // closes instead of redrawing.
    if (!record->pDBBaseMission || record->pDBBaseMission->mission_id == 0) return DestroyCanvas();
    // A new mission starts at its first page. An update of the same mission, such as higher
    // progress, keeps the page that the player has reached.
    if (_data && _data->pDBBaseMission && _data->pDBBaseMission->mission_id != record->pDBBaseMission->mission_id)
        dialogIndex = 0;
    Setdata(record);
}

void SpecialMissionView::Setdata(const Ptr<CurrentSpecialMissionVO>& record) {
    _data = record;
    Reschedule(kRedrawDelay, &SpecialMissionView::RefreshView);
}

bool SpecialMissionView::IsMissionCanGoTo() const {
    return _data && _data->pSpecialMissionVO && _data->pSpecialMissionVO->GoToType > 0;
}

// Without a row this gives 0, so pages - 1 can be -1 in the callers; that is why they clamp the
// index and test the page count.
int SpecialMissionView::PageCount() const {
    return _data && _data->pSpecialMissionVO ? _data->pSpecialMissionVO->BeginDescList.Count() : 0;
}

// Needs _data and its row, which the callers check first. The argument is either the "value /
// target" text or the time left.
std::string SpecialMissionView::ProgressTemplate(const std::string& argument) const {
    return LM::GetText(LMForConf::GetText(_data->pSpecialMissionVO->ProgressTextID), argument);
}

// The old typing is killed first, or two of them would write to one label. m_DescShown takes the
// whole text at once, while the label is still filling, so a redraw halfway through finds it equal
// and does not start again.
void SpecialMissionView::TypeDescription(const std::string& text) {
    m_Typing.Kill();
    m_DescShown = text;
    DescText->SetText("");
    m_Typing = Tween::TypeText(DescText, text, dotextTime);
}

void SpecialMissionView::RefreshView() {
    if (!_data || !_data->pSpecialMissionVO) return;
    const SpecialMissionVO& row = *_data->pSpecialMissionVO;
    const DBBaseMission& record = *_data->pDBBaseMission;
    TitleText->SetText(row.Title);
    StageText->SetText(std::to_string(row.Stage));

    // With an effect id of 3 the entry at index 2 is switched on and the others off. An id outside
    // 1 to 4 leaves the effects as they are.
    const int fire = _data->EffID();
    if (fire >= 1 && fire <= kFireLevels) {
        for (int i = 0; i < FireEffObjList.Count(); ++i) FireEffObjList[i]->SetActive(i == fire - 1);
    }

    const bool finished = _data->IsFinished();
    // In a timed row SMParam0 is a duration and the record's value is its start, so the
    // value/target text below would make no sense. The tick draws the label and the slider
    // instead.
    if (row.SMFunc == SpecialMissionVO::kTimedRow) {
        StartCountdown();
    } else if (row.SMParam0 != 0 && !finished) {
        ProgressText->SetText(
            ProgressTemplate(LM::GetText(LM::comSlash, FormatGrouped(record.value), FormatGrouped(row.SMParam0))));
        // Dividing as double keeps the fraction: a value of 1500 against a target of 6000 sets the
        // slider to 0.25.
        ProgressSlider->SetFraction(float(double(record.value) / row.SMParam0));
    } else {
        // Finished missions come here, and so do rows with target 0, which would otherwise divide
        // by zero.
        ProgressText->SetText(LM::GetText("com@Completed"));
        ProgressSlider->SetFraction(1);
    }

    // Buffs and awards share one list of Value; SpecialMissionAwardRender tells them apart by
    // type. The order is the stage's debuff, the reward's buff, then its awards.
    List<Value> entries;
    if (const auto stage = row._SpecialMissionStageVO(); stage && stage->DeBuffVO) entries.Add(stage->DeBuffVO);
    if (const auto reward = row._SpecialMissionAwardVO()) {
        if (reward->buffVO) entries.Add(reward->buffVO);
        for (const Ptr<AwardVO>& award : reward->awardVOList()) entries.Add(award);
    }
    AwardSVList->SetDataProvider(Share(std::move(entries)));

    const int pages = PageCount();
    if (finished) {
        // Keeps the index inside the page list: index 4 with three pages becomes 2, and with no
        // pages it becomes 0.
        if (dialogIndex > pages - 1) dialogIndex = std::max(pages - 1, 0);
        if (m_DescShown != row.EndDesc) TypeDescription(row.EndDesc);
        ReceiveBtnObj->SetActive(true);
        BtnObj->SetActive(false);
    } else {
        if (pages > 0) {
            // The clamp applies to this lookup alone; dialogIndex itself is not changed here.
            const std::string& page = row.BeginDescList[std::clamp(dialogIndex, 0, pages - 1)];
            if (m_DescShown != page) TypeDescription(page);
        }
        // With no pages the right side is -1, so the row is treated as being on its last page and
        // gets its final action at once.
        if (dialogIndex < pages - 1) {
            BtnText->SetText(LM::GetText("com@Continue"));
        } else {
            SetAction(true);
        }
        // The delayed check reads the caption as it stands by then, after the row's own text below
        // may have replaced it.
        Reschedule(kInteractableDelay, &SpecialMissionView::setinteractable);
        ReceiveBtnObj->SetActive(false);
        BtnObj->SetActive(true);
    }
    // Has to follow the button choice above, because a row's own caption overwrites whatever was
    // set there. Whether the button can be pressed stays as SetAction decided.
    if (row.BtnText.empty()) {
        ReceiveBtnText->SetText(LM::GetText("com@Receive"));
    } else {
        BtnText->SetText(row.BtnText);
        ReceiveBtnText->SetText(row.BtnText);
    }
}

// Before the last page the button says Continue and works. On the last page it says Goto and works
// if the row has a destination; without one it shows the in-progress caption and is disabled.
void SpecialMissionView::SetAction(bool lastPage) {
    const bool go = IsMissionCanGoTo();
    BtnText->SetText(LM::GetText(lastPage ? (go ? "com@Goto" : "com@AchieveING") : "com@Continue"));
    if (const auto button = BtnObj->GetComponent<Button>()) button->SetInteractable(!lastPage || go);
}

// Uses the caption as the state: the button is disabled only while it shows the in-progress text.
void SpecialMissionView::setinteractable() {
    if (!BtnText || BtnText->Text() != LM::GetText("com@AchieveING")) return;
    if (const auto button = BtnObj->GetComponent<Button>()) button->SetInteractable(false);
}

// RefreshView comes here on each redraw of a timed row, so the previous ticker is cancelled first;
// otherwise they would pile up.
void SpecialMissionView::StartCountdown() {
    m_pCoroutine.Cancel();
    m_pCoroutine = CallEvery(0, 1, {this, &SpecialMissionView::Tick});
}

// Works from the server's clock, not the device's. With a start of 1000, a duration of 600 and a
// server time of 1450, the end is 1600, 150 remain and the slider stands at 1 - 150/600 = 0.75.
void SpecialMissionView::Tick() {
    if (!_data || !_data->pSpecialMissionVO) return m_pCoroutine.Cancel();
    const SpecialMissionVO& row = *_data->pSpecialMissionVO;
    // Widened before the addition, so that start plus duration is summed in 64 bits.
    const int64_t end = int64_t(_data->pDBBaseMission->value) + row.SMParam0;
    const int64_t left = end - LoginService::GetInstance()->ServerTimeInt64();
    if (left <= 0) return CloseCoroutine();
    ProgressText->SetText(ProgressTemplate(TimeUtil::GetTimeString(left)));
    if (row.SMParam0 > 0) ProgressSlider->SetFraction(1 - float(double(left) / row.SMParam0));
}

// Puts the window into its finished look when the time runs out, without waiting for a change
// event from the service. The comparison with m_DescShown keeps the ending from being typed twice.
void SpecialMissionView::CloseCoroutine() {
    ProgressText->SetText(LM::GetText("com@Completed"));
    ProgressSlider->SetFraction(1);
    BtnObj->SetActive(false);
    ReceiveBtnObj->SetActive(true);
    if (_data && _data->pSpecialMissionVO && m_DescShown != _data->pSpecialMissionVO->EndDesc)
        TypeDescription(_data->pSpecialMissionVO->EndDesc);
    m_pCoroutine.Cancel();
}

// With three pages, the first two taps move the index to 1 and 2, and the second also sets the
// final action; a third tap follows the destination. The paging branch needs at least two pages,
// which means that _data and its row exist.
void SpecialMissionView::OnBtnClick() {
    const int pages = PageCount();
    if (dialogIndex < pages - 1) {
        ++dialogIndex;
        TypeDescription(_data->pSpecialMissionVO->BeginDescList[dialogIndex]);
        SetAction(dialogIndex == pages - 1);
        return;
    }
    dialogIndex = std::max(pages - 1, 0);
    if (IsMissionCanGoTo()) OnGoTo();
}

// Called only after IsMissionCanGoTo(), so the row is there. The button is disabled first, so that
// another tap does not navigate twice; a later redraw on the last page enables it again.
void SpecialMissionView::OnGoTo() {
    if (const auto button = BtnObj->GetComponent<Button>()) button->SetInteractable(false);
    SendAnalyticsEvent("spmission_event_goto", _data->pDBBaseMission->mission_id, _data->pSpecialMissionVO->GoToType);
    New<HandleGoToTypeCommand>()->Excute(Value(_data->pSpecialMissionVO->GoToType), nullptr);
}

// The claim button can appear through the countdown alone, so IsFinished() is asked again here
// before a request goes out. A row without a reward skips the analytics event but still sends the
// request.
void SpecialMissionView::OnReceiveBtnClick() {
    if (!_data || !_data->pSpecialMissionVO || !_data->IsFinished()) return;
    const auto service = Missions();
    if (!service) return;
    if (const auto reward = _data->pSpecialMissionVO->_SpecialMissionAwardVO())
        SendAnalyticsEvent("spmission_event_collect", _data->pDBBaseMission->mission_id, reward->ID);
    // The wait goes on the button that was tapped, so that a second tap cannot claim again.
    const auto button = ReceiveBtnObj->GetComponent<Button>();
    // The flag separates the two uses of this request: false claims a finished mission, true buys
    // it out.
    ButtonLoading::Show(service->ReqGetSpecialMissionAward(false), button);
}

// The tap itself spends nothing; Buyout is handed to the alert as a callback.
void SpecialMissionView::OnBuyoutBtnClick() {
    Alert::Show(LM::GetText("com@ConfirmBuyout"), {this, &SpecialMissionView::Buyout}, nullptr);
}

// The price is read again here for the cash check and is not part of the request. If the check
// fails, nothing is sent.
void SpecialMissionView::Buyout() {
    const auto service = Missions();
    if (!service) return;
    const int price = ParamConfProxy::GetInstance()->GetParam<int>("spmission_all_complete");
    if (!HasCashOrOfferShop(price, GetNode())) return;
    const auto button = BtnObj->GetComponent<Button>();
    ButtonLoading::Show(service->ReqGetSpecialMissionAward(true), button);
}

void SpecialMissionView::OnHelpBtnClick() { SpecialMissionHelpAlertView::create(); }

void SpecialMissionView::SetClickAlertPanelData(const Value& entry) { ClickAlertPanel->Setdata(entry); }

void SpecialMissionView::OnClickAlertPanelBG() { ClickAlertPanelObj->SetActive(false); }

void SpecialMissionAwardRender::Describe(Type<SpecialMissionAwardRender>& type) {
    type.Field("Icon", &SpecialMissionAwardRender::Icon)
        .Field("NameText", &SpecialMissionAwardRender::NameText)
        .Field("ValueText", &SpecialMissionAwardRender::ValueText);
}

// An entry that is neither an award nor a buff leaves the row's contents untouched. Awards show a
// shortened amount, while buffs show a caption that depends on IsDeBuff.
void SpecialMissionAwardRender::OnSetData() {
    ARender::OnSetData();
    if (const Ptr<AwardVO> award = m_pData.As<AwardVO>()) {
        TResources::LoadSprite(Icon, award->Icon(), "png");
        NameText->SetText(award->Text());
        ValueText->SetText(
            LM::GetText("com@NumValue", ResourceUtil::GetShortFormated(int64_t(award->AwardInfo->param))));
    } else if (const Ptr<BuffVO> buff = m_pData.As<BuffVO>()) {
        TResources::LoadSprite(Icon, buff->Icon(), "png");
        NameText->SetText(buff->Name);
        ValueText->SetText(LM::GetText(buff->IsDeBuff ? "com@RemovePosition" : "com@Buff"));
    }
}

// Finds the window through the root node of this row's tree, so SpecialMissionView has to sit on
// that root; otherwise the tap does nothing.
void SpecialMissionAwardRender::OnClickRender(const Vec3& /*position*/) {
    if (const auto view = GetNode()->Root()->GetComponent<SpecialMissionView>()) view->SetClickAlertPanelData(m_pData);
}

void SpecialMissionClickAlertPanel::Describe(Type<SpecialMissionClickAlertPanel>& type) {
    type.Field("Icon", &SpecialMissionClickAlertPanel::Icon)
        .Field("NameText", &SpecialMissionClickAlertPanel::NameText)
        .Field("ValueText", &SpecialMissionClickAlertPanel::ValueText)
        .Field("DescText", &SpecialMissionClickAlertPanel::DescText)
        .Field("PanelObj", &SpecialMissionClickAlertPanel::PanelObj);
}

void SpecialMissionClickAlertPanel::Setdata(const Value& entry) {
    _data = entry;
    Reschedule(kRedrawDelay, &SpecialMissionClickAlertPanel::RefreshView);
}

// Shows the award's amount in full, where the list row shortens it, and counts a buff as 1. An
// unknown entry returns before the panel is switched on.
void SpecialMissionClickAlertPanel::RefreshView() {
    if (const Ptr<AwardVO> award = _data.As<AwardVO>()) {
        TResources::LoadSprite(Icon, award->Icon(), "png");
        NameText->SetText(award->Text());
        ValueText->SetText(LM::GetText("com@NumValue", award->AwardInfo->param));
        DescText->SetText(award->TextWithNum());
    } else if (const Ptr<BuffVO> buff = _data.As<BuffVO>()) {
        TResources::LoadSprite(Icon, buff->Icon(), "png");
        NameText->SetText(buff->Name);
        ValueText->SetText(LM::GetText("com@NumValue", 1));
        DescText->SetText(buff->Desc);
    } else {
        return;
    }
    PanelObj->SetActive(true);
}

// Keeps no shared instance, unlike the main window: each call makes another one.
Ref<SpecialMissionHelpAlertView> SpecialMissionHelpAlertView::create() {
    return Instantiate<SpecialMissionHelpAlertView>(kTemplate);
}

void SpecialMissionHelpAlertView::Describe(Type<SpecialMissionHelpAlertView>& type) {
    type.Field("UnLockSVList", &SpecialMissionHelpAlertView::UnLockSVList)
        .Field("LockSVList", &SpecialMissionHelpAlertView::LockSVList);
}

void SpecialMissionHelpAlertView::OnStart() {
    BaseCanvas::OnStart();
    const Ptr<SpecialMissionLockProxy> locks = SpecialMissionLockProxy::GetInstance();
    UnLockSVList->SetDataProvider(locks->GetUnLockVO());
    LockSVList->SetDataProvider(locks->GetLockVO());
}

void SMHAVRender::Describe(Type<SMHAVRender>& type) {
    type.Field("UnLockNameText", &SMHAVRender::UnLockNameText)
        .Field("LockNameText", &SMHAVRender::LockNameText)
        .Field("LockObj", &SMHAVRender::LockObj)
        .Field("UnLockObj", &SMHAVRender::UnLockObj)
        .Handler("OnGotoBtnClick", &SMHAVRender::OnGotoBtnClick);
}

// Both name labels are filled, and the two opposite SetActive calls decide which side is seen.
void SMHAVRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<SpecialMissionLockVO> lock = m_pData.As<SpecialMissionLockVO>();
    if (!lock) return;
    UnLockNameText->SetText(lock->Name);
    LockNameText->SetText(lock->Name);
    LockObj->SetActive(lock->IsLock());
    UnLockObj->SetActive(!lock->IsLock());
}

void SMHAVRender::OnGotoBtnClick() {
    if (const Ptr<SpecialMissionLockVO> lock = m_pData.As<SpecialMissionLockVO>())
        New<HandleGoToTypeCommand>()->Excute(Value(lock->GotoType), nullptr);
}

} // namespace zen
