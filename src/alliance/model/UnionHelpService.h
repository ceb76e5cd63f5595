#pragma once

#include "core/TService.h"

namespace zen {

/// The alliance's open requests for help on timed jobs, kept in the alliance record of the login reply, and the two
/// requests: asking for help on one of the player's jobs, and helping others.
///
/// A request is helpable by the player when it is someone else's, the player has not helped it yet, and it is not full.
class UnionHelpService : public TService<UnionHelpService> {
public:
    static constexpr Event<> ON_HELP_LIST_CHANGE = "ON_HELP_LIST_CHANGE";
    static constexpr Event<Ptr<UnionHelpInfo>> ON_HELP_OTHER = "ON_HELP_OTHER"; ///< The request the player helped.
    static constexpr Event<Ptr<UnionHelpInfo>> ON_OTHER_HELP = "ON_OTHER_HELP"; ///< The player's request.
    static constexpr Event<> ON_I_SEND_HELP_REQUIRE = "ON_I_SEND_HELP_REQUIRE";

    enum Kind { Build = 1, Research = 2, Upgrade = 3, Demolish = 4, RepairFleets = 5, RepairDefences = 6 };

    uint32_t ReqUnionNeedSpeed(int nType, int nID);
    /// 0, with an error, for an empty list.
    uint32_t ReqHelpAlliance(const List<Ptr<CSUnionSpeedInfo>>& list);
    int NeedHelpNumWithoutSelf() const;
    /// The requests that the player can help, in list order, ready to send.
    List<Ptr<CSUnionSpeedInfo>> HelpableRequests() const;
    void RemoveRecord(const Ptr<UnionHelpInfo>& record);
    static bool IsHelpable(const UnionHelpInfo& record, int uid);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnListChanged(const Ptr<CsInfo>& pCsInfo);
    void OnAsked(const Ptr<CsInfo>& pCsInfo);
};

} // namespace zen
