/*
 * Merges the server's news about legions and alliance missions into the login data, and sends the
 * player's requests about them. Replies to creating, joining and leaving a legion all pass through
 * UpdateUnionGroupInfo, which adds, replaces or removes the legion and raises the general events;
 * the handler then raises its own success event, so its listeners find the list up to date.
 * Mission notices either replace the whole list or merge one mission. Invitations and the last
 * mission completion are kept in the service itself and are cleared when the account or home
 * server changes.
 */
#include "alliance/model/UnionLegionService.h"

#include "alliance/tables/UnionMissionProxy.h"
#include "base/Log.h"
#include "core/LM.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/ProtoExtensionMethods.h"
#include "social/chat/ChatView.h"
#include "social/model/ChatService.h"
#include "tutorial/views/TutoAlert.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// Uses Existing(), so a login service that is not there reads as being in no alliance.
bool InAlliance() {
    const auto login = LoginService::Existing();
    return login && login->HasUnion();
}

const Position& Zero() {
    static const Position zero{.k = 0, .s = 0, .x = 0, .y = 0};
    return zero;
}

// Does nothing when there is no analytics manager. The parameter is optional so that an event
// without one is sent through the shorter overload, not with a made-up number.
void Analytics(std::string_view name, std::optional<int> param = {}) {
    if (const auto analytics = AnalyticsManager::Existing()) {
        if (param) {
            analytics->CustomEvent(name, *param);
        } else {
            analytics->CustomEvent(name);
        }
    }
}

} // namespace

bool UnionLegionService::isEqual(const Position& a, const Position& b) { return IsEquals(a, b); }

// The record is taken by reference, so one created here stays in the login data and later calls
// share it. UpdateUnionGroupInfo relies on this when it edits the list. The type needs its zen::
// prefix because the method of the same name hides it inside the class.
Ptr<DBUnionGroupInfo> UnionLegionService::DBUnionGroupInfo() const {
    if (!InAlliance()) {
        Log::Error("尚未登陆或创建联盟!");
        return New<zen::DBUnionGroupInfo>();
    }
    Ptr<zen::DBUnionGroupInfo>& legions = LoginService::GetInstance()->LoginInfo()->union_data->union_group_info;
    if (!legions) legions = New<zen::DBUnionGroupInfo>();
    return legions;
}

List<Ptr<UnionGroupInfo>> UnionLegionService::UnionGroupInfoList() const {
    return DBUnionGroupInfo()->union_group_list;
}

// Membership is looked up in the legions' user lists on each call, not stored, so the answer
// follows as soon as a legion is merged. The result is null when the player is in none.
Ptr<UnionGroupInfo> UnionLegionService::UserUnionGroupInfo() const {
    if (!InAlliance()) return nullptr;
    const int me = LoginService::GetInstance()->UID();
    return UnionGroupInfoList().Find([&](const Ptr<UnionGroupInfo>& legion) { return legion->user_list.Contains(me); });
}

// Can be null inside an alliance too, until a mission notice has created the record.
Ptr<DBUnionMission> UnionLegionService::DBMissionInfo() const {
    if (!InAlliance()) {
        Log::Error("尚未登陆或创建联盟!");
        return nullptr;
    }
    return LoginService::GetInstance()->LoginInfo()->union_data->db_union_mission;
}

// Unlike DBMissionInfo, this logs no error outside an alliance; it just finds nothing.
Ptr<UnionMissionInfo> UnionLegionService::GetMissionByID(int nInstID) const {
    if (!InAlliance()) return nullptr;
    const Ptr<DBUnionMission> missions = LoginService::GetInstance()->LoginInfo()->union_data->db_union_mission;
    return missions ? missions->union_mission_info.FindBy(&UnionMissionInfo::inst_id, nInstID) : nullptr;
}

Ptr<UnionGroupInfo> UnionLegionService::GetUnionGroupInfo(int nInstID) const {
    RequireInit();
    return UnionGroupInfoList().FindBy(&UnionGroupInfo::inst_id, nInstID);
}

// Answers null before initialisation, where GetUnionGroupInfo calls RequireInit. Legions without a
// mission carry mission id 0, so passing 0 finds the first of those and not null.
Ptr<UnionGroupInfo> UnionLegionService::GetUnionGroupByMissionID(int nMissionInstID) const {
    if (!IsInit()) return nullptr;
    return UnionGroupInfoList().FindBy(&UnionGroupInfo::mission_inst_id, nMissionInstID);
}

// A missing name or notice is sent as an empty text.
uint32_t UnionLegionService::ReqCreateUnionGroup(const std::optional<std::string>& name,
                                                 const std::optional<std::string>& notice, int nMissionInstID,
                                                 const Ptr<Position>& position) {
    RequireInit();
    SoundManager::PlaySound(&SoundManager::m_CreateLegion_Voice);
    return Send(CmdReqCreateUnionGroup{.group_name = name.value_or(""),
                                       .pos = position,
                                       .gruop_notice = notice.value_or(""),
                                       .mission_inst_id = nMissionInstID});
}

