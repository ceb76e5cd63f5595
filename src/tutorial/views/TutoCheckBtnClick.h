#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Rides on a button whose press ends a lesson, as the lesson's own script would end it. Templates bind a click to
/// `FinishTutoByTutoID(N)`; code calls it directly.
class TutoCheckBtnClick : public Component {
public:
    static void Describe(Type<TutoCheckBtnClick>& type);

    /// The lesson's script stands on an object of this name followed by its id.
    static constexpr char tutoStr[] = "Tuto";

    /// Records lesson `tid` as done once (in the login data, on the game server and in analytics), and in every case
    /// takes its script out of the scene.
    static void FinishTutoByTutoID(int tid);

    /// The recording part alone: false when the lesson was already done, and then nothing is sent.
    static bool RecordTuto(int tid);

private:
    void OnFinishClick(int tid);
};

} // namespace zen
