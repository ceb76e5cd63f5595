/*
 * Scales six ship figures onto logarithmic radar axes, each with its own base, and formats figures
 * for display.
 */
#include "fleet/views/ShipFigures.h"

#include "core/LM.h"

namespace zen::ShipFigures {
namespace {

// A base to the sixth power is the figure that fills its axis: 4.9324^6 is about 14,400.
constexpr float kDamageBase = 4.9324f;
constexpr float kArmourBase = 2.6043f;
constexpr float kEvasionBase = 1.9129f;
constexpr float kShieldBase = 5.4074f;
constexpr float kHitRateBase = 2.8125f;
constexpr float kHullBase = 5.4074f;
constexpr double kAxisSteps = 6;

} // namespace

float RadarValue(double figure, float base) {
    // Zero and negative figures have no usable logarithm; those between 0 and 1 give a negative
    // one, which the clamp lifts to 0.
    if (figure <= 0) return 0;
    const double value = std::log(figure) / std::log(double{base}) / kAxisSteps;
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

List<float> Radar(const RadarFigures& figures) {
    return {RadarValue(figures.damage, kDamageBase),   RadarValue(figures.armour, kArmourBase),
            RadarValue(figures.evasion, kEvasionBase), RadarValue(figures.shield, kShieldBase),
            RadarValue(figures.hitRate, kHitRateBase), RadarValue(figures.hull, kHullBase)};
}

std::string N0(double value) { return LM::GetFormat(value, 0); }

} // namespace zen::ShipFigures
