// The alliance service's side of the server's replies and notices: creating, joining, leaving and renaming, the
// member and alliance lists, scores, wars and name checks.

#include "alliance/model/GetUserSimpleInfoProcess.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionWorkShopService.h"
#include "base/Log.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "core/ParamConfProxy.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/social/FacebookManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "social/model/ChatService.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

#include "net/HeardCommands.h"

namespace zen {
namespace {

// The one change type that adds or replaces a member; OnMemberChanged takes any other value as a
// removal.
constexpr int kNewMember = 1;
/// Ids below this are never offered for joining.
constexpr int kFirstPlayerUnion = 10000;

Ptr<LoginService> Login() { return LoginService::GetInstance(); }

void PlayOnce(SoundManager::Slot slot) { SoundManager::PlaySound(slot); }

} // namespace

// Routes each command to its handler. Short cases are answered in place, and handlers that need
// the result code or the raw message get pCsInfo itself, because a refusal means something to them
// or they decode the body on their own. A command without a case is ignored after the base class
// has seen it.
void UnionCreateAndJoinService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // Used only by the cases that decode their body right here, so that a refused request is never
    // read as data. Each of them also drops a body that comes back null.
    const bool ok = pCsInfo->result == 0;
    // Every message of the connection comes here: the player is looked up only for those that name someone.
    const auto me = [] { return Login()->UID(); };
    switch (pCsInfo->cmd) {
    case CmdID::RspCreateUnion: return Apply(pCsInfo, &UnionCreateAndJoinService::OnCreated);
    case CmdID::RspNoticeJoin:
        if (const auto notice = ok ? Body<CmdRspNoticeJoin>(pCsInfo) : nullptr) {
            // The same notice serves both sides of an application. If the player is the applicant,
            // the alliance joins the list of those applied to; otherwise someone else has applied,
            // and that user joins the alliance's list of applicants. The false means add, not
            // remove.
            if (notice->user_id == me()) return UpdateSentOfUser(notice->union_id, false);
            return UpdateUsreApplyOfUnion(notice->user_id, false);
        }
        return;
    case CmdID::RspNoticeInvite:
        if (const auto notice = ok ? Body<CmdRspNoticeInvite>(pCsInfo) : nullptr) {
            // The invitation is sorted by who is named in it: one for the player is kept under the
            // inviting alliance, one for anybody else under the invited user, as sent by the
            // alliance.
            if (notice->user_id == me()) return UpdateInviteOfUser(notice->union_id, false);
            return UpdateSentInviteOfUnion(notice->user_id, false);
        }
        return;
    case CmdID::RspNoticeRefuseInvite:
        if (const auto notice = ok ? Body<CmdRspNoticeRefuseInvite>(pCsInfo) : nullptr) {
            // Undoes what RspNoticeInvite added, on the same side: true removes the entry.
            if (notice->refuse_user == me()) return UpdateInviteOfUser(notice->refuse_union, true);
            return UpdateSentInviteOfUnion(notice->refuse_user, true);
        }
        return;
    case CmdID::RspNoticeRefuseJoin:
        if (const auto notice = ok ? BodyOf<CmdRspNoticeRefuseJoin>(*pCsInfo) : nullptr) {
            // The counterpart of RspNoticeJoin: the player's own refused application is removed by
            // alliance, another applicant's by user.
            if (notice->refuse_user == me()) return UpdateSentOfUser(notice->refuse_union, true);
            return UpdateUsreApplyOfUnion(notice->refuse_user, true);
        }
        return;
    case CmdID::RspUnionMemberChange: return Apply(pCsInfo, &UnionCreateAndJoinService::OnMemberChanged);
    // Gets the whole message, since a failed request to leave has an event of its own.
    case CmdID::RspQuitUnion: return OnLeft(pCsInfo);
    case CmdID::RspNoticeUnionSourceChange: return Apply(pCsInfo, &UnionCreateAndJoinService::OnSourceChanged);
    case CmdID::RspGetUnionList: return Apply(pCsInfo, &UnionCreateAndJoinService::OnUnionList);
    case CmdID::RspNoticeChangeUnionName: return OnRenamed(pCsInfo);
    case CmdID::RspGetUnionSimpleInfo:
        return Apply(pCsInfo, &UnionCreateAndJoinService::OnUnionSummaries, ON_GET_UNION_SIMPLE_INFO_FAIL);
    case CmdID::RspGetUserSimpleInfo: return OnUserSummaries(pCsInfo);
    case CmdID::RspGetUnionPos:
        if (const auto reply = ok ? Body<CmdRspGetUnionPos>(pCsInfo) : nullptr) {
            // Only the position and the id are filled in, and the id is the user's from the reply.
            // Listeners can't rely on other fields of this node.
            DispatchEvent(ON_GET_UNION_POS, Share(MapCityNode{.position = reply->pos, .id = reply->user}));
        }
        return;
    case CmdID::RspUnionComplexInfo:
        if (const auto reply = ok ? Body<CmdRspUnionComplexInfo>(pCsInfo) : nullptr) {
            DispatchEvent(ON_GET_UNION_COMPLEX_INFO, reply->union_complex_info_list);
        }
        return;
    case CmdID::NoticeUnionFight:
    // The notice and the reply have different body types, so the handler looks at the command
    // again to choose how to decode.
    case CmdID::RspGetUnionFightList: return OnFightList(pCsInfo);
    case CmdID::RspNoticeUnionScoreChange: return OnScoreChanged(pCsInfo);
    case CmdID::RspJoinLimit: return Apply(pCsInfo, &UnionCreateAndJoinService::OnJoinLimit);
    case CmdID::RspNoticeCityStatusChange: return OnCityStatus(pCsInfo);
    case CmdID::RspSearchUser:
        if (const auto reply = ok ? Body<CmdRspSearchUser>(pCsInfo) : nullptr) {
            DispatchEvent(ON_SEARCH_USER_IDS, reply->user_id_list);
        }
        return;
    case CmdID::RspSearchUnion:
        if (const auto reply = ok ? Body<CmdRspSearchUnion>(pCsInfo) : nullptr) {
            DispatchEvent(ON_SEARCH_UNION_IDS, reply->union_id_list);
        }
        return;
    case CmdID::RspCheckName: return Apply(pCsInfo, &UnionCreateAndJoinService::OnNameChecked);
    default: return;
    }
}

