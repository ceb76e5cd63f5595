#pragma once

#include <string_view>
#include <vector>

namespace zen {

/// For each character, whether a line may end after it: the Unicode rules, with Thai parted into words by dictionary
/// and Korean words kept whole.
std::vector<bool> FindLineBreaks(std::u32string_view text);

} // namespace zen
