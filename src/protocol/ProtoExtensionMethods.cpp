#include "protocol/ProtoExtensionMethods.h"

#include "base/Error.h"
#include "base/Strings.h"

namespace zen {
namespace {

// Values of ArmyShowInfo::status and ::type.
constexpr int kStatusMarching = 1;
constexpr int kStatusHalted = 2;
constexpr int kStatusStationed = 5;
constexpr int kStatusInTransit = 8;
constexpr int kStatusFrozen = 10;
constexpr int kActionReinforce = 4;

/// Zero and negative zero are the same place, so they must give the same key.
std::string CoordinateText(float value) { return FormatShortest(value == 0 ? 0.0f : value); }

int WholeNumber(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) Fail("A position holds \"{}\" in place of a whole number", text);
    return *number;
}

bool IsReinforcing(const ArmyShowInfo& fleet) {
    return fleet.status == kStatusStationed && fleet.type == kActionReinforce;
}

} // namespace

std::string GetString(const Position& position) {
    return fmt::format("{0}_{1}_{2}_{3}", position.k, position.s, CoordinateText(position.x),
                       CoordinateText(position.y));
}

std::string GetString(const Ptr<Position>& position) { return position ? GetString(*position) : "null"; }

Ptr<Position> GetPosition(std::string_view text) {
    const auto parts = Split(text, '_');
    if (parts.Count() != 4) {
        return New<Position>();
    }
    return Share(Position{
        .k = WholeNumber(parts[0]),
        .s = WholeNumber(parts[1]),
        .x = static_cast<float>(WholeNumber(parts[2])),
        .y = static_cast<float>(WholeNumber(parts[3])),
    });
}

bool Invalidate(const Position& position) { return position.k == 0 || position.s == 0; }

bool Invalidate(const Ptr<Position>& position) { return !position || Invalidate(*position); }

bool Invalidate(const Ptr<ChatPosition>& position) { return !position || position->k == 0 || position->s == 0; }

bool IsEquals(const Position& a, const Position& b) { return a.k == b.k && a.s == b.s && a.x == b.x && a.y == b.y; }

bool IsEquals(const Ptr<Position>& a, const Ptr<Position>& b) { return IsEquals(*a, *b); }

int GetStatus(const ArmyShowInfo& fleet) {
    using namespace FleetDisplayState;
    switch (fleet.status) {
    case kStatusFrozen: return kFrozen;
    case kStatusStationed: return IsReinforcing(fleet) ? kReinforcing : kStationed;
    case kStatusHalted: return fleet.end_time != 0 ? kHaltedWithTimer : kHalted;
    case kStatusMarching:
    case kStatusInTransit: return fleet.from->s == fleet.target->s ? kMovingInGalaxy : kMovingBetweenGalaxies;
    default: return fleet.status;
    }
}

int GetStatus(const Ptr<ArmyShowInfo>& fleet) { return GetStatus(*fleet); }

bool IsOperational(const ArmyShowInfo& fleet) {
    using namespace FleetDisplayState;
    switch (GetStatus(fleet)) {
    case kHalted:
    case kHaltedWithTimer:
    case kAtHome:
    case kMovingInGalaxy:
    case kMovingBetweenGalaxies: return true;
    default: return IsReinforcing(fleet);
    }
}

bool IsOperational(const Ptr<ArmyShowInfo>& fleet) { return IsOperational(*fleet); }

} // namespace zen
