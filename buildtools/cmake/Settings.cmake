# Settings that a build may give other values than the ones a development build uses.
set(ZEN_LOG_ACCESS_CODE 12221222 CACHE STRING "The presses (1 and 2) on the settings screen that switch the diagnostic log")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/hud/BuildSettings.h CONTENT [[
#pragma once

namespace zen::BuildSettings {
inline constexpr const char* kLogAccessCode = "@ZEN_LOG_ACCESS_CODE@";
}
]] @ONLY)
