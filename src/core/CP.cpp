/*
 * Builds the checkpoint report and sends it through the socket. Record lets a tap through only
 * when there is a connection, a login and a low enough level, then hands it to sendInfoToServer,
 * which applies none of these limits itself.
 */
#include "core/CP.h"

#include "core/DeviceInfo.h"
#include "core/ResourceUtil.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "platform/PlatformConfig.h"

namespace zen {
namespace {

constexpr int kLastReportedLevel = 3;

// Null until a source is set; the fleet power is then reported as 0.
std::atomic<int64_t (*)()> g_FleetPower = nullptr;

bool IsLoggedIn() { return LoginService::HasInstance() && LoginService::GetInstance()->IsLogined(); }

std::string ReportText(std::string_view uiPath, std::string_view param1, std::string_view param2) {
    using enum ResourceEnum;
    const Ptr<LoginService> login = LoginService::GetInstance();
    // Loaded once, so the pointer tested is the one called, even if another thread sets a new
    // source between.
    const auto power = g_FleetPower.load();
    const int64_t fleetPower = power ? power() : 0;
    // The report names no fields, so their order is the format. An empty value still keeps its
    // place between the bars.
    const List<Value> values{
        login->ServerTimeInt32(),
        login->UID(),
        ResourceUtil::GetValue(Cash),
        login->UnionID(),
        uiPath,
        DeviceInfo::Name(),
        DeviceInfo::OperatingSystem(),
        PlatformConfig::GetInstance()->ChannelID(),
        param1,
        param2,
        ResourceUtil::GetValue(Energy),
        ResourceUtil::GetValue(Mineral),
        ResourceUtil::GetValue(Crystal),
        ResourceUtil::GetValue(Alloy),
        login->BaseInfo()->score,
        fleetPower,
    };
    return Join(values.Map(&Value::ToString), "|");
}

} // namespace

void CP::Record(const Ref<Node>& obj, std::string_view param1, std::string_view param2) {
    Record(obj->Path(), param1, param2);
}

void CP::Record(std::string_view uiPath, std::string_view param1, std::string_view param2) {
    // The login test comes before the level is read from BaseInfo below.
    if (!SocketWrapper::HasInstance() || !SocketWrapper::GetInstance()->IsConnected() || !IsLoggedIn()) return;
    if (LoginService::GetInstance()->BaseInfo()->level <= kLastReportedLevel) sendInfoToServer(uiPath, param1, param2);
}

void CP::SetFleetPowerSource(int64_t (*power)()) { g_FleetPower = power; }

void CP::sendInfoToServer(std::string_view uiPath, std::string_view param1, std::string_view param2) {
    // Without a login the report is still sent, but with empty info, since ReportText reads the
    // player's data.
    const std::string info = IsLoggedIn() ? ReportText(uiPath, param1, param2) : "";
    SocketWrapper::GetInstance()->SendData(MakeEnvelope(CmdReqReportTime{.type = "checkpoint", .info = info}));
}

} // namespace zen