// One request carries every kind of change: name, buff, notice, kicked user and target. The old
// and new positions travel together as a pair.
uint32_t UnionLegionService::ReqChangeUnionGroup(int nInstID, const std::optional<std::string>& name,
                                                 const std::optional<std::string>& notice, int nBuffID,
                                                 const Ptr<Position>& oldPosition, const Ptr<Position>& newPosition,
                                                 int nKickUser) {
    RequireInit();
    return Send(
        CmdReqChangeUnionGroup{.inst_id = nInstID,
                               .group_name = name.value_or(""),
                               .group_buff = nBuffID,
                               .gruop_notice = notice.value_or(""),
                               .kick_user = nKickUser,
                               .change_pos = Share(ChangePosInfo{.old_pos = oldPosition, .new_pos = newPosition})});
}

uint32_t UnionLegionService::ReqChangeUnionGroup(int nInstID, const std::optional<std::string>& name,
                                                 const std::optional<std::string>& notice, int nBuffID,
                                                 const Ptr<Position>& position, int nKickUser) {
    // The request gets its own copy of the zero position, so the shared constant is never handed
    // out.
    return ReqChangeUnionGroup(nInstID, name, notice, nBuffID, Share(Position(Zero())), position, nKickUser);
}

uint32_t UnionLegionService::ReqAddUnionGroup(int nInstID) {
    RequireInit();
    const uint32_t transaction = Send(CmdReqAddUnionGroup{.inst_id = nInstID});
    // Comes after Send because the event carries the transaction that Send returns, by which
    // listeners can tell the reply to this request.
    DispatchEvent(ON_REQUEST_ADD_UNION_LEGION, transaction);
    return transaction;
}

uint32_t UnionLegionService::ReqExitUnionGroup(int nInstID) {
    RequireInit();
    return Send(CmdReqExitUnionGroup{.inst_id = nInstID});
}

uint32_t UnionLegionService::ReqStartUnionMission(int nInstID) {
    RequireInit();
    return Send(CmdReqStartUnionMission{.inst_id = nInstID});
}

uint32_t UnionLegionService::ReqShareUnionMission(int nInstID) {
    RequireInit();
    return Send(CmdReqShareUnionMission{.inst_id = nInstID});
}

// A create_user of 0 marks a legion that is gone. A known legion is therefore replaced or removed,
// and an unknown one is added or, if already gone, left out of the list. ON_UNION_LEGION_CHANGE is
// sent in all four cases, and last, once the list is final.
void UnionLegionService::UpdateUnionGroupInfo(const Ptr<UnionGroupInfo>& legion) {
    List<Ptr<UnionGroupInfo>>& legions = DBUnionGroupInfo()->union_group_list;
    const int index =
        legions.FindIndex([&](const Ptr<UnionGroupInfo>& old) { return old->inst_id == legion->inst_id; });
    if (index >= 0 && legion->create_user != 0) {
        const Ptr<UnionGroupInfo>& old = legions[index];
        // Must be worked out before the slot is overwritten: old is a reference to that slot and
        // would then show the new legion, so no move would ever be seen. Only the first positions
        // are compared. A legion whose new position list is empty does not count as moved; one
        // that had none and now has one does.
        const bool moved = !legion->pos_list.Empty() &&
                           (old->pos_list.Empty() || !isEqual(*old->pos_list.First(), *legion->pos_list.First()));
        legions[index] = legion;
        // The player has to be in some legion, not necessarily this one.
        if (moved && UserUnionGroupInfo()) DispatchEvent(ON_LEGION_POS_CHANG, legion);
    } else if (index >= 0) {
        legions.RemoveAt(index);
    } else if (legion->create_user != 0) {
        legions.Add(legion);
        // Asked after the add, so a new legion that already has the player in it counts as the
        // player's own and is not taken for an invitation.
        if (!UserUnionGroupInfo()) {
            // A legion without a mission always invites. A mission legion invites only if its
            // mission is known and takes more than one player: with MaxPlaer 1 it stays out of
            // InviteUnion, though the event below is sent all the same.
            bool invites = legion->mission_inst_id == 0;
            if (!invites) {
                const Ptr<UnionMissionInfo> mission = GetMissionByID(legion->mission_inst_id);
                invites =
                    mission && UnionMissionProxy::GetInstance()->GetDataVOByID(mission->id)->TypeVO()->MaxPlaer > 1;
            }
            if (invites) InviteUnion.Add(legion);
            DispatchEvent(ON_CREAT_LEGION_INVITE, legion);
        }
    }
    DispatchEvent(ON_UNION_LEGION_CHANGE, legion);
}

