#pragma once

#include "core/DeviceInfo.h"

namespace zen {

/// The second device id, which travels with account requests. Random, and the same for the life of the profile.
class PseudoUniqueIDUtil {
public:
    static std::string GetPseudoUID() { return DeviceInfo::StoredIdentifier("pseudo id"); }
};

/// The id that the system gives this installation. A desktop has none, so it too is random and kept with the profile.
class AndroidIDUtil {
public:
    static std::string GetAndroidID() { return DeviceInfo::StoredIdentifier("android_id"); }
};

} // namespace zen
