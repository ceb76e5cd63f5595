/*
 * Keeps the player's alliance data current and sends the requests that concern alliances. The
 * alliance record and the player's own part of it live in the login reply and are changed there in
 * place; the service itself holds the member summaries, the answers on names and the list for the
 * search view. The Update methods write first and then dispatch an event, so views reread the data
 * instead of getting a copy. Requests return the number of the sent message, or 0 where a check
 * here stops them, and their results arrive separately.
 */
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionWarUpdateManager.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "base/Log.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TimeUtil.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

#include <stdexcept>

namespace zen {
namespace {

// A received building with this status is taken off the alliance's list, or not added if it was
// unknown.
constexpr int kBuildingGone = 6;
constexpr int kBaseType = 1;
constexpr int kEventBuildingType = 9;
// Values of FightInfo::type. A type of 0 stands for no war, and such an entry removes the stored
// one.
constexpr int kAtWar = 2;
constexpr int kDeclared = 1;

Ptr<LoginService> Login() { return LoginService::GetInstance(); }

// Two buildings are the same if server, system and both coordinates agree. A missing position is
// compared as a default Position, so two buildings without one count as being at the same place.
bool SamePlace(const ExBuildingInfo& a, const ExBuildingInfo& b) {
    const Position none;
    const Position& p = a.pos ? *a.pos : none;
    const Position& q = b.pos ? *b.pos : none;
    return p.k == q.k && p.s == q.s && p.x == q.x && p.y == q.y;
}

void PlayOnce(SoundManager::Slot slot) { SoundManager::PlaySound(slot); }

// Turns the exception that Union throws without a record into a logged error and an empty value,
// which is 0 for the numbers read here. Views can thus ask for experience, cash or score at any
// time.
template <class Read>
auto ReadOrZero(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

/// Adds once, or removes, and says nothing of whether anything changed.
void Toggle(List<int>& list, int id, bool isRemove) {
    // Adding 7 to a list of 4 and 7 leaves it as it is, so a repeated message makes no duplicate.
    // The callers dispatch their event in either case.
    if (isRemove) {
        list.Remove(id);
    } else if (!list.Contains(id)) {
        list.Add(id);
    }
}

} // namespace

// ---- The record ----

const Ptr<DBUnionData>& UnionCreateAndJoinService::Union() const {
    // Throws instead of returning null, so a caller must either catch, as the experience, cash and
    // score methods do, or run only while there is an alliance record. The result refers to the
    // pointer inside the login reply, and writing through it changes the one record everybody
    // reads.
    const auto login = Login();
    if (!login->LoginInfo() || !login->LoginInfo()->union_data) throw std::runtime_error("no alliance record");
    return login->LoginInfo()->union_data;
}

// Unlike Union, this gives null before the login data are there, and a caller that may run that
// early has to test for it.
Ptr<DBUnionUserData> UnionCreateAndJoinService::UnionUser() const {
    const auto login = Login();
    if (!login->LoginInfo() || !login->Home()) return nullptr;
    return login->Home()->union_user_info;
}

uint64_t UnionCreateAndJoinService::UnionExperience() const {
    return ReadOrZero([&] { return Union()->union_exp; });
}

// Without a record the value is dropped with a logged error and no event goes out. Otherwise the
// event follows the write, even if the value is the same as before. Cash and score work the same
// way.
void UnionCreateAndJoinService::SetUnionExperience(uint64_t value) {
    try {
        Union()->union_exp = value;
    } catch (const std::exception& error) {
        return Log::Error("{}", error.what());
    }
    DispatchEvent(ON_UNION_EXPERIENCE_CHANGE);
}

uint64_t UnionCreateAndJoinService::UnionCash() const {
    return ReadOrZero([&] { return Union()->union_cash; });
}

void UnionCreateAndJoinService::SetUnionCash(uint64_t value) {
    try {
        Union()->union_cash = value;
    } catch (const std::exception& error) {
        return Log::Error("{}", error.what());
    }
    DispatchEvent(ON_UNION_CASH_CHANGE);
}

uint64_t UnionCreateAndJoinService::UnionScore() const {
    return ReadOrZero([&] { return Union()->union_score; });
}

void UnionCreateAndJoinService::SetUnionScore(uint64_t value) {
    try {
        Union()->union_score = value;
    } catch (const std::exception& error) {
        return Log::Error("{}", error.what());
    }
    DispatchEvent(ON_UNION_SCORE_CHANGE);
}

// ---- Members ----

bool UnionCreateAndJoinService::IsUnionMember(int uid) const { return bool(GetUnionMemberByID(uid)); }

// Null means either that the player has no alliance or that the user is not in it.
Ptr<DBUnionUser> UnionCreateAndJoinService::GetUnionMemberByID(int uid) const {
    if (!Login()->HasUnion()) return nullptr;
    return Login()->LoginInfo()->union_data->user_list.FindBy(&DBUnionUser::user_id, uid);
}

Ptr<UserSimpleInfo> UnionCreateAndJoinService::GetUserSimpleInfoByID(int userID, bool returnFakeWhenNull) const {
    if (const auto found = _userDic.find(userID); found != _userDic.end()) return found->second;
    if (!returnFakeWhenNull) return nullptr;
    Log::Warning("getUserSimpleInfoByID无法找到{}的信息，将会回传一个假的UserSimpleInfo", userID);
    return Share(UserSimpleInfo{.uin = userID, .name = "???"});
}

// Changes the shared summary that GetUserSimpleInfoByID hands out, so later readers see the new
// power. No event is dispatched for it.
void UnionCreateAndJoinService::UpdateOwnPowerInUserSimpleInfo(uint64_t power) {
    if (Login()->HasUnion()) GetUserSimpleInfoByID(Login()->UID())->score = power;
}

// Summaries of players outside the alliance are passed over, so an answer about strangers does not
// fill the member dictionary. The event carries only the ids that were stored: with members 3 and
// 5, an answer for 3 and 8 announces 3 alone, and an answer for 8 alone announces nothing.
void UnionCreateAndJoinService::UpdateMyUnionUserInfo(const List<Ptr<UserSimpleInfo>>& list) {
    if (!Login()->HasUnion()) return;
    List<int> stored;
    for (const Ptr<UserSimpleInfo>& info : list) {
        if (!info || !IsUnionMember(info->uin)) continue;
        _userDic[info->uin] = info;
        stored.Add(info->uin);
    }
    if (!stored.Empty()) DispatchEvent(ON_UNION_USER_SIMPLE_INFO_CHANGE, stored);
}

// Returns 0 without an alliance, which GetUserSimpleInfoProcess takes as no request under way.
uint32_t UnionCreateAndJoinService::ReqMyUnionUserSimpleInfo() {
    if (!Login()->HasUnion()) return 0;
    const List<Ptr<DBUnionUser>>& members = Login()->LoginInfo()->union_data->user_list;
    if (members.Empty()) Log::Warning("union_data.user_list is empty,can not login now !!!");
    // Dropping everything also removes members who have left. Until the answer is stored, lookups
    // find no summary.
    _userDic.clear();
    List<int> ids;
    for (const Ptr<DBUnionUser>& member : members) ids.Add(member->user_id);
    return reqUserSimpleInfo(ids);
}

uint32_t UnionCreateAndJoinService::reqUserSimpleInfo(const List<int>& idArr) {
    return Send(
        CmdReqGetUserSimpleInfo{.uin_list = idArr, .trans_id = SocketWrapper::GetInstance()->NextTransaction()});
}

// ---- Applications and invitations ----

void UnionCreateAndJoinService::UpdateSentOfUser(int nUnionID, bool isRemove) {
    // Needs the player's alliance data, which UnionUser gives only after the login reply. The
    // event goes out even if the list did not change.
    Toggle(UnionUser()->join_union, nUnionID, isRemove);
    DispatchEvent(ON_USER_SENT_LIST_CHANGE, nUnionID);
}

void UnionCreateAndJoinService::UpdateUsreApplyOfUnion(int userID, bool isRemove) {
    // Works on the alliance's own list of applicants, not on the player's, so Union must have a
    // record here.
    Toggle(Union()->join_id_list, userID, isRemove);
    DispatchEvent(ON_UNION_APPLY_LIST_CHANGE);
}

void UnionCreateAndJoinService::UpdateInviteOfUser(int nUnionID, bool isRemove) {
    Toggle(UnionUser()->invite_union, nUnionID, isRemove);
    DispatchEvent(ON_USER_INVITE_LIST_CHANGE);
}

void UnionCreateAndJoinService::UpdateSentInviteOfUnion(int userID, bool isRemove) {
    Toggle(Union()->invite_id_list, userID, isRemove);
    DispatchEvent(ON_UNION_INVITE_LIST_CHANGE, userID);
}

// ---- Requests ----

uint32_t UnionCreateAndJoinService::ReqCreateUnion(const std::string& name, const std::string& nick, int lang,
                                                   const Ptr<UnionIconInfo>& pic) {
    return Send(CmdReqCreateUnion{.name = name, .nick = nick, .word = lang, .icon_info = pic});
}

// Two refusals are settled here without the server: the limit of joins is reached, or the player
// left this very alliance too recently. Each shows an alert and returns 0. Without the player's
// alliance data neither can be checked, and the request goes out for the server to decide.
uint32_t UnionCreateAndJoinService::ReqJoinUnion(int nUnionID) {
    const Ptr<DBUnionUserData> user = UnionUser();
    if (user && user->join_times >= kJoinLimit) {
        Alert::Show(nullptr, LM::GetText("com@SelfJoinLimit"));
        return 0;
    }
    if (user) {
        // A leave record holds back only the alliance it names; any other can be joined straight
        // away.
        if (const Ptr<LeaveUnionInfo> left = user->leave_union_info.FindBy(&LeaveUnionInfo::union_id, nUnionID)) {
            if (const std::optional<std::string> wait = GetTimeStr(left->leave_time)) {
                Alert::Show(nullptr, *wait);
                return 0;
            }
        }
    }
    return Send(CmdReqJoinUnion{.union_id = nUnionID});
}

uint32_t UnionCreateAndJoinService::reqInviteUser(int userID) { return Send(CmdReqInviteUnion{.invite_uin = userID}); }

uint32_t UnionCreateAndJoinService::ReqRefuseInviteFromUnion(int nUnionID) {
    return Send(CmdReqRefuseInvite{.union_id = nUnionID});
}

uint32_t UnionCreateAndJoinService::reqRefuseUser(int userID) { return Send(CmdReqRefuseJoin{.user = userID}); }

uint32_t UnionCreateAndJoinService::ReqAgreeInviteFromUnion(int nUnionID) {
    return Send(CmdReqAgreeInvite{.union_id = nUnionID});
}

uint32_t UnionCreateAndJoinService::reqAcceptUser(int userID) { return Send(CmdReqAgreeJoin{.user_id = userID}); }

// The short tag comes first and the name second. Both are strings, so swapped arguments would
// compile without a warning.
uint32_t UnionCreateAndJoinService::ReqChangeUnionName(const std::string& strNick, const std::string& strName) {
    RequireInit();
    return Send(CmdReqChangeUnionName{.name = strName, .nick = strNick});
}

uint32_t UnionCreateAndJoinService::reqRevokeJoin(int nUnionID) { return Send(CmdReqCancelJoin{.union_id = nUnionID}); }

uint32_t UnionCreateAndJoinService::ReqUnionPosByID(int uid) { return Send(CmdReqGetUnionPos{.user = uid}); }

uint32_t UnionCreateAndJoinService::reqRevokeInvite(int userID) { return Send(CmdReqCancelInvite{.uin = userID}); }

// The same waiting time that ReqJoinUnion checks, but without an alert. The limit on the number of
// joins is not part of it, so false does not promise that a join request will be sent.
bool UnionCreateAndJoinService::IsUnionLimit(int unionID) const {
    const Ptr<DBUnionUserData> user = UnionUser();
    if (!user) return false;
    const Ptr<LeaveUnionInfo> left = user->leave_union_info.FindBy(&LeaveUnionInfo::union_id, unionID);
    return left && GetTimeStr(left->leave_time).has_value();
}

// Gives the text to show while the waiting time runs, and nothing once it is over, so callers use
// the result as the test as well.
std::optional<std::string> UnionCreateAndJoinService::GetTimeStr(uint32_t leaveTime) const {
    // Computed in signed 64 bits, because an unsigned difference would wrap to a huge value once
    // the time is over. With a waiting time of, say, 600 and a departure at 1000, the time 1600
    // leaves 0 and still blocks, while 1601 leaves -1 and is free.
    const int64_t remaining =
        static_cast<int64_t>(leaveTime) + kLeaveCooldown - static_cast<int64_t>(Login()->ServerTimeUInt32());
    if (remaining < 0) return std::nullopt;
    std::string text = LM::GetText("com@UnionJoinLimit");
    if (const size_t slot = text.find("{d}"); slot != std::string::npos) {
        // The 3 is the length of the placeholder. Only its first occurrence is replaced, and a
        // text without one is shown as it is.
        text.replace(slot, 3, TimeUtil::GetTimeString(remaining));
    }
    return text;
}

// ---- Finding alliances ----

uint32_t UnionCreateAndJoinService::ReqGetUnionList() {
    return Send(CmdReqGetUnionList{.server_id = Login()->BaseK(), .rank_id = kActivityRank});
}

uint32_t UnionCreateAndJoinService::ReqGetUnionSimpleInfo(const List<int>& pUnionIDList) {
    RequireInit();
    return Send(CmdReqGetUnionSimpleInfo{.union_id_list = pUnionIDList,
                                         .trans_id = SocketWrapper::GetInstance()->NextTransaction()});
}

uint32_t UnionCreateAndJoinService::ReqUnionComplexInfo(const List<int>& pUnionIDList) {
    RequireInit();
    return Send(CmdReqUnionComplexInfo{.union_id_list = pUnionIDList});
}

uint32_t UnionCreateAndJoinService::ReqSearchUnion(const std::string& key) {
    return Send(CmdReqSearchUnion{.key_word = key});
}

uint32_t UnionCreateAndJoinService::reqSearchUser(const std::string& keyword) {
    return Send(CmdReqSearchUser{.key_word = keyword});
}

uint32_t UnionCreateAndJoinService::reqCheckWordEnable(const std::string& strName, int nKind) {
    return Send(CmdReqCheckName{.type = nKind, .name = strName});
}

bool UnionCreateAndJoinService::getIsNameEnable(const std::string& strName, int nKind) const {
    // Each kind of name has its own dictionary, so the same word can be free as a tag and taken as
    // a name. An unknown kind gives false, and so does a name without an answer yet.
    const std::map<std::string, bool>* names = nKind == UserName    ? &_userNameDic
                                               : nKind == UnionNick ? &_allianceNickDic
                                               : nKind == UnionName ? &_allianceNameDic
                                                                    : nullptr;
    if (!names) return false;
    const auto name = names->find(strName);
    return name != names->end() && name->second;
}

void UnionCreateAndJoinService::resetNameDic() {
    _allianceNameDic.clear();
    _allianceNickDic.clear();
    _userNameDic.clear();
}

bool UnionCreateAndJoinService::ThisUnionIsFull(const UnionSimpleInfo& usi) const {
    const auto levels = UnionLevelConfProxy::GetInstance();
    const int k = Login()->BaseK();
    // The level is derived from the alliance's experience and the limit from that level on the
    // player's home server. Reaching the limit already counts as full: with a limit of 50, the
    // fiftieth member closes the alliance.
    return usi.union_member_num >= levels->GetUnionPopulationLimitByKAndLevel(k, levels->GetUnionLevel(usi.union_exp));
}

// Adds up one number to sort by: a bonus if the player could join now, a bonus for his own
// language, and the alliance's score. Because the parts are summed, the bonuses keep the groups
// apart only as long as they outweigh the differences in score. Joinable means that the player's
// score reaches the alliance's limit, open_flag is 0 and there is room.
uint64_t UnionCreateAndJoinService::SortKey(const UnionSimpleInfo& info) const {
    const bool joinable = static_cast<int64_t>(Login()->BaseInfo()->score) >= info.limit_score && info.open_flag == 0 &&
                          !ThisUnionIsFull(info);
    return (joinable ? kJoinableWeight : 0) + (info.word == CurrentLangID ? kOwnLanguageWeight : 0) + info.union_score;
}

int UnionCreateAndJoinService::SortUnionSimpleInfo(const Ptr<UnionSimpleInfo>& usInfo1,
                                                   const Ptr<UnionSimpleInfo>& usInfo2) const {
    const uint64_t key1 = SortKey(*usInfo1);
    const uint64_t key2 = SortKey(*usInfo2);
    // The higher key comes first: keys 5 and 9 give 1, which puts the second alliance ahead. The
    // keys are compared and not subtracted, since an unsigned difference cannot be negative.
    return key2 > key1 ? 1 : key2 < key1 ? -1 : 0;
}

List<Ptr<UnionSimpleInfo>> UnionCreateAndJoinService::GetCAJUVDataListByBeginIndex(int BIndex) const {
    List<Ptr<UnionSimpleInfo>> page;
    const int count = CreateAndJoinUnionViewUnionSimpleInfoList.Count();
    // The end is cut at the size of the list, so the last page may be short and a start beyond the
    // list gives an empty one. With 25 entries and a page size of, say, 10, a start of 20 gives 5.
    const int end = std::min(count, BIndex + kPageSize);
    for (int i = std::max(0, BIndex); i < end; ++i) page.Add(CreateAndJoinUnionViewUnionSimpleInfoList[i]);
    return page;
}

// ---- Wars and buildings ----

uint32_t UnionCreateAndJoinService::ReqGetUnionFightList(int nUnionID) {
    RequireInit();
    return Send(CmdReqGetUnionFightList{.union_id = nUnionID});
}

uint32_t UnionCreateAndJoinService::AddUnionFight(int nUnionID) {
    RequireInit();
    return Send(CmdAddUnionFight{.union_id = nUnionID});
}

// Looks only among the own alliance's wars and passes over entries of type 0. The tests run in
// this order so that the record is touched only once a login with an alliance is certain.
Ptr<FightInfo> UnionCreateAndJoinService::GetFightInfoByUnionID(int nUnionID) const {
    if (nUnionID == 0 || !LoginService::HasInstance() || !Login()->IsLogined() || !Login()->HasUnion()) return nullptr;
    return Login()->LoginInfo()->union_data->fight_list.Find(
        [&](const Ptr<FightInfo>& war) { return war->type != 0 && war->union_id == nUnionID; });
}

bool UnionCreateAndJoinService::IsEnemyUnion(int nUnionID) const {
    // Tested first, because 0 could also lie below the bound in the next line and would then count
    // as an enemy.
    if (nUnionID == 0) return false;
    if (nUnionID < ParamConfProxy::GetInstance()->GetParam<int>("npc_union_min_id")) return true;
    const Ptr<FightInfo> war = GetFightInfoByUnionID(nUnionID);
    // A war that is merely declared does not make the other alliance an enemy yet.
    return war && war->type == kAtWar;
}

void UnionCreateAndJoinService::UpdateUnionFightInfo(const Ptr<FightInfo>& pFightInfo, bool bDispatchEvent) {
    UpdateUnionFightInfo(List<Ptr<FightInfo>>{pFightInfo}, bDispatchEvent);
}

// Merges the received wars into the stored list by alliance id; wars that are not mentioned stay
// as they are. With a war against 7 stored, receiving 7 with type 0 and 9 with type 1 leaves only
// the war against 9.
void UnionCreateAndJoinService::UpdateUnionFightInfo(const List<Ptr<FightInfo>>& pFightInfoList, bool bDispatchEvent) {
    RequireInit();
    if (!LoginService::HasInstance() || !Login()->IsLogined() || !Login()->HasUnion()) return;
    List<Ptr<FightInfo>>& wars = Login()->LoginInfo()->union_data->fight_list;
    for (const Ptr<FightInfo>& war : pFightInfoList) {
        const int index = wars.FindIndex([&](const Ptr<FightInfo>& old) { return old->union_id == war->union_id; });
        if (war->type != 0) {
            if (index >= 0) {
                wars[index] = war;
            } else {
                wars.Add(war);
            }
        } else if (index >= 0) {
            wars.RemoveAt(index);
        }
    }
    // An entry whose time has run out no longer tells the true state, so the whole list is asked
    // for again and the change event is left out, even if the caller wanted it.
    const bool overdue = pFightInfoList.Any([](const Ptr<FightInfo>& war) {
        return war->type != 0 && UnionWarUpdateManager::GetPassTime(war) >= UnionWarUpdateManager::GetTotalTime(war);
    });
    if (overdue) {
        ReqGetUnionFightList(Login()->UnionID());
        return;
    }
    if (bDispatchEvent) DispatchEvent(ON_UNION_WAR_INFO_CHANGE);
}

// Plays at most one sound, for the first war in the new list that calls for one: a declared war
// that has begun, or a declaration not known before. A war first seen when already under way stays
// silent. UpdateUnionFightInfo changes the stored list in place, so the old list has to be set
// aside before that call.
void UnionCreateAndJoinService::UpdataUnionWarVoice(const List<Ptr<FightInfo>>& Oldfight_list,
                                                    const List<Ptr<FightInfo>>& Newfight_list) {
    for (const Ptr<FightInfo>& war : Newfight_list) {
        const Ptr<FightInfo> old = Oldfight_list.FindBy(&FightInfo::union_id, war->union_id);
        if (old && old->type == kDeclared && war->type == kAtWar) return PlayOnce(&SoundSlots::m_WarBeginSound);
        if (!old && war->type == kDeclared) return PlayOnce(&SoundSlots::m_BeDeclared_Voice);
    }
}

// Merges received buildings by place, not by id, since an upgrade keeps the place and changes the
// id. With bCheckNewBuilding the old and new records are also compared to find completed
// buildings; without it the list is only brought up to date.
void UnionCreateAndJoinService::UpdateExBuildingInfo(const List<Ptr<ExBuildingInfo>>& pExBuildingInfoList,
                                                     bool bCheckNewBuilding) {
    RequireInit();
    List<Ptr<ExBuildingInfo>>& buildings = Union()->union_build_list;
    bool completed = false;
    for (const Ptr<ExBuildingInfo>& received : pExBuildingInfoList) {
        const auto here = [&](const Ptr<ExBuildingInfo>& old) { return SamePlace(*old, *received); };
        // This comparison has to come before the list is changed below, as it needs the old
        // record.
        if (bCheckNewBuilding) {
            const bool standing =
                buildings.Any([&](const Ptr<ExBuildingInfo>& old) { return here(old) && old->status != 0; });
            if (standing) {
                // A higher id at the same place is taken as a higher level: 101 replaced by 102 is
                // an upgrade, while 102 received again is just a refresh.
                const bool upgraded = buildings.Any(
                    [&](const Ptr<ExBuildingInfo>& old) { return here(old) && old->bulid_id < received->bulid_id; });
                if (upgraded) {
                    completed = true;
                    const Ptr<SpaceBuildingVO> row =
                        SpaceBuildingConfProxy::GetInstance()->FindDataVO(received->bulid_id);
                    if (received->status == 1 && row && row->Type == kBaseType)
                        DispatchEvent(ON_UNION_BASE_LEVEL_UPDATE);
                }
            } else {
                completed = true;
            }
        }
        // A known building is replaced, or removed if it is gone; an unknown one is added unless
        // it is gone.
        const int index = buildings.FindIndex(here);
        if (index >= 0 && received->status == kBuildingGone) {
            buildings.RemoveAt(index);
        } else if (index >= 0) {
            buildings[index] = received;
        } else if (received->status != kBuildingGone) {
            buildings.Add(received);
        }
    }
    // Sent at most once however many buildings were completed, and after the whole list is merged.
    // The general update below follows every call, even one with an empty list.
    if (completed) DispatchEvent(ON_UNION_BUILD_COMPLETE);
    DispatchEvent(ON_UNION_BUILD_UPDATE);
}

// Handles only buildings whose table row has the event type; others, and ids without a row, are
// passed over. The match is by id here, not by place, so the received record replaces the old one
// wherever that stood, and it moves to the end of the list.
void UnionCreateAndJoinService::UpdateEventBuilding(const List<Ptr<ExBuildingInfo>>& build_list) {
    List<Ptr<ExBuildingInfo>>& buildings = Union()->union_build_list;
    for (const Ptr<ExBuildingInfo>& received : build_list) {
        const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(received->bulid_id);
        if (!row || row->Type != kEventBuildingType) continue;
        const int index =
            buildings.FindIndex([&](const Ptr<ExBuildingInfo>& old) { return old->bulid_id == received->bulid_id; });
        if (index >= 0) buildings.RemoveAt(index);
        buildings.Add(received);
    }
    DispatchEvent(ONEVENT_BUILDING_CHANGE);
}

// True if the player is on his home server in a system his alliance does not hold, although the
// alliance has a zone somewhere. Whatever is missing on the way, such as his position or the
// system's data, gives false.
bool UnionCreateAndJoinService::haveUnionZoneAndNotInIt() const {
    const auto login = Login();
    if (NodeProxy::K() != login->BaseK() || !login->HasUnion()) return false;
    const Ptr<Position> position = login->UserPosition();
    if (!position || !InfluenceService::HasInstance()) return false;
    const Ptr<MapSysInfo> galaxy = InfluenceService::GetInstance()->GetMapSysInfo(position->s);
    if (!galaxy || galaxy->union_id == login->UnionID()) return false;
    for (const Ptr<ExBuildingInfo>& building : login->LoginInfo()->union_data->union_build_list) {
        // A building that does not stand yet, or no more, gives no zone; another may.
        if (building->status == 0 || building->status == 5 || building->status == kBuildingGone) continue;
        const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(building->bulid_id);
        // One standing building with influence is enough; a building without a table row is passed
        // over.
        if (row && row->Influenc > 0) return true;
    }
    return false;
}

// ---- Starting ----

void UnionCreateAndJoinService::OnInitialize() {
    TService::OnInitialize();
    // The war manager may have been initialized already, and the test keeps that from happening
    // twice. The service's own flag is set last, when everything before it has succeeded.
    if (const auto wars = UnionWarUpdateManager::GetInstance(); wars && !wars->IsInit()) wars->Initialize();
    m_IsInit = true;
}

} // namespace zen
