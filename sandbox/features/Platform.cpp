// What the game tells the server of the device and of the player's answers to its questions.

#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

/// The address that push messages would go to. The sandbox sends none, so it only keeps it.
void UpdateDeviceID(const CmdReqUpdateDeviceID& req, CmdRspUpdateDeviceID& rsp, Player& player) {
    player.Base().device_id = req.new_device_id;
    rsp.new_device_id = req.new_device_id;
}

/// 1 will rate, 0 ask again later, -1 declined.
void ChangeRateStatus(const CmdReqChangeRateStatus& req, CmdRspChangeRateStatus& rsp, Player& player) {
    Require(req.rate_status >= -1 && req.rate_status <= 1);
    player.Base().rate_status = req.rate_status;
    rsp.rate_status = req.rate_status;
}

} // namespace

void AddPlatform(Rulebook& rules) {
    rules.On(UpdateDeviceID);
    rules.On(ChangeRateStatus);
}

} // namespace zen::sandbox
