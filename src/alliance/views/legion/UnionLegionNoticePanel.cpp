/*
 * Decides what the legion strip on the main screen shows, and decides it anew after each event it
 * listens to. OnServerMsg is the centre: it hides the strip, or picks the own legion's mission, an
 * invitation or a stored completion notice, and records in m_OpenType what a click will open. A
 * countdown task runs beside it and writes to the bottom line, so it has to be stopped before
 * another one starts and when the legion is gone. The completion notice belongs to the legion
 * service; showing a gathering mission or an invitation clears it there.
 */
#include "alliance/views/legion/UnionLegionNoticePanel.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionLegionService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "alliance/views/legion/MissionDetailPanel.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "social/model/SimpleInfoManager.h"

namespace zen {

void UnionLegionNoticePanel::Describe(Type<UnionLegionNoticePanel>& type) {
    using P = UnionLegionNoticePanel;
    type.Field("m_Group", &P::m_Group)
        .Field("m_TipsText", &P::m_TipsText)
        .Field("m_BottomText", &P::m_BottomText)
        .Field("m_CanStartEffect", &P::m_CanStartEffect)
        .Field("m_CompleteEffect", &P::m_CompleteEffect)
        .Handler("OnRenderClick", &P::OnRenderClick);
}

void UnionLegionNoticePanel::OnCreate() {
    const auto legions = UnionLegionService::GetInstance();
    // After these the strip reads everything again.
    legions->Listen(UnionLegionService::ON_CREAT_LEGION_INVITE, {this, &UnionLegionNoticePanel::OnServerMsg});
    legions->Listen(UnionLegionService::ON_UNION_LEGION_CHANGE, {this, &UnionLegionNoticePanel::OnServerMsg});
    legions->Listen(UnionLegionService::ON_UNION_MISSION_CHANGE, {this, &UnionLegionNoticePanel::OnServerMsg});
    legions->Listen(UnionLegionService::On_UNION_MISSION_UPDATE, {this, &UnionLegionNoticePanel::OnServerMsg});
    legions->Listen(UnionLegionService::ON_UNION_MISSION_COMPELETE, {this, &UnionLegionNoticePanel::OnMissionComplete});
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                                     {this, &UnionLegionNoticePanel::OnServerMsg});
    // The galaxy service may not exist at this point. m_ListensToGalaxy remembers whether the
    // listener was added, so OnDestroy does not try to remove it from a service that appeared
    // later.
    if (const auto galaxy = GalaxyService::Existing()) {
        galaxy->Listen(GalaxyService::ON_BE_MOVE, {this, &UnionLegionNoticePanel::OnServerMsg});
        m_ListensToGalaxy = true;
    }
}

void UnionLegionNoticePanel::OnStart() { m_First = StartTask(FirstRefresh()); }

// Events only report changes, so the strip needs one rebuild of its own to start from. It is put
// off to the end of the frame in which the panel starts.
Task UnionLegionNoticePanel::FirstRefresh() {
    co_await Wait::EndOfFrame();
    OnServerMsg();
}

void UnionLegionNoticePanel::OnDestroy() {
    // The countdown writes to m_BottomText and must not outlive the panel.
    m_Timer.Stop();
    if (const auto legions = UnionLegionService::Existing()) {
        using P = UnionLegionNoticePanel;
        legions->RemoveEventListener(UnionLegionService::ON_CREAT_LEGION_INVITE, {this, &P::OnServerMsg});
        legions->RemoveEventListener(UnionLegionService::ON_UNION_LEGION_CHANGE, {this, &P::OnServerMsg});
        legions->RemoveEventListener(UnionLegionService::ON_UNION_MISSION_CHANGE, {this, &P::OnServerMsg});
        legions->RemoveEventListener(UnionLegionService::On_UNION_MISSION_UPDATE, {this, &P::OnServerMsg});
        legions->RemoveEventListener(UnionLegionService::ON_UNION_MISSION_COMPELETE,
                                     {this, &UnionLegionNoticePanel::OnMissionComplete});
    }
    if (const auto alliance = UnionCreateAndJoinService::Existing())
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                      {this, &UnionLegionNoticePanel::OnServerMsg});
    if (const auto galaxy = GalaxyService::Existing(); galaxy && m_ListensToGalaxy)
        galaxy->RemoveEventListener(GalaxyService::ON_BE_MOVE, {this, &UnionLegionNoticePanel::OnServerMsg});
}