// The listener covers later logins, and the direct call covers the account that is logged in now.
void UnionLegionService::OnInitialize() {
    TService::OnInitialize();
    LoginService::GetInstance()->AddEventListener(LoginService::ON_LOGIN_SUCCESS,
                                                  {this, &UnionLegionService::ForgetAnotherAccount});
    ForgetAnotherAccount();
    m_IsInit = true;
}

// Overwrites both figures with those of the notice. Without a notice the stored ones stay as they
// are.
void UnionLegionService::UpdatePerUnionMissionInfo(const Ptr<CmdNoticePerUnionMissionChange>& notice) {
    if (!notice) return;
    DBUnionUserData& own = LoginService::GetInstance()->Home()->union_user_info.Ensure();
    own.per_mission_info = notice->per_mission_info;
    own.mission_num = notice->mission_num;
}

void UnionLegionService::ForgetAnotherAccount() {
    // What one account was told is not the next one's, nor is it on another home server.
    const auto login = LoginService::GetInstance();
    // A repeated login of the same account on the same home server keeps the invitations and the
    // last completion. Account 7 going from server 2 to server 3 loses them, as does a change from
    // account 7 to 8.
    if (login->UID() == m_Account && login->BaseK() == m_Server) return;
    m_Account = login->UID();
    m_Server = login->BaseK();
    InviteUnion.Clear();
    MissionCompeleteInfo = nullptr;
}

// Messages are dropped while the player is in no alliance, so the cases below may use the alliance
// data. Create, join and leave replies go on even when refused, as their handlers raise the
// failure events; the notices are used only when the result is 0.
void UnionLegionService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (!InAlliance()) return;
    const bool ok = pCsInfo->result == 0;
    switch (pCsInfo->cmd) {
    case CmdID::RspCreateUnionGroup: return OnCreated(pCsInfo);
    case CmdID::RspAddUnionGroup: return OnJoined(pCsInfo);
    case CmdID::RspExitUnionGroup: return OnLeft(pCsInfo);
    case CmdID::NoticeUnionMissionChange:
        if (const auto notice = ok ? BodyOf<CmdNoticeUnionMissionChange>(*pCsInfo) : nullptr) {
            Ptr<DBUnionMission>& missions = LoginService::GetInstance()->LoginInfo()->union_data->db_union_mission;
            if (!missions) missions = New<DBUnionMission>();
            // This notice brings the full list, so missions it does not name disappear.
            // NoticeUnionMissionUpdate, by contrast, touches a single mission.
            missions->union_mission_info.Clear();
            missions->union_mission_info.AddRange(notice->union_mission_info);
            DispatchEvent(ON_UNION_MISSION_CHANGE, notice->union_mission_info);
        }
        return;
    case CmdID::NoticePerUnionMissionChange:
        if (const auto notice = ok ? BodyOf<CmdNoticePerUnionMissionChange>(*pCsInfo) : nullptr) {
            UpdatePerUnionMissionInfo(notice);
            DispatchEvent(ON_PER_MISSION_CHANGE, notice->per_mission_info);
        }
        return;
    case CmdID::NoticeUnionMissionUpdate:
        if (const auto notice = ok ? BodyOf<CmdNoticeUnionMissionUpdate>(*pCsInfo) : nullptr) {
            const Ptr<UnionMissionInfo>& mission = notice->union_mission_info;
            if (!mission) return;
            // Has to run before the mission is stored: it compares the incoming status with the
            // stored one, and after the merge both would be the same.
            JudgeIsSelfMissionStart(*mission);
            Ptr<DBUnionMission>& missions = LoginService::GetInstance()->LoginInfo()->union_data->db_union_mission;
            if (!missions) missions = New<DBUnionMission>();
            List<Ptr<UnionMissionInfo>>& list = missions->union_mission_info;
            const int index =
                list.FindIndex([&](const Ptr<UnionMissionInfo>& m) { return m->inst_id == mission->inst_id; });
            if (index >= 0) {
                list[index] = mission;
            } else {
                list.Add(mission);
            }
            DispatchEvent(On_UNION_MISSION_UPDATE, mission);
        }
        return;
    case CmdID::RspStartUnionMission:
        // Only a refusal is reported here. A start that succeeds is announced by
        // JudgeIsSelfMissionStart when the mission update arrives.
        if (!ok) Alert::Show(nullptr, LM::GetText("com@StartMissionFail"));
        return;
    case CmdID::RspShareUnionMission:
        if (ok) DispatchEvent(ON_UNION_MISSION_SHARE_SUCCESS);
        return;
    case CmdID::NoticeUnionScoreChange:
        if (const auto notice = ok ? BodyOf<CmdNoticeUnionScoreChange>(*pCsInfo) : nullptr) {
            // Stored before the event, which carries no data: listeners read the completion from
            // this field.
            MissionCompeleteInfo = notice;
            DispatchEvent(ON_UNION_MISSION_COMPELETE);
        }
        return;
    default: return;
    }
}