// Names the same commands as the cases of OnSeverMsg. Keep the two in step when a command is added
// or dropped.
const HeardBy<UnionCreateAndJoinService> kUnionCreateAndJoinServiceHears{CmdID::RspCreateUnion,
                                                                         CmdID::RspNoticeJoin,
                                                                         CmdID::RspNoticeInvite,
                                                                         CmdID::RspNoticeRefuseInvite,
                                                                         CmdID::RspNoticeRefuseJoin,
                                                                         CmdID::RspUnionMemberChange,
                                                                         CmdID::RspQuitUnion,
                                                                         CmdID::RspNoticeUnionSourceChange,
                                                                         CmdID::RspGetUnionList,
                                                                         CmdID::RspNoticeChangeUnionName,
                                                                         CmdID::RspGetUnionSimpleInfo,
                                                                         CmdID::RspGetUserSimpleInfo,
                                                                         CmdID::RspGetUnionPos,
                                                                         CmdID::RspUnionComplexInfo,
                                                                         CmdID::NoticeUnionFight,
                                                                         CmdID::RspGetUnionFightList,
                                                                         CmdID::RspNoticeUnionScoreChange,
                                                                         CmdID::RspJoinLimit,
                                                                         CmdID::RspNoticeCityStatusChange,
                                                                         CmdID::RspSearchUser,
                                                                         CmdID::RspSearchUnion,
                                                                         CmdID::RspCheckName};

