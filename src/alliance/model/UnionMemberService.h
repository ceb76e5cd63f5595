#pragma once

#include "core/TService.h"

namespace zen {

/// The members of the player's own alliance, as the alliance record of the login reply holds them: the player's own
/// record, the member order (authority first, then power), and the requests that change a member's rank or banish them.
/// The server answers both with a member change, which the alliance service applies.
class UnionMemberService : public TService<UnionMemberService> {
public:
    static constexpr Event<Ptr<DBUnionUser>> ON_AUTHORITY_CHANGR = "ON_AUTHORITY_CHANGR"; ///< The new record.

    /// The leader's rank, and the deputy's.
    static constexpr int BossRank = 4;
    static constexpr int SecondaryBossRank = 3;
    /// From these ranks on, a member may change ranks below their own, and banish such members.
    static constexpr int kChangeRankFrom = 2;
    static constexpr int kBanishFrom = 3;

    /// An empty record, not kept, when there is no login reply.
    Ptr<DBUnionUserData> MyUnionUserData() const;
    /// An empty record of rank 0, not kept, when the player is missing from the member list.
    Ptr<DBUnionUser> MyUnionUser() const;
    /// The stored member list, put in the member order.
    List<Ptr<DBUnionUser>> GetUnionUserList();
    /// Those of the ids that are members, in the member order.
    List<Ptr<DBUnionUser>> GetUnionUserListByID(const List<int>& ids);
    Ptr<DBUnionUser> GetUnionUserByID(int uid);
    uint32_t ChengeAuthority(const Ptr<DBUnionUser>& member, int level);
    uint32_t ChengeAuthority(int uid, int level);
    uint32_t BanishMember(const Ptr<DBUnionUser>& member, const std::string& reason);
    uint32_t BanishMember(int uid, const std::string& reason);
    /// Tells the player of a member's new rank.
    void OnAuthorityChange(const Ptr<DBUnionUser>& member);
    /// Below 0 when a belongs before b.
    static int SortDBUnionUser(const Ptr<DBUnionUser>& a, const Ptr<DBUnionUser>& b);
    /// Sorts in the member order.
    static void SortMembers(List<Ptr<DBUnionUser>>& members);

    /// The name of a rank, and its icon.
    static std::string RankName(int level);
    static std::string RankIcon(int level) { return fmt::format("icon/alliance/allianceLevel/{}", level); }
};

} // namespace zen
