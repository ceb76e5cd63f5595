#pragma once

namespace zen {

/// The number by which the server tells this build's line of versions from those of other stores.
class GetVersionPlatform {
public:
    static constexpr int WIN = 0;
    static constexpr int ANDROID_GOOGLE = 1;
    static constexpr int ANDROID_CHINA = 2;
    static constexpr int IOS_APPLE = 3;
    static constexpr int GAMEROOM = 4;

    static constexpr int GetPlatform() { return ANDROID_GOOGLE; }
};

} // namespace zen