// Serves both founding and joining. The two records are stored first because nearly everything
// after them, such as HasUnion and UnionID, asks the login service about the new alliance, and the
// event comes last so that its listeners find everything in place.
void UnionCreateAndJoinService::OnCreated(const CmdRspCreateUnion& reply) {
    const auto login = Login();
    login->LoginInfo()->union_data = reply.union_data;
    login->Home()->union_user_info = reply.union_user;

    // The player counts as founder when the new alliance's leader is the player. A reply without
    // alliance data gets the joining sound.
    const bool founder = reply.union_data && reply.union_data->union_boss == login->UID();
    PlayOnce(founder ? &SoundSlots::m_CreateUnion_Voice : &SoundSlots::m_JoinUnion_Voice);

    // Creating or joining ends a summary fetch that is still running and starts one of its own.
    GetUserSimpleInfoProcess::Run({});

    // Clears what the alliance and legion channels held before this alliance. HasInstance comes
    // first so that a chat service that doesn't exist yet is left alone.
    if (login->IsLogined() && login->HasUnion() && ChatService::HasInstance()) {
        ChatService::GetInstance()->ResetChatList(ChatType::UnionChannel, true);
        ChatService::GetInstance()->ResetChatList(ChatType::LegionChannel, true);
    }
    login->UpdateResource(ResourceEnum::Cash, reply.cash);

    const Ptr<DBBaseInfo> base = login->BaseInfo();
    // The award view is for the first alliance only: the flag is set to 1 further down, so a later
    // create or join skips it. The amount shown comes from the configuration, not from the reply.
    if (base->union_join_flag == 0) {
        const int cash = ParamConfProxy::GetInstance()->GetParam<int>("add_alliance_cash");
        ShowAwardListView::Create(LM::GetText("com@awardCash"),
                                  {Share(AwardInfo{.type = AwardType::AWARD_CASH, .param = cash})});
    }
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->SetUnionID(login->UnionID());
        bool firstTime = false;
        // Must be read before the flag is set below. With a flag of 0 the custom event is sent and
        // the Facebook log gets true; with 1 there is no custom event and the log gets false.
        if (base->union_join_flag != 1) {
            analytics->CustomEvent("join_or_create_union");
            firstTime = true;
        }
        FacebookManager::LogJoinAlliance(firstTime);
    }
    // Set outside the analytics block, so the first join is used up even when no analytics manager
    // exists. Moving it above the two tests would hide both the award view and the first-time
    // report.
    base->union_join_flag = 1;

    UnionWorkShopService::GetInstance()->ReqGetUnionWorkShop(login->UnionID());
    DispatchEvent(ON_CREATE_UNION);
}

// Applies one change to the member list. A new-member notice appends an unknown user, or replaces
// the entry of a known one, so a repeated notice makes no duplicate. Any other type removes the
// user, and does nothing to the list if the user isn't in it. The event is raised in all these
// cases.
void UnionCreateAndJoinService::OnMemberChanged(const CmdRspUnionMemberChange& notice) {
    if (!Login()->HasUnion() || !notice.user_info) return;
    const Ptr<DBUnionUser>& member = notice.user_info;
    List<Ptr<DBUnionUser>>& members = Union()->user_list;
    const int index = members.FindIndex([&](const Ptr<DBUnionUser>& m) { return m->user_id == member->user_id; });
    // Someone who has just joined no longer has an open invitation or application, so both are
    // cleared. A user already in the list is merely being refreshed and skips this.
    if (index < 0 && notice.type == kNewMember) {
        UpdateSentInviteOfUnion(member->user_id, true);
        UpdateUsreApplyOfUnion(member->user_id, true);
    }
    if (notice.type == kNewMember) {
        if (index < 0) {
            members.Add(member);
            // Has to follow the Add: summaries are kept for members only, so one offered earlier
            // would be ignored.
            if (notice.simple_info) UpdateMyUnionUserInfo({notice.simple_info});
        } else {
            members[index] = member;
        }
    } else if (index >= 0) {
        members.RemoveAt(index);
    }
    const Ptr<UserSimpleInfo> summary = GetUserSimpleInfoByID(member->user_id);
    summary->kill = member->kill_num;
    summary->score = member->score;
    summary->rank = member->user_level;
    DispatchEvent(ON_UNION_MEMBER_CHANGE, member);
}

void UnionCreateAndJoinService::OnLeft(const Ptr<CsInfo>& pCsInfo) {
    // The alliance record stays untouched on failure, so the player remains a member for the rest
    // of the client.
    if (pCsInfo->result != 0) return DispatchEvent(ON_LEAVE_UNION_FAIL);
    // Dropped before the event, so listeners already see a player without an alliance. Analytics
    // gets 0 as the id for none.
    Login()->LoginInfo()->union_data = nullptr;
    if (const auto analytics = AnalyticsManager::Existing()) analytics->SetUnionID(0);
    DispatchEvent(ON_LEAVE_UNION);
}

void UnionCreateAndJoinService::OnSourceChanged(const CmdRspNoticeUnionSourceChange& notice) {
    // Totals are kept for the player's own alliance only; a notice about another one, or one
    // arriving after the player has left, must not overwrite them.
    if (!Login()->HasUnion() || notice.union_id != Login()->UnionID()) return;
    SetUnionExperience(notice.union_exp);
    if (notice.source_change_info) HandleSourceChangeInfoCommand::Run(notice.source_change_info);
    DispatchEvent(ON_UNION_EXPERIENCE_CHANGE);
}

