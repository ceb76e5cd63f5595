/*
 * Works on the member list that sits in the alliance record of the login reply, without keeping a
 * copy of its own. Reads go through StoredMembers and yield an empty list or null when there is no
 * such record. The full list is sorted in place, so reading it reorders the stored list, while a
 * lookup by ids sorts only its own result. Rank changes and banishing are only sent; the stored
 * records stay as they are until they are updated from outside.
 */
#include "alliance/model/UnionMemberService.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "base/Log.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"

namespace zen {
namespace {

// A score must stay below this weight for rank to decide first. Rank 4 with score 5 gives
// 40,000,000,005 and beats rank 3 with score 9,999,999,999, which gives 39,999,999,999.
constexpr uint64_t kLevelWeight = 10'000'000'000ULL;

uint64_t Key(const DBUnionUser& member) {
    return static_cast<uint64_t>(static_cast<int64_t>(member.user_level) * static_cast<int64_t>(kLevelWeight)) +
           member.score;
}

// Points into the login record itself, so sorting through it changes the stored order. Fetch it
// anew for each use, as the record can be replaced.
List<Ptr<DBUnionUser>>* StoredMembers() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->union_data) return nullptr;
    return &login->LoginInfo()->union_data->user_list;
}

} // namespace

// It only sends: no message of the server is its own to read.
const HeardBy<UnionMemberService> kUnionMemberServiceHears;

std::string UnionMemberService::RankName(int level) { return LM::GetText(fmt::format("com@UnionRank{}", level)); }

Ptr<DBUnionUserData> UnionMemberService::MyUnionUserData() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home() || !login->Home()->union_user_info) {
        Log::Error("no alliance record of the player");
        return New<DBUnionUserData>();
    }
    return login->Home()->union_user_info;
}

Ptr<DBUnionUser> UnionMemberService::MyUnionUser() const {
    RequireInit();
    // The lookup is not declared const but changes nothing, hence the cast.
    if (const Ptr<DBUnionUser> own =
            const_cast<UnionMemberService*>(this)->GetUnionUserByID(LoginService::GetInstance()->UID())) {
        return own;
    }
    Log::Error("union_data.user_list中不存在自己的信息!");
    return New<DBUnionUser>();
}

int UnionMemberService::SortDBUnionUser(const Ptr<DBUnionUser>& a, const Ptr<DBUnionUser>& b) {
    const uint64_t keyA = Key(*a);
    const uint64_t keyB = Key(*b);
    // The keys are compared, not subtracted, because an unsigned 64-bit difference has no sign and
    // does not fit an int. The larger key comes first.
    return keyB > keyA ? 1 : keyB < keyA ? -1 : 0;
}

void UnionMemberService::SortMembers(List<Ptr<DBUnionUser>>& members) {
    members.Sort([](const Ptr<DBUnionUser>& a, const Ptr<DBUnionUser>& b) { return SortDBUnionUser(a, b) < 0; });
}

List<Ptr<DBUnionUser>> UnionMemberService::GetUnionUserList() {
    RequireInit();
    List<Ptr<DBUnionUser>>* members = StoredMembers();
    if (!members) return {};
    SortMembers(*members);
    return *members;
}

List<Ptr<DBUnionUser>> UnionMemberService::GetUnionUserListByID(const List<int>& ids) {
    RequireInit();
    const List<Ptr<DBUnionUser>>* members = StoredMembers();
    if (!members) return {};
    List<Ptr<DBUnionUser>> found = members->Where([&](const Ptr<DBUnionUser>& m) { return ids.Contains(m->user_id); });
    SortMembers(found);
    return found;
}

Ptr<DBUnionUser> UnionMemberService::GetUnionUserByID(int uid) {
    RequireInit();
    const List<Ptr<DBUnionUser>>* members = StoredMembers();
    return members ? members->FindBy(&DBUnionUser::user_id, uid) : nullptr;
}

uint32_t UnionMemberService::ChengeAuthority(const Ptr<DBUnionUser>& member, int level) {
    return ChengeAuthority(member->user_id, level);
}

uint32_t UnionMemberService::ChengeAuthority(int uid, int level) {
    RequireInit();
    return Send(CmdReqUnionChangeLevel{.user = uid, .level = level});
}

uint32_t UnionMemberService::BanishMember(const Ptr<DBUnionUser>& member, const std::string& reason) {
    return BanishMember(member->user_id, reason);
}

uint32_t UnionMemberService::BanishMember(int uid, const std::string& reason) {
    RequireInit();
    return Send(CmdReqKickMember{.kick_user = uid, .reason = reason});
}

// The record must already hold the new rank, since both the text and the icon are built from it.
void UnionMemberService::OnAuthorityChange(const Ptr<DBUnionUser>& member) {
    RequireInit();
    const Ptr<UserSimpleInfo> summary =
        UnionCreateAndJoinService::GetInstance()->GetUserSimpleInfoByID(member->user_id);
    GameHint::Show(LM::GetText("com@AllianceAuthorityChange", summary->name, RankName(member->user_level)),
                   TResources::LoadSprite(RankIcon(member->user_level), "png"), true);
    DispatchEvent(ON_AUTHORITY_CHANGR, member);
}

} // namespace zen
