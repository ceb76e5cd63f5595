#pragma once

#include <string_view>

namespace zen {

/// A server that was chosen by ping, as the preferences keep it: the host, and the day of the year of the choice.
struct StoredChoice {
    std::string_view hostKey;
    std::string_view dayKey;

    /// Whether to ping again: there is no host, or the day is more than two away from today.
    bool IsStale() const;

    /// Keeps the host, chosen today.
    void Store(std::string_view host) const;

    /// Makes the next attempt choose again.
    void Forget() const;
};

inline constexpr StoredChoice kGameServerChoice{"IP", "LAST_PING_IP_DAY"};
inline constexpr StoredChoice kChatServerChoice{"CHAT_IP", "LAST_PING_CHAT_DAY"};
inline constexpr StoredChoice kContentServerChoice{"CDN", "LAST_PING_CDN_DAY"};

} // namespace zen