// Turns the activity ranking into the list of alliances worth offering. For example, ids 10001,
// 9000, 10002 with values 5, 8, 7 give 10002 then 10001, if the player has left neither within the
// last day: 9000 is logged and skipped, and the rest are sorted by value, highest first.
void UnionCreateAndJoinService::OnUnionList(const CmdRspGetUnionList& reply) {
    // Replies for other rankings share this command and are not for this list.
    if (reply.rank_id != kActivityRank) return;
    List<Ptr<UnionActivityItem>> items;
    // Ids and values are paired by position, so lists of unequal length can't be matched. The
    // event then goes out with an empty list, and listeners still get an answer.
    if (reply.union_id_list.Count() == reply.union_value.Count()) {
        for (int i = 0; i < reply.union_id_list.Count(); ++i) {
            const int id = reply.union_id_list[i];
            const uint64_t value = reply.union_value[i];
            if (id < kFirstPlayerUnion) {
                Log::Error("RspGetUnionList 收到小于10000的联盟ID ： {}", id);
                continue;
            }
            // Leaves out alliances without activity and those the player may not yet return to.
            if (value == 0 || IsUnionLimit(id)) continue;
            items.Add(New<UnionActivityItem>(id, value));
        }
        items.Sort([](const Ptr<UnionActivityItem>& a, const Ptr<UnionActivityItem>& b) {
            return a->UnionValue() > b->UnionValue();
        });
    }
    DispatchEvent(ON_SEARCH_ALL_UNION_IDS, items);
}

void UnionCreateAndJoinService::OnRenamed(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const Ptr<CmdRspNoticeChangeUnionName> notice = BodyOf<CmdRspNoticeChangeUnionName>(*pCsInfo);
    // The body is decoded and checked here, so an unreadable notice is logged and shows no alert.
    if (!notice) return Log::Error("RspNoticeChangeUnionName 回包数据错误!");
    Alert::Show(nullptr, LM::GetText("com@unionNameHasChange"));
    Login()->UpdateUnionName(0, notice);
}

void UnionCreateAndJoinService::OnUnionSummaries(const Ptr<CmdRspGetUnionSimpleInfo>& reply) {
    // Refreshed before the sort below, whose order favours alliances in the player's language.
    CurrentLangID = LocalizationConfProxy::GetInstance()->GetLangIDBySystemLanguage(DeviceInfo::SystemLanguage());
    const int k = Login()->BaseK();
    // Replaces the find view's list with the alliances whose server matches the player's BaseK. An
    // alliance from another server is absent here but still reaches listeners of the second event,
    // which carries the full reply in its received order.
    CreateAndJoinUnionViewUnionSimpleInfoList =
        reply->union_simple_info_list.Where([&](const Ptr<UnionSimpleInfo>& info) { return info->union_server == k; });
    CreateAndJoinUnionViewUnionSimpleInfoList.Sort(
        [&](const Ptr<UnionSimpleInfo>& a, const Ptr<UnionSimpleInfo>& b) { return SortUnionSimpleInfo(a, b) < 0; });
    // Both events pass on the transaction id, which lets an asker tell its own answer from others.
    DispatchEvent(ON_C_A_J_U_V_UNIONSIMPLEINFO_LIST_CHANGE, CreateAndJoinUnionViewUnionSimpleInfoList, reply->trans_id);
    DispatchEvent(ON_GET_UNION_SIMPLE_INFO, reply->union_simple_info_list, reply->trans_id);
}

void UnionCreateAndJoinService::OnUserSummaries(const Ptr<CsInfo>& pCsInfo) {
    // A refusal, or a reply that cannot be read, tells the request it ends; an empty list is still the answer that
    // its asker waits for.
    const uint32_t refused = SocketWrapper::HandlingTransaction();
    if (pCsInfo->result != 0) return DispatchEvent(ON_GET_USER_SIMPLE_INFO_FAIL, pCsInfo->result, refused);
    const Ptr<CmdRspGetUserSimpleInfo> reply = Body<CmdRspGetUserSimpleInfo>(pCsInfo);
    // The result was 0 to get this far, so the failure event carries 0 as its code here. Listeners
    // must treat the event itself as the failure, whatever the code.
    if (!reply) return DispatchEvent(ON_GET_USER_SIMPLE_INFO_FAIL, pCsInfo->result, refused);
    // Stored before the event, so a listener that looks up a member finds the new summary. Players
    // who aren't members are passed on without being kept.
    UpdateMyUnionUserInfo(reply->user_simplet_info_list);
    DispatchEvent(ON_GET_USER_SIMPLE_INFO, reply->user_simplet_info_list, reply->trans_id);
}

