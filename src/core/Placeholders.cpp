/*
 * Fills a template in three steps: mark which numbers occur, ask for their values in rising order,
 * then copy the text with the values put in.
 */
#include "core/Placeholders.h"

#include <array>

namespace zen {
namespace {

constexpr int kPlaceholders = 10;
constexpr size_t kLength = 3;

/// The number of the placeholder that the text begins with, or -1.
int LeadingPlaceholder(std::string_view text) {
    if (text.size() < kLength || text[0] != '#' || text[2] != '#' || text[1] < '0' || text[1] > '9') return -1;
    return text[1] - '0';
}

} // namespace

std::string FillPlaceholders(std::string_view text, const std::function<std::optional<std::string>(int)>& valueOf) {
    std::array<bool, kPlaceholders> present{};
    // Moves by one character, so "#1#2#" marks both 1 and 2, although the fill below uses up "#1#"
    // and leaves "2#".
    for (size_t at = 0; at < text.size(); ++at) {
        if (const int number = LeadingPlaceholder(text.substr(at)); number >= 0) present[number] = true;
    }
    std::array<std::optional<std::string>, kPlaceholders> values;
    for (int number = 0; number < kPlaceholders; ++number) {
        if (!present[number]) continue;
        values[number] = valueOf(number);
        // The higher numbers keep empty values, which is how the fill knows to leave them as
        // written.
        if (!values[number]) break;
    }
    std::string filled;
    while (!text.empty()) {
        const int number = LeadingPlaceholder(text);
        if (number >= 0 && values[number]) {
            filled += *values[number];
            text.remove_prefix(kLength);
        } else {
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

} // namespace zen
