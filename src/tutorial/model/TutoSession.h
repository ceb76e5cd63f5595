#pragma once

#include "core/TEventDispatcher.h"

namespace zen {

class ATuto;

/// What other features ask of the tutorial without going through a script: whether the first lessons are behind the
/// player, the two flags that let the galaxy map show the stations and the pirate fleets of the first lesson, and the
/// analytics report of a tap made during a lesson.
class TutoSession : public TEventDispatcher<TutoSession> {
public:
    static constexpr Event<bool> GALAXY_ARMY_FLAG_CHANGE = "GALAXY_ARMY_FLAG_CHANGE"; ///< the new flag
    static constexpr Event<bool> GALAXY_CITY_FLAG_CHANGE = "GALAXY_CITY_FLAG_CHANGE"; ///< the new flag

    /// The first lessons are done, or were never needed: no tutorial in this build, lesson 1 or 101 recorded, or a
    /// fleet.
    static bool IsFinishTuto();

    /// Reads true once the first lessons are done, whatever was written; a write that changes it raises its event.
    bool setGalaxyArmyFlag() const { return IsFinishTuto() || _setGalaxyArmyFlag; }
    void SetsetGalaxyArmyFlag(bool value);
    bool setGalaxyCityFlag() const { return IsFinishTuto() || _setGalaxyCityFlag; }
    void SetsetGalaxyCityFlag(bool value);

    /// A tap of one of the four side lessons that report their own events; other lessons report nothing here.
    void CustomAnalytics(const std::string& ClickWhat, int tutoid);
    /// A tap made while the lesson of the current main mission runs.
    void CustomAnalytics(const std::string& ClickWhat);

    /// The script of a lesson, when its object stands in the scene.
    static Ref<ATuto> RunningScript(int tutoID);

protected:
    void OnInitialize() override;

private:
    bool _setGalaxyArmyFlag = false;
    bool _setGalaxyCityFlag = false;
};

} // namespace zen