// Holds the same nine commands as the switch in OnSeverMsg; keep the two in step.
const HeardBy<UnionLegionService> kUnionLegionServiceHears{
    CmdID::RspCreateUnionGroup,         CmdID::RspAddUnionGroup,
    CmdID::RspExitUnionGroup,           CmdID::NoticeUnionMissionChange,
    CmdID::NoticePerUnionMissionChange, CmdID::NoticeUnionMissionUpdate,
    CmdID::RspStartUnionMission,        CmdID::RspShareUnionMission,
    CmdID::NoticeUnionScoreChange};

void UnionLegionService::OnCreated(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_CREATE_UNION_LEGION_FAIL);
    const Ptr<CmdRspCreateUnionGroup> reply = BodyOf<CmdRspCreateUnionGroup>(*pCsInfo);
    if (!reply || !reply->union_group_info) return Log::Error("RspCreateUnionGroup 回包数据错误!");
    UpdateUnionGroupInfo(reply->union_group_info);
    // A reply of another type still has its legion merged above, but it is neither counted in
    // analytics nor announced as a success.
    if (reply->type != 0) return;
    Analytics("create_legion");
    DispatchEvent(ON_CREATE_UNION_LEGION_SUCCESS, reply->union_group_info);
}

void UnionLegionService::OnJoined(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_ADD_UNION_LEGION_FAIL);
    const Ptr<CmdRspAddUnionGroup> reply = BodyOf<CmdRspAddUnionGroup>(*pCsInfo);
    if (!reply || !reply->union_group_info) return Log::Error("RspAddUnionGroup 回包数据错误!");
    // The parameter tells the two kinds of legion apart: mission_inst_id 15 gives 2, a mission
    // legion, and 0 gives 1, a legion without a mission.
    Analytics("join_group", reply->union_group_info->mission_inst_id != 0 ? 2 : 1);
    UpdateUnionGroupInfo(reply->union_group_info);
    DispatchEvent(ON_ADD_UNION_LEGION_SUCCESS, reply->union_group_info);
}

// The legion in the reply is merged like any other: if its create_user is 0 it leaves the list,
// otherwise it stays with the user list the server sent.
void UnionLegionService::OnLeft(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_EXIT_UNION_LEGION_FAIL);
    const Ptr<CmdRspExitUnionGroup> reply = BodyOf<CmdRspExitUnionGroup>(*pCsInfo);
    if (!reply || !reply->union_group_info) return Log::Error("RspExitUnionGroup 回包数据错误!");
    UpdateUnionGroupInfo(reply->union_group_info);
    DispatchEvent(ON_EXIT_UNION_LEGION_SUCCESS, reply->union_group_info);
    const auto login = LoginService::GetInstance();
    // Checked after the listeners have run. The legion chat is reset only if a chat service
    // exists.
    if (login->IsLogined() && login->HasUnion() && ChatService::HasInstance()) {
        ChatService::GetInstance()->ResetChatList(ChatType::LegionChannel, true);
    }
}

// Tells the player once that the mission of their own legion has begun. The step from Gathering to
// Running triggers it: stored 1 and incoming 2 shows the hint, while a further update with 2 finds
// 2 stored and returns. A mission that was not stored before is not announced.
void UnionLegionService::JudgeIsSelfMissionStart(const UnionMissionInfo& mission) {
    const Ptr<UnionGroupInfo> own = UserUnionGroupInfo();
    // Id 0 means that the legion has no mission, so it must not match a mission by number.
    if (!own || own->mission_inst_id == 0 || own->mission_inst_id != mission.inst_id) return;
    const Ptr<UnionMissionInfo> stored = GetMissionByID(mission.inst_id);
    if (mission.status != Running || !stored || stored->status != Gathering) return;
    GameHint::Show(LM::GetText("com@UnionMissionStarHintTips"), {}, true);
    const Ptr<UnionMissionVO> row = UnionMissionProxy::GetInstance()->FindDataVO(mission.id);
    if (row && row->TypeVO()->GoTO != 0) {
        constexpr int kLegionTab = 4;
        TutoAlert::Show(LM::GetText("com@UnionMissionStarTips"), nullptr, false, [] {
            // The open popups are closed first, so that the chat view created afterwards is not
            // closed with them.
            DestroyAllPopupViewsCommand().Excute();
            ChatView::SetTabIndex(kLegionTab);
            ChatView::Create();
        });
    }
}

} // namespace zen
