/*
 * Turns positions into text keys for map cells and reads such keys back by splitting them at the
 * underscores.
 */
#include "map/model/PositionUtil.h"

#include "base/Strings.h"
#include "protocol/ProtoExtensionMethods.h"

#include <fmt/format.h>

namespace zen {
namespace {

std::string Coordinates(const Position& p) { return fmt::format("{}_{}_{:.7g}_{:.7g}", p.k, p.s, p.x, p.y); }

/// The part of a key, or nothing when the key is shorter.
std::string PartOf(const List<std::string>& parts, int index) { return parts.GetOr(index, {}); }

} // namespace

std::string PositionUtil::getStr(const Ptr<Position>& position) { return position ? Coordinates(*position) : "null"; }

std::string PositionUtil::getStrForFightArea(const Ptr<Position>& position) {
    return position ? Coordinates(*position) + "_f" : "null";
}

// Parts 2 and 3 are x and y, so "3_5859_12.5_-40" gives (12.5, 0, -40). Missing parts count as 0,
// and the "_f" of a fight area is a fifth part that is not read.
Vec3 PositionUtil::getVec(std::string_view key) {
    const List<std::string> parts = Split(key, '_');
    return {ParseFloat(PartOf(parts, 2)).value_or(0), 0, ParseFloat(PartOf(parts, 3)).value_or(0)};
}

Ptr<Position> PositionUtil::getPos(std::string_view key) {
    const List<std::string> parts = Split(key, '_');
    const auto whole = [&](int index) { return ParseInt(PartOf(parts, index)).value_or(0); };
    return New<Position>(
        Position{.k = whole(0), .s = whole(1), .x = static_cast<float>(whole(2)), .y = static_cast<float>(whole(3))});
}

// Two absent positions do not count as the same.
bool PositionUtil::isTheSame(const Ptr<Position>& a, const Ptr<Position>& b) { return a && b && IsEquals(*a, *b); }

} // namespace zen
