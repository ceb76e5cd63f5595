/*
 * Decides which buttons of the station screen show and what their badges read. Events from the
 * daily, achievement, gift and unlock services lead to one of three redraws: the task badge, the
 * gift button, or the group of task, sign-in and prize box buttons. Enabling the panel runs the
 * three of them, and a timer rechecks the sign-in button by itself. The click handlers open the
 * matching windows.
 */
#include "missions/views/daily/StationPanel.h"

#include "core/TExtensionMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/gifts/SystemAwardService.h"
#include "items/gifts/SystemAwardView.h"
#include "login/LoginService.h"
#include "missions/model/AchieveService.h"
#include "missions/model/DailyService.h"
#include "missions/views/daily/DailyAttendanceView.h"
#include "missions/views/daily/DailyTaskView.h"
#include "store/model/MonthCardService.h"
#include "tutorial/TutoManager.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "tutorial/unlock/OpenFuncSession.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

constexpr float kCheckInterval = 60;
/// The opening fight, during which there is no sign-in.
constexpr int kFirstInstance = 1;
/// The step whose record ends the new-player tutorial.

bool Signable() {
    const auto daily = DailyService::Existing();
    return daily && daily->canSign();
}

bool TutorialFinished() { return TutoManager::IsTutoFinished(); }

Ref<NumPanel> Badge(const Ref<Node>& panel, std::string_view path) {
    // A badge that is missing or switched off gives null, and OnTaskBadge then leaves it alone.
    const Ref<Node> node = panel->Find(path);
    return node && node->IsActive() ? node->GetComponent<NumPanel>() : nullptr;
}

} // namespace

void StationPanel::Describe(Type<StationPanel>& type) {
    type.Handler("OnDailyTaskBtnClick", &StationPanel::OnDailyTaskBtnClick)
        .Handler("OnDailyAttendanceBtnClick", &StationPanel::OnDailyAttendanceBtnClick)
        .Handler("OnSystemGiftClick", &StationPanel::OnSystemGiftClick)
        .Handler("CheckMonthCardBtn", &StationPanel::CheckMonthCardBtn);
}

void StationPanel::OnCreate() {
    m_pDailyAttendance = TExtensionMethods::GetTransform(this, "Button_Daily");
    m_pPrizeBox = TExtensionMethods::GetTransform(this, "Button_PrizeBox");
    m_pMonthCard = TExtensionMethods::GetTransform(this, "Button_Card");
    Subscribe(true);
}

void StationPanel::OnDestroy() { Subscribe(false); }

// One list serves both directions, so OnDestroy removes the same pairs that OnCreate added, and a
// new event needs adding in one place. A service that does not exist at the time of the call is
// passed over.
void StationPanel::Subscribe(bool on) {
    using Handler = void (StationPanel::*)();
    const auto hear = [this, on](const auto& source, const auto& event, Handler handler) {
        if (!source) return;
        if (on) {
            source->Listen(event, {this, handler});
        } else {
            source->RemoveEventListener(event, {this, handler});
        }
    };
    const Handler badge = &StationPanel::OnTaskBadge;
    const Handler gift = &StationPanel::OnGiftButton;
    const Handler buttons = &StationPanel::OnSetFuncButtonActive;
    const auto daily = DailyService::Existing();
    hear(daily, DailyService::RSP_GET_DAILY_TASK_AWARD, badge);
    hear(daily, DailyService::REFRESH_DAILY_TASK, badge);
    hear(daily, DailyService::RSP_AWARD_DAILY_ATTENDANCE, buttons);
    hear(AchieveService::Existing(), AchieveService::UPDATE_DAILT_ACHIEVE_INFO, badge);
    const auto gifts = SystemAwardService::Existing();
    hear(gifts, SystemAwardService::RSP_GET_NEW_SYSTEM_AWARD, gift);
    hear(gifts, SystemAwardService::RSP_Gift, gift);
    hear(gifts, SystemAwardService::CHECK_OUT_SHOW, gift);
    const auto unlocks = OpenFuncSession::Existing();
    hear(unlocks, OpenFuncSession::OPEN_DAILYTASK, buttons);
    hear(unlocks, OpenFuncSession::OPEN_SIGN, buttons);
}

