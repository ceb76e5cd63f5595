#pragma once

#include "core/TMonoInstance.h"

namespace zen {

/// The tutorial's side that lives for the whole run: whether the new-player tutorial is over, the lesson scripts of
/// each scene, and the prompts after the home station's jump out of the tutorial galaxy.
class TutoManager : public TMonoInstanceLite<TutoManager> {
public:
    /// The lesson whose record ends the new-player tutorial.
    static constexpr int kLastNewPlayerTuto = 13;

    static bool IsTutoFinished();

    /// The jump has happened and the star cloud's prompt is still due; the star cloud then skips its first focus.
    bool isHoldOn = false;
    void JumpFinishTutoHoldOn() { isHoldOn = true; }

    /// Puts the scripts of the lessons not yet done into the scene now open, where they are missing.
    static void PlaceScripts();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTutoJump();
    void OnStarCloudLoaded(const std::string& scene);
    void OnGalaxyLoaded(const std::string& scene);
};

} // namespace zen
