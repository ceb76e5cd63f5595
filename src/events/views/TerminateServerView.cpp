/*
 * Shows the player whether a move to another server is possible and sends the request for it.
 * OnCreate binds the template's nodes and starts listening; OnStart reads the home server's two
 * table rows, then starts the countdown. Alliance and army notices, like the end of the countdown,
 * lead through ScheduleCheck to CheckConditions, which colours the conditions, sets the buttons
 * and stores whether the player counts as high-level. The click handlers rely on that stored flag,
 * but Move reads the alliance, ships and station again after the player has confirmed.
 */
#include "events/views/TerminateServerView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TExtensionMethods.h"
#include "core/TimeUtil.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "events/tables/TerminateServerConfProxy.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/FleetManageService.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "ui/block/ButtonLoading.h"
#include "ui/block/DisableButton.h"
#include "ui/buttons/TButton.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/terminateserver/TerminateServerView";
constexpr int64_t kDay = 86'400;
constexpr float kCheckDelay = 0.15f;
const Color kUnmet = Color::FromBytes(213, 84, 84);
const Color kMet = Color::FromBytes(100, 203, 215);

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

void Mark(const Ref<TText>& text, bool met) {
    if (text) text->SetColor(met ? kMet : kUnmet);
}

bool ShipsOutside() {
    // Without a fleet service no ship counts as outside, so this condition is then met.
    const auto fleets = FleetManageService::Existing();
    return fleets && fleets->HaveFleetOrEngineeringShipOutSide();
}

uint64_t FleetPower() {
    const auto fleets = FleetManageService::Existing();
    // Without a fleet service the power is zero, which fails a threshold above zero.
    return fleets ? fleets->GetSelfZhanLi() : 0;
}

bool StationFighting() {
    const Ptr<DBArmyDesc>& army = LoginService::GetInstance()->Home()->army_info;
    // A missing army record counts as no fight.
    return army && army->city_army_fight_army != 0;
}

} // namespace

void TerminateServerView::Describe(Type<TerminateServerView>& type) {
    type.Handler("OnHighLevelBtnClick", &TerminateServerView::OnHighLevelBtnClick)
        .Handler("OnLowLevelBtnClick", &TerminateServerView::OnLowLevelBtnClick)
        .Handler("OnFixBtnClick", &TerminateServerView::OnFixBtnClick);
}

Ref<TerminateServerView> TerminateServerView::Create() { return Instantiate<TerminateServerView>(kTemplate); }

std::string TerminateServerView::MessageFor(const TerminateServerVO& row, int64_t end, int64_t now) {
    // Whole days, with the fraction dropped; the comparison adds one so that a begun day counts.
    // With thresholds 7, 3, 1 and 2 days 5 hours left, days is 2, 7 <= 3 fails and 3 <= 3 picks
    // index 1. The first match wins, so the thresholds must run from high to low.
    const int64_t days = (end - now) / kDay;
    for (int i = 0; i < row.LeftDayList.Count(); ++i) {
        if (row.LeftDayList[i] <= days + 1) {
            const std::string message = row.MessageList.GetOr(i);
            if (!message.empty()) return message;
            // An empty message ends the search instead of trying lower thresholds, and the last
            // message is used.
            break;
        }
    }
    return row.MessageList.Empty() ? std::string() : row.MessageList.Last();
}

