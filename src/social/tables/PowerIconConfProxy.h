#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A power level and its badge.
struct PowerIconVO : TDataVO {
    /// The lowest power of the level.
    int64_t PowerMin = 0;
    /// Where the next level begins.
    int64_t PowerMax = 0;
    int ResID = 0;

    std::string Icon() const { return "icon/powerIcon/" + std::to_string(ResID); }
};

class PowerIconConfProxy : public TConfProxy<PowerIconConfProxy, PowerIconVO> {
public:
    PowerIconConfProxy() : TConfProxy({"power_c", "Power_Tab", "Power", ConfBundle::kPerServer}) {}

    /// The level of a power; the first level when none fits.
    Ptr<PowerIconVO> GetDataVOByValue(int64_t power);
    /// The same bits, as a summary or a chat line carries them.
    Ptr<PowerIconVO> GetDataVOByValue(uint64_t power) { return GetDataVOByValue(static_cast<int64_t>(power)); }

private:
    Ptr<PowerIconVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
