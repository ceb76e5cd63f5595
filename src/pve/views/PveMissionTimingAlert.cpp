/*
 * Shows a single countdown to a mission's end time and destroys itself when that has passed.
 * SetData starts the loop, which reads the server clock afresh on each turn, so late wake-ups do
 * not add up.
 */
#include "pve/views/PveMissionTimingAlert.h"

#include "core/TimeUtil.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"

namespace zen {

void PveMissionTimingAlert::Describe(Type<PveMissionTimingAlert>& type) {
    type.Field("timeText", &PveMissionTimingAlert::timeText);
}

Ref<PveMissionTimingAlert> PveMissionTimingAlert::Create() {
    // OnCreate registers the instance, so a second call gets the open alert.
    if (g_Instance) return g_Instance;
    return Instantiate<PveMissionTimingAlert>(kTemplate);
}

void PveMissionTimingAlert::OnCreate() { g_Instance = this; }

void PveMissionTimingAlert::OnDestroy() {
    m_Coroutine.Stop();
    if (g_Instance == Ref<PveMissionTimingAlert>(this)) g_Instance = {};
}

void PveMissionTimingAlert::SetData(const Ptr<PveMission>& mission) {
    _TimingData = mission;
    if (!mission) return;
    // Keeps one loop running when new data arrives.
    m_Coroutine.Stop();
    m_Coroutine = StartTask(Countdown());
}

Task PveMissionTimingAlert::Countdown() {
    while (true) {
        const int64_t left = int64_t(_TimingData->timing) - LoginService::GetInstance()->ServerTimeInt64();
        // With timing 100 at server time 97 it shows 3, 2, 1 and 0, then closes at 101. A timing
        // of 0 closes at once.
        if (_TimingData->timing == 0 || left < 0) {
            FinishTiming();
            co_return;
        }
        timeText->SetText(TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

void PveMissionTimingAlert::FinishTiming() { GetNode()->Destroy(); }

} // namespace zen
