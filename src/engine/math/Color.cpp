/*
 * Turns text into colours and back. `Parse` takes off an opacity after a slash, then reads hex
 * digits after a `#` or looks up a name, in lower case as `Define` stores it; it gives nullopt
 * when any part cannot be read.
 */
#include "engine/math/Color.h"

#include "base/Numbers.h"
#include "base/OrderedMap.h"
#include "base/Strings.h"

#include <charconv>

namespace zen {
namespace {

// Built on first use, so it is ready even for a `Define` that runs during static initialisation.
OrderedMap<std::string, Color>& Names() {
    static OrderedMap<std::string, Color> names{
        {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()},   {"red", {1, 0, 0}},
        {"green", {0, 1, 0}},      {"blue", {0, 0, 1}},       {"yellow", {1, 1, 0}},       {"cyan", {0, 1, 1}},
        {"magenta", {1, 0, 1}},    {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}}};
    return names;
}

// Three or four digits stand for doubled ones: `f80` gives 255, 8 * 0x11 = 136 and 0, with alpha
// left at 255.
std::optional<Color> ParseHex(std::string_view digits) {
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    unsigned channels[] = {0, 0, 0, 255};
    for (unsigned* channel = channels; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        const char* end = digits.data() + width;
        // Parsing stops at the first character that is not a hex digit, short of `end`.
        if (std::from_chars(digits.data(), end, *channel, 16).ptr != end) return std::nullopt;
        if (width == 1) *channel *= 0x11;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (const size_t slash = text.find('/'); slash != text.npos) {
        const auto color = Parse(text.substr(0, slash));
        const auto opacity = ParseFloat(text.substr(slash + 1));
        // The opacity scales any alpha the colour already has.
        return color && opacity ? std::optional(color->WithAlpha(color->a * *opacity)) : std::nullopt;
    }
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const Color* named = Names().Find(ToLower(text));
    return named ? std::optional(*named) : std::nullopt;
}

void Color::Define(std::string_view name, const Color& color) { Names().Set(ToLower(name), color); }

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace zen
