#include "platform/PlatformConfig.h"

#include "base/Strings.h"
#include "core/DeviceInfo.h"

namespace zen {

std::string PlatformConfig::ChannelTypeName() const {
    constexpr std::array kNames = {"NONE", "ABROAD", "CHINA", "GAMEROOM"};
    return kNames.at(ChannelID());
}

std::string PlatformConfig::ChannelName() const {
    return ChannelTypeName() + '_' + ToUpper(DeviceInfo::PlatformName());
}

void PlatformConfig::OnInitialize() {
    TMonoInstance::OnInitialize();
    m_IsInit = true;
}

} // namespace zen
