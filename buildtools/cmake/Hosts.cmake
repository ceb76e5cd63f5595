# The servers that a build talks to unless it is told otherwise. The base addresses end with "/".
set(ZEN_GAME_HOST 127.0.0.1 CACHE STRING "The default game server")
set(ZEN_CHAT_HOST 127.0.0.1 CACHE STRING "The default chat server")
set(ZEN_CONTENT_URL http://127.0.0.1:8080/zentarion/ CACHE STRING "The first content server")
set(ZEN_CONTENT_MIRROR_URL http://127.0.0.1:8081/zentarion/ CACHE STRING "The second content server")
set(ZEN_CONTENT_FAIL_SAFE_URL http://127.0.0.1:8082/zentarion/ CACHE STRING "The content server of last resort")
set(ZEN_WEB_SITE_URL http://127.0.0.1:8080/site/ CACHE STRING "The game's web site")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/net/BuildHosts.h CONTENT [[
#pragma once

namespace zen::BuildHosts {
inline constexpr const char* kGame = "@ZEN_GAME_HOST@";
inline constexpr const char* kChat = "@ZEN_CHAT_HOST@";
inline constexpr const char* CDN_AWS = "@ZEN_CONTENT_URL@";
inline constexpr const char* CDN_ALICLOUD = "@ZEN_CONTENT_MIRROR_URL@";
inline constexpr const char* CDN_FAIL_SAFE = "@ZEN_CONTENT_FAIL_SAFE_URL@";
inline constexpr const char* kWebSite = "@ZEN_WEB_SITE_URL@";
}
]] @ONLY)
