#pragma once

#include "core/TMonoInstance.h"

namespace zen {

enum class ChannelType { NONE, ABROAD, CHINA, GAMEROOM };

/// What ties this build to its distribution channel.
class PlatformConfig : public TMonoInstance<PlatformConfig> {
public:
    zen::ChannelType ChannelType = zen::ChannelType::ABROAD;

    /// The payment platform, as the game server numbers them.
    static constexpr int Platform() { return 11; }
    int ChannelID() const { return static_cast<int>(ChannelType); }
    /// "ABROAD"
    std::string ChannelTypeName() const;
    /// "ABROAD_ANDROID"
    std::string ChannelName() const;

protected:
    void OnInitialize() override;
};

} // namespace zen
