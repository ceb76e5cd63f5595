/*
 * Turns the command's parameter into a page address with its query string and has the device open
 * it.
 */
#include "login/HandleForgetPasswordCommand.h"

#include "base/Strings.h"
#include "core/DeviceInfo.h"
#include "core/LM.h"
#include "engine/device/Device.h"
#include "net/BuildHosts.h"
#include "platform/PseudoUniqueIDUtil.h"

namespace zen {

void HandleForgetPasswordCommand::Excute(const Value& pParam) {
    // The type test comes first, so an empty or non-bool parameter simply means that the account
    // is not lost.
    Device::OpenUrl(PageAddress(pParam.Is<bool>() && pParam.As<bool>()));
}

std::string HandleForgetPasswordCommand::PageAddress(bool isAccountLost) {
    // Base64 text may hold '+', '/' and '=', which have meanings of their own in a query string,
    // hence the percent-encoding on top.
    const auto field = [](std::string_view value) { return PercentEncode(ToBase64(value)); };
    return fmt::format("{}user_info/index.html?l={}&dui={}&pui={}&lost={}", BuildHosts::kWebSite,
                       PercentEncode(LM::CurrentLangName()), field(DeviceInfo::PublicIdentifier()),
                       field(PseudoUniqueIDUtil::GetPseudoUID()), isAccountLost ? "True" : "False");
}

} // namespace zen
