#pragma once

#include "engine/scene/Component.h"

namespace zen {

class SocketWrapper;
class TEvent;
struct SubTutoVO;

/// The base of every lesson script. A script stands on an object named "Tuto" followed by its id. It may run while the
/// current main mission carries its id and the shared gates pass; then its step search runs every frame, each new step
/// opens its dialogue, and the pointers it places follow that step. Its end is recorded in the login data, on the game
/// server and in analytics. Steps advance only through the state that the player's taps change, never by a tap here.
class ATuto : public Component {
public:
    /// Lessons whose ids the shared machinery knows.
    static constexpr int kLeaveTutoGalaxy = 13;
    static constexpr int kFirstScanResult = 19;
    static constexpr int kFormationGuide = 22;
    static constexpr int kGalaxyPrompt = 24;
    static constexpr int kSlotBuilding = 27;

    bool canStart() const { return _canStart; }
    void SetcanStart(bool value) { _canStart = value; }
    int currentStep() const { return _currentStep; }
    /// A new value opens that step's dialogue.
    void SetcurrentStep(int value);
    bool destroyed() const { return _destroyted; }
    /// The text row of this lesson and the current step, if the table has one.
    Ptr<SubTutoVO> currentVO() const;

    /// The start check, run on its triggers.
    virtual void onStatusChange();
    virtual void checkTutoFinish() {}
    virtual bool commomStartCheck();
    /// A script that keeps this never starts.
    virtual bool checkCanStart() { return false; }
    virtual void onStepChange(int step);
    /// The step search, every frame while the script may run.
    virtual void checkStepStart() {}
    /// Puts the step's pointer on a target that has none. A `scal` of -1 keeps the pointer's own size.
    virtual void highLightObj(const Ref<Node>& target, Vec3 offset = {}, float rotation = 0, bool anniIsVertical = true,
                              float scal = -1);
    /// Opens the step and points at its target, as `highLightObj` does; while the target is missing it does neither
    /// and answers false, so that a step check can return it.
    bool PointStep(int step, const Ref<Node>& target, Vec3 offset = {}, float rotation = 0, bool anniIsVertical = true,
                   float scal = -1);
    /// The short flash on a target that has none.
    virtual void EffObj(const Ref<Node>& target);
    virtual void popUp(const Ptr<SubTutoVO>& row);
    /// Records the end, once, and takes the script out of the scene.
    virtual void onTutoFinish();

    bool isAleadyFinished() const;
    /// The mission of the lesson's first text row has had its reward claimed.
    bool isBoundMissionCollected() const;
    /// The common finish test: done before, or its mission's reward claimed.
    void FinishOnBoundMission();

    int tutoID = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// What a script keeps beyond its own object.
    virtual void DoDestroy() {}

    /// A returning player's reward state is up; start checks then leave `canStart` as it was.
    static bool InReturnRewards();
    /// The galaxy scene, flat or not, or the station scene is active.
    static bool InMapScene();
    /// The galaxy on show is an instance galaxy of the current server.
    static bool ShowsInstanceGalaxy();

    void OnEvent();
    void OnFleetEvent();
    void onSceneLoaded(const std::string& scene);
    void onServerMsg();

    Ref<SocketWrapper> _socket;
    bool hasAddEventListenerMissionService = false;
    bool Activated = false;
    bool IsListenerFleet = false;

private:
    void RegisterListeners();
    bool MissionCarriesThis() const;

    bool _canStart = false;
    int _currentStep = 0;
    bool _destroyted = false;
};

} // namespace zen