void TerminateServerView::OnCreate() {
    BaseCanvas::OnCreate();
    // The nodes are found by their path in the template, so renaming one there needs the same
    // change here.
    const auto text = [this](std::string_view path) { return TExtensionMethods::GetTUI<TText>(this, path); };
    const auto button = [this](std::string_view path) { return TExtensionMethods::GetTUI<TButton>(this, path); };
    m_CloseButton = TExtensionMethods::GetTransform(this, "Panel/Button_Close");
    m_HighTitleText = text("Panel/Panel_HighDetail/Text_Title");
    m_LowTitleText = text("Panel/Panel_LowDetail/Text_Title");
    m_TimeText = text("Panel/Panel_Title/Text_Time");
    m_MessageText = text("Panel/Panel/Panel/Scroll View/Viewport/Content/Text");
    m_ShowLowServerBtn = button("Panel/Panel/Panel_Button/Button_2");
    m_GoHighLevelServer = button("Panel/Panel_HighDetail/Panel/Button");
    m_HighLevelFix = button("Panel/Panel_HighDetail/Panel/Button_Fix");
    m_GoLowLevelServer = button("Panel/Panel_LowDetail/Panel/Button");
    m_LowLevelFix = button("Panel/Panel_LowDetail/Panel/Button_Fix");
    // Node names count from 1, the list from 0. The order is fixed by CheckConditions: station
    // power, fleet power, alliance, ships outside; the low-level list below has just the last two.
    for (int i = 1; i <= 4; ++i)
        m_HighConditionTexts.Add(text(fmt::format("Panel/Panel_HighDetail/Panel/Panel_Condition/Text_Condition{}", i)));
    for (int i = 1; i <= 2; ++i)
        m_LowConditionTexts.Add(text(fmt::format("Panel/Panel_LowDetail/Panel/Panel_Condition/Text_Condition{}", i)));
    if (Scene::ActiveName() == LevelNameEnum::ServerTerminatedScene) {
        SetDelayShow(false);
        // The button and the back key are two separate ways to close, so both are turned off.
        m_CloseButton->SetActive(false);
        SetDestroyWhenBackKey(false);
    }
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                                     {this, &TerminateServerView::ScheduleCheck});
    ArmyService::GetInstance()->Listen(ArmyService::ON_ARMY_CHANGE, {this, &TerminateServerView::ScheduleCheck});
}

void TerminateServerView::OnStart() {
    BaseCanvas::OnStart();
    const int home = LoginService::GetInstance()->BaseK();
    m_ServerVO = ServerConfProxy::GetInstance()->GetDataVOByID(home);
    m_TerminateServerVO = TerminateServerConfProxy::GetInstance()->GetDataVOByID(home);
    m_HighTitleText->SetText(m_TerminateServerVO->HighTitle);
    m_LowTitleText->SetText(m_TerminateServerVO->LowTitle);
    // Chosen once on opening; the countdown does not change it while the view stays open.
    m_MessageText->SetText(MessageFor(*m_TerminateServerVO, m_ServerVO->TerminateTime, Now()));
    StartTask(Countdown());
    ScheduleCheck();
}

// Callers come through here instead of calling CheckConditions directly, so the check runs a short
// delay after the notice, not within it.
void TerminateServerView::ScheduleCheck() { Reschedule(kCheckDelay, &TerminateServerView::CheckConditions); }

Task TerminateServerView::Countdown() {
    while (true) {
        const int64_t remaining = m_ServerVO->TerminateTime - Now();
        // Zero still counts as open, in step with the test in CheckConditions. With a closing time
        // of 1000, second 1000 shows no time left, and second 1001 ends the loop and asks for the
        // check that can bring up the fix buttons.
        if (remaining < 0) {
            m_TimeText->SetText(LM::GetText("com@CountDown", "00:00:00"));
            m_TimeText->SetFontColor(FontColor::LIGHTRED);
            ScheduleCheck();
            co_return;
        }
        m_TimeText->SetText(TimeUtil::GetTimeString(remaining));
        co_await Wait::Seconds(1);
    }
}

