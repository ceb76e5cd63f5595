#pragma once

#include "core/TService.h"

namespace zen {

/// The player's standing with the safe galaxies that some servers have: a ticket to jump into one, which is good for
/// a limited time, and a count that is shown as a buff.
class ProtectZoneBuffService : public TService<ProtectZoneBuffService> {
public:
    static constexpr Event<> PROTECT_ZONE_BUFF_CHANGE = "PROTECT_ZONE_BUFF_CHANGE";

    bool CanJumpToProtectZone() { return JumpTimeLeft() > 0; }

    /// For how many more seconds the ticket is good; 0 without one.
    int64_t JumpTimeLeft();

    /// Whether the station is in such a galaxy.
    bool IsInProtectZone() const;

    /// 0 unless the station is in one or may jump there.
    int ProtectZoneBuffNum();

    /// For after a move to another server.
    void ChangeServerSetTickit() { DispatchEvent(PROTECT_ZONE_BUFF_CHANGE); }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;

private:
    void OnProtectInfo(const CmdRspNoticeProtectInfo& notice);
    void ReadJumpWindow();

    /// How long a ticket is good for, in seconds.
    int dtime = 0;
};

} // namespace zen
