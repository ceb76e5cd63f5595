#pragma once

#include <string>

namespace zen {

/// A short text shown over the game for a moment, such as the news that a change went through. The interface sets
/// how it is shown; until then nothing is.
class ShortHint {
public:
    static void Show(std::string text);
    static void SetShower(void (*show)(std::string text));
};

} // namespace zen
