#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Label;

/// The countdown of a timed instance mission, once a second, until its time is up. It is drawn by the interface
/// camera, over the views.
class PveMissionTimingAlert : public Component {
public:
    static void Describe(Type<PveMissionTimingAlert>& type);

    static constexpr char kTemplate[] = "ui/PveMissionTimingAlert";

    static Ref<PveMissionTimingAlert> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }
    /// The open alert, or a new one.
    static Ref<PveMissionTimingAlert> Create();

    const Ptr<PveMission>& TimingData() const { return _TimingData; }
    /// A mission starts the countdown anew.
    void SetData(const Ptr<PveMission>& mission);
    void FinishTiming();

    void OnCreate() override;
    void OnDestroy() override;

private:
    Task Countdown();

    static inline Ref<PveMissionTimingAlert> g_Instance;

    Ref<Label> timeText;
    TaskHandle m_Coroutine;
    Ptr<PveMission> _TimingData;
};

} // namespace zen