void StationPanel::OnEnable() {
    // Cancelling first keeps two timers from running side by side. The timer just raises a flag
    // and OnUpdate does the work, so several calls before an update cost one check.
    m_Loop.Cancel();
    m_Loop = CallEvery(0, kCheckInterval, {this, [this] { m_bCheckFlag = true; }});
    OnTaskBadge();
    OnGiftButton();
    OnSetFuncButtonActive();
}

void StationPanel::OnDisable() {
    m_Loop.Cancel();
    m_Loop = {};
}

void StationPanel::OnUpdate() {
    if (!m_bCheckFlag) return;
    m_bCheckFlag = false;
    OnDailyAttendance();
}

void StationPanel::OnTaskBadge() {
    const auto daily = DailyService::Existing();
    if (!daily || !LoginService::GetInstance()->LoginInfo()) return;
    if (const auto badge = Badge(GetNode(), "Button_Task/NumPanel"))
        badge->SetValue(daily->HaveHowManyDailtTaskCanGet());
}

void StationPanel::OnGiftButton() {
    if (!GetNode()->IsActive()) return;
    const Ref<Node> button = GetNode()->Find("Button_SystemAward");
    if (!button) return;
    const auto login = LoginService::GetInstance();
    const Ptr<DBGift> gifts = login->LoginInfo() ? login->Home()->gift : nullptr;
    const int count = gifts ? gifts->gift_list.Count() : 0;
    // Three gifts waiting during the tutorial still give a badge of 0 and an unseen button.
    const bool usable = count > 0 && TutorialFinished();
    if (const Ref<Node> badge = button->Find("NumPanel")) {
        if (const auto number = badge->GetComponent<NumPanel>()) number->SetValue(usable ? count : 0);
    }
    if (const auto fade = button->GetComponent<FadeGroup>()) {
        // Alpha 0 alone would leave an invisible button that still takes taps, so interaction and
        // pointer blocking are switched along with it.
        fade->SetAlpha(usable ? 1.f : 0.f);
        fade->SetInteractable(usable);
        fade->SetBlocksPointer(usable);
    }
}

void StationPanel::OnSetFuncButtonActive() {
    if (!LoginService::GetInstance()->LoginInfo()) return;
    const bool canSign = Signable();
    const bool signShown = OpenFuncManager::getSignCanShow();
    if (const Ref<Node> task = GetNode()->Find("Button_Task")) task->SetActive(OpenFuncManager::getDailyTaskCanShow());
    // At most one of the two shows. Once sign-in is unlocked, a day still open shows the sign-in
    // button and a day already signed shows the prize box; before the unlock both stay hidden.
    m_pDailyAttendance->SetActive(canSign && signShown);
    m_pPrizeBox->SetActive(signShown && !canSign);
}

void StationPanel::OnDailyAttendance() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo()) return;
    const Ptr<DBInstance>& story = login->Home()->instance_monster;
    // The opening fight overrides the other conditions, so the sign-in button is hidden before
    // they are asked.
    if (story && story->instance_id == kFirstInstance) {
        m_pDailyAttendance->SetActive(false);
        return;
    }
    if (m_pDailyAttendance) m_pDailyAttendance->SetActive(Signable() && OpenFuncManager::getSignCanShow());
}

void StationPanel::OnDailyTaskBtnClick() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    DailyTaskView::create()->initView(nullptr);
}

void StationPanel::OnDailyAttendanceBtnClick() {
    // The buttons swap at the tap, without waiting for a reply. The next timed check brings the
    // sign-in button back if the day is still open.
    if (m_pDailyAttendance) {
        m_pDailyAttendance->SetActive(false);
        m_pPrizeBox->SetActive(true);
    }
    // Popups are cleared before the window is made, so the new window cannot be among those
    // closed.
    New<DestroyAllPopupViewsCommand>()->Excute();
    DailyAttendanceView::create();
}

void StationPanel::OnSystemGiftClick() { SystemAwardView::create(); }

void StationPanel::CheckMonthCardBtn() {
    const auto cards = MonthCardService::Existing();
    // Either card with an award to collect is enough, and without the service the button is
    // hidden.
    m_pMonthCard->SetActive(cards && (cards->isInMonthCardAndCanGetAward() || cards->isInLifeCardAndCanGetAward()));
}

} // namespace zen
