#pragma once

#include "base/List.h"

#include <string>

namespace zen {

class ShipDesignVO;

/// The six axes of a design's radar chart and how its figures read, as the dock and the fleet editor show them.
namespace ShipFigures {

/// Where a figure sits on an axis whose rim is base^6: 0 for a figure of 1 or less.
float RadarValue(double figure, float base);

/// Damage, armour, evasion, shield, hit rate and hull points, each already with its own offset.
struct RadarFigures {
    double damage = 0;
    double armour = 0;
    double evasion = 0;
    double shield = 0;
    double hitRate = 0;
    double hull = 0;
};
List<float> Radar(const RadarFigures& figures);

/// A figure with its thousands grouped, no decimals.
std::string N0(double value);

} // namespace ShipFigures
} // namespace zen
