#pragma once

#include "tutorial/scene/ATuto.h"

namespace zen {

/// The end of the new-player tutorial: once the player is past the first level and has claimed the missions that the
/// parameter "end_noob_mission" lists, it keeps the prompt up that moves the station out of the tutorial galaxy. The
/// move records this lesson; a station that is already outside records it at once. It keeps no mission binding and
/// none of the shared gates.
class Tuto13 : public ATuto {
public:
    static void Describe(Type<Tuto13>& type);

    Tuto13();

    void onStatusChange() override;
    void checkStepStart() override;
    void checkTutoFinish() override;
    /// Every listed mission has had its reward claimed; true for an empty list, false before the missions are known.
    bool haveFinishiPreMission() const;
    void closeThisTuto() { onTutoFinish(); }

    std::string step1Path = "TutoTransAlert(Clone)";
    List<int> PreMissionIDList;

protected:
    void OnCreate() override;
};

/// A lesson with no id and no steps: it never starts.
class Tuto21 : public ATuto {};

} // namespace zen