// What it writes are the cash and experience totals, each through its setter, so each raises its
// own event. Notices for other alliances are dropped.
void UnionCreateAndJoinService::OnScoreChanged(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const Ptr<CmdRspNoticeUnionScoreChange> notice = BodyOf<CmdRspNoticeUnionScoreChange>(*pCsInfo);
    if (!notice) return Log::Error("RspNoticeUnionScoreChange 回包数据错误!");
    if (!Login()->HasUnion() || notice->union_id != Login()->UnionID()) return;
    SetUnionCash(notice->union_cash);
    SetUnionExperience(notice->union_exp);
}

// Stores the leave records and the join count as the server sends them, replacing the old ones.
// Without a player's alliance record there is nowhere to keep them and the reply is dropped. No
// event is raised.
void UnionCreateAndJoinService::OnJoinLimit(const CmdRspJoinLimit& reply) {
    const Ptr<DBUnionUserData> user = UnionUser();
    if (!user) return;
    user->leave_union_info = reply.leave_union_info;
    user->join_times = reply.join_Times;
}

void UnionCreateAndJoinService::OnFightList(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    List<Ptr<FightInfo>> received;
    if (pCsInfo->cmd == CmdID::NoticeUnionFight) {
        const Ptr<CmdNoticeUnionFight> notice = BodyOf<CmdNoticeUnionFight>(*pCsInfo);
        if (!notice) return Log::Error("NoticeUnionFight 回包数据错误!");
        received = notice->fight_info;
    } else {
        const Ptr<CmdRspGetUnionFightList> reply = BodyOf<CmdRspGetUnionFightList>(*pCsInfo);
        if (!reply) return Log::Error("RspGetUnionFightList 回包数据错误!");
        received = reply->fight_info;
    }
    List<Ptr<FightInfo>>& wars = Union()->fight_list;
    // Must run before the list is replaced: the sound is chosen by comparing old wars with new,
    // and afterwards both would be the same list.
    UpdataUnionWarVoice(wars, received);
    // Taken over whole, not merged, for the notice as well as the reply: a war missing from the
    // message is gone from the list.
    wars = received;
    DispatchEvent(ON_UNION_WAR_INFO_CHANGE);
}

void UnionCreateAndJoinService::OnCityStatus(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return;
    const Ptr<CmdRspNoticeCityStatusChange> notice = BodyOf<CmdRspNoticeCityStatusChange>(*pCsInfo);
    if (!notice) return Log::Error("RspNoticeCityStatusChange 回包数据错误!");
    // The same building list feeds both updates; true turns on the check for new buildings. The
    // resource changes that came with the notice are run after them, when there are any.
    UpdateExBuildingInfo(notice->build_list, true);
    UpdateEventBuilding(notice->build_list);
    if (notice->source_change_info) HandleSourceChangeInfoCommand::Run(notice->source_change_info);
}

// Files the answer under its kind before raising the event, so a listener can call getIsNameEnable
// at once. Only a flag of 1 counts as free. For example, type 2 with flag 0 stores false for that
// nick and leaves the alliance and user names alone. A repeated check overwrites the earlier
// answer, and an unknown type is ignored.
void UnionCreateAndJoinService::OnNameChecked(const Ptr<CmdRspCheckName>& reply) {
    switch (reply->type) {
    case UnionName:
        _allianceNameDic[reply->name] = reply->flag == 1;
        return DispatchEvent(ON_CHECK_UNION_NAME_RESPONSE, reply);
    case UnionNick:
        _allianceNickDic[reply->name] = reply->flag == 1;
        return DispatchEvent(ON_CHECK_UNION_NICK_RESPONSE, reply);
    case UserName:
        _userNameDic[reply->name] = reply->flag == 1;
        return DispatchEvent(ON_CHECK_USER_NAME_RESPONSE, reply);
    default: return;
    }
}

} // namespace zen