void TerminateServerView::CheckConditions() {
    // Listening starts in OnCreate but the rows are read in OnStart, so a check may find no row
    // yet.
    if (!m_TerminateServerVO) return;
    const uint64_t station = LoginService::GetInstance()->BaseInfo()->score;
    const uint64_t fleets = FleetPower();
    const bool stationMet = station >= m_TerminateServerVO->BuildPower;
    const bool fleetMet = fleets >= m_TerminateServerVO->FleetPower;
    m_HighConditionTexts[0]->SetText(
        LM::GetText("com@TerminateServerCondition1", LM::GetFormat(m_TerminateServerVO->BuildPower)));
    m_HighConditionTexts[1]->SetText(
        LM::GetText("com@TerminateServerCondition2", LM::GetFormat(m_TerminateServerVO->FleetPower)));
    Mark(m_HighConditionTexts[0], stationMet);
    Mark(m_HighConditionTexts[1], fleetMet);
    // Both thresholds must be reached, and a value equal to its threshold counts. One miss makes
    // the player low-level.
    m_UserIsHighLevelUser = stationMet && fleetMet;

    const bool inAlliance = LoginService::GetInstance()->HasUnion();
    const bool outside = ShipsOutside();
    Mark(m_HighConditionTexts[2], !inAlliance);
    Mark(m_LowConditionTexts[0], !inAlliance);
    Mark(m_HighConditionTexts[3], !outside);
    Mark(m_LowConditionTexts[1], !outside);

    // At most one of the two move buttons can be pressed, since they need opposite values of the
    // flag. A fight at the station is not part of this test; Move reports it after the
    // confirmation.
    const bool free = !inAlliance && !outside;
    m_GoHighLevelServer->SetInteractable(free && m_UserIsHighLevelUser);
    m_GoLowLevelServer->SetInteractable(free && !m_UserIsHighLevelUser);
    m_ShowLowServerBtn->SetInteractable(!m_UserIsHighLevelUser);

    const bool closed = Now() > m_ServerVO->TerminateTime;
    // The fix buttons replace the move buttons when the server has closed and the player is still
    // in an alliance or has ships outside. Before the closing the move buttons stay visible,
    // though perhaps disabled. Once the player is free, the next check brings them back.
    const bool moves = !closed || free;
    m_GoHighLevelServer->GetNode()->SetActive(moves);
    m_GoLowLevelServer->GetNode()->SetActive(moves);
    m_HighLevelFix->GetNode()->SetActive(!moves);
    m_LowLevelFix->GetNode()->SetActive(!moves);
}

void TerminateServerView::OnHighLevelBtnClick() {
    // Tests the flag from the last check again, so a click does nothing if the player no longer
    // belongs to this group.
    if (m_UserIsHighLevelUser) AskToMove();
}

void TerminateServerView::OnLowLevelBtnClick() {
    if (!m_UserIsHighLevelUser) AskToMove();
}

void TerminateServerView::AskToMove() {
    Alert::Show(LM::GetText("com@TerminateServerAlert"), {this, [this](const Value&) { Move(); }}, {});
}

void TerminateServerView::Move() {
    // Conditions can change while the confirmation is open, so they are read afresh here. The
    // first one that fails is reported and nothing is sent.
    if (LoginService::GetInstance()->HasUnion())
        return void(Alert::Show({}, LM::GetText("com@TerminateServerUnionAlert")));
    if (ShipsOutside()) return void(Alert::Show({}, LM::GetText("com@TerminateServerFleetAlert")));
    if (StationFighting()) return void(Alert::Show({}, LM::GetText("com@noTelportWhenFight")));
    // The request names no destination, so both buttons lead to the same call; its transaction
    // puts both into the loading state, whichever was pressed.
    const uint32_t transaction = GalaxyService::GetInstance()->ReqAdvanceMove();
    ButtonLoading::Show(transaction, m_GoHighLevelServer);
    ButtonLoading::Show(transaction, m_GoLowLevelServer);
}

void TerminateServerView::OnFixBtnClick() {
    // The request has no answer of its own; what it changes comes as notices. Both buttons rest a moment and are
    // offered again, as this scene has no other way on.
    for (const Ref<TButton>& button : {m_HighLevelFix, m_LowLevelFix}) {
        if (button) DisableButton::Show(button)->time = kFixRest;
    }
    GalaxyService::GetInstance()->ReqMergeForceBack();
}

} // namespace zen