void UnionLegionNoticePanel::OnMissionComplete() {
    // The rebuild comes first because it may hide the strip, and hiding switches the completion
    // effect off again.
    OnServerMsg();
    ShowMissionCompelteEffct(true);
}

// Hides through the fade group and keeps the node active, since StartTimer and the invitation
// callback do nothing on an inactive one. Alpha alone would leave an invisible strip that still
// takes touches, so interaction and pointer blocking follow it.
void UnionLegionNoticePanel::ShowNotice(bool bShow) {
    m_Group->SetAlpha(bShow ? 1 : 0);
    m_Group->SetInteractable(bShow);
    m_Group->SetBlocksPointer(bShow);
    if (!bShow) {
        ShowCanStarMissionEffct(false);
        ShowMissionCompelteEffct(false);
    }
}

void UnionLegionNoticePanel::ShowTips(bool bShow) { m_TipsText->GetNode()->SetActive(bShow); }

void UnionLegionNoticePanel::ShowCanStarMissionEffct(bool bShow) { m_CanStartEffect->SetActive(bShow); }

void UnionLegionNoticePanel::ShowMissionCompelteEffct(bool bShow) {
    // Switching off first lets a repeated call start the effect again while it is still showing.
    m_CompleteEffect->SetActive(false);
    if (bShow) m_CompleteEffect->SetActive(true);
}

void UnionLegionNoticePanel::SetTips(const std::string& text, FontColor color) {
    m_TipsText->SetText(text);
    m_TipsText->SetColor(FontColorExtensionMethods::GetColor(color));
}

void UnionLegionNoticePanel::SetBottom(const std::string& text, FontColor color) {
    m_BottomText->SetText(text);
    m_BottomText->SetColor(FontColorExtensionMethods::GetColor(color));
}

// The first case that applies wins: no alliance or a visible move button hides the strip, then
// comes the own legion, then an invitation, then a stored completion.
void UnionLegionNoticePanel::OnServerMsg() {
    const auto galaxy = GalaxyService::Existing();
    if (!LoginService::GetInstance()->HasUnion() || (galaxy && galaxy->IsBeMovedBtnShow)) return ShowNotice(false);
    // Back to the defaults before the cases below, so that an earlier start effect or click target
    // does not linger.
    SetBottom(LM::GetText("com@UnionLegion"), FontColor::WHITE);
    ShowCanStarMissionEffct(false);
    m_OpenType = kOpenAlliance;
    const auto service = UnionLegionService::GetInstance();
    if (const Ptr<UnionGroupInfo> legion = service->UserUnionGroupInfo()) {
        ShowNotice(true);
        // An instance id of 0 means that the legion has no mission, so the strip shows without
        // tips.
        if (legion->mission_inst_id == 0) return ShowTips(false);
        const Ptr<UnionMissionInfo> mission = service->GetMissionByID(legion->mission_inst_id);
        if (!mission) return;
        const Ptr<UnionMissionVO> row = UnionMissionProxy::GetInstance()->FindDataVO(mission->id);
        const Ptr<UnionMissionTypeVO> kind = row ? row->TypeVO() : nullptr;
        ShowTips(true);
        if (mission->status == UnionLegionService::Gathering && kind) {
            const int members = legion->user_list.Count();
            const std::string count = LM::GetSlashText(members, kind->MaxPlaer);
            // Only MinPlayer decides; MaxPlaer is just the total in the text. With 3 and 5, two
            // members give the white waiting text, and from the third on the text is green and the
            // start effect shows.
            if (members < kind->MinPlayer) {
                SetTips(LM::GetText("com@UnionLegionNoticeStatu1", count), FontColor::WHITE);
            } else {
                SetTips(LM::GetText("com@UnionLegionNoticeStatu3", count), FontColor::GREEN);
                ShowCanStarMissionEffct(true);
            }
            StartTimer();
            service->MissionCompeleteInfo = nullptr;
        } else if (mission->status == UnionLegionService::Running && row) {
            StartTimer();
            SetTips(LM::GetText("com@UnionLegionNoticeStatu2",
                                LM::GetSlashText(static_cast<int64_t>(mission->point), row->Point)),
                    FontColor::WHITE);
        } else {
            // Another status, or a missing table row, hides the tips but keeps the strip.
            ShowTips(false);
        }
        return;
    }
    // There is no own legion from here on. A countdown left over from one would go on overwriting
    // the bottom line, so it stops before the text is set.
    StopTimer();
    SetBottom(LM::GetText("com@UnionLegion"), FontColor::WHITE);
    const Ptr<DBUnionUserData> own = UnionMemberService::GetInstance()->MyUnionUserData();
    const int missions = own ? own->mission_num : 0;
    // Invitations count only below the mission limit. With neither an invitation nor a completion
    // to show, a player below the limit loses the whole strip, while at the limit only the tips
    // are hidden.
    if (missions < ParamConfProxy::GetInstance()->GetParam<int>("alliance_mission_num")) {
        if (!service->InviteUnion.Empty()) {
            ShowNotice(true);
            ShowTips(true);
            const int founder = service->InviteUnion.Last()->create_user;
            // The founder's name comes through a callback; until it does, the tips keep their
            // previous text.
            SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(
                founder, {this, [this](const Ptr<UserSimpleInfo>& info) {
                              if (!info || !GetNode()->IsActive()) return;
                              SetTips(LM::GetText("com@UnionLegionInvite", info->name), FontColor::WHITE);
                          }});
            service->MissionCompeleteInfo = nullptr;
            return;
        }
        if (!service->MissionCompeleteInfo) return ShowNotice(false);
    } else if (!service->MissionCompeleteInfo) {
        return ShowTips(false);
    }
    // Reached only with a stored completion notice, as both branches above return without one.
    m_OpenType = kOpenCompletion;
    ShowTips(true);
    SetTips(LM::GetText("com@UnionLegionMissionComplete"), FontColor::GREEN);
}

void UnionLegionNoticePanel::StartTimer() {
    if (!IsActiveAndEnabled()) return;
    const auto service = UnionLegionService::GetInstance();
    const Ptr<UnionGroupInfo> legion = service->UserUnionGroupInfo();
    const Ptr<UnionMissionInfo> mission = legion ? service->GetMissionByID(legion->mission_inst_id) : nullptr;
    const Ptr<UnionMissionVO> row = mission ? UnionMissionProxy::GetInstance()->FindDataVO(mission->id) : nullptr;
    const Ptr<UnionMissionTypeVO> kind = row ? row->TypeVO() : nullptr;
    if (!kind) return;
    // Two countdowns at once would both write to the bottom line.
    StopTimer();
    // The phase lasts ReadyTime while gathering and ContinueTime otherwise, counted in server
    // time. With begin_time 1000, ReadyTime 600 and a server time of 1540, 60 seconds remain.
    // begin_time is widened first so that the sum cannot wrap in 32 bits.
    const int64_t end = static_cast<int64_t>(mission->begin_time) +
                        (mission->status == UnionLegionService::Gathering ? kind->ReadyTime : kind->ContinueTime);
    m_Timer = StartTask(TimeTimer(end - LoginService::GetInstance()->ServerTimeInt64()));
}

// Reads no clock after the start but counts its own one-second waits. Above kCountdownFrom nothing
// is written: started at 200, it waits 80 rounds before 120 appears in red. The last number shown
// is 1, and the round after it restores the usual text.
Task UnionLegionNoticePanel::TimeTimer(int64_t lRemaining) {
    for (;;) {
        if (lRemaining < 1) {
            SetBottom(LM::GetText("com@UnionLegion"), FontColor::WHITE);
            co_return;
        }
        if (lRemaining <= kCountdownFrom) SetBottom(TimeUtil::GetTimeString(lRemaining), FontColor::RED);
        --lRemaining;
        co_await Wait::Seconds(1);
    }
}

void UnionLegionNoticePanel::OnRenderClick() {
    if (!LoginService::GetInstance()->HasUnion()) return;
    const auto service = UnionLegionService::GetInstance();
    if (m_OpenType == kOpenCompletion) {
        UnionMissionCompleteView::Creat()->InItView(service->MissionCompeleteInfo);
        // The pop-up clears the notice when it closes, so the next click must lead to the alliance
        // window again.
        m_OpenType = kOpenAlliance;
        ShowNotice(false);
        return;
    }
    UnionFiveViewBG::Create(UnionFiveViewBG::kLegionTab);
    // With an own legion the strip stays; otherwise it hides until an event brings it back.
    if (!service->UserUnionGroupInfo()) ShowNotice(false);
}

} // namespace zen
