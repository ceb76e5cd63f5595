#pragma once

#include "core/TEventDispatcher.h"

namespace zen {

/// The channel on which newly unlocked functions are announced, so that the buttons showing them refresh.
class OpenFuncSession : public TEventDispatcher<OpenFuncSession> {
public:
    static constexpr Event<> OPEN_MAIL = "OPEN_MAIL";
    /// The alliance shares the mail's event: the main menu refreshes both buttons on it.
    static constexpr Event<> OPEN_UNION = "OPEN_MAIL";
    static constexpr Event<> OPEN_DAILYTASK = "OPEN_DAILYTASK";
    static constexpr Event<> OPEN_SIGN = "OPEN_SIGN";
    static constexpr Event<> OPEN_DRAWCARD = "OPEN_DRAWCARD";
    static constexpr Event<> OPEN_SHIPDESIGN = "OPEN_SHIPDESIGN";
    static constexpr Event<> OPEN_RESEARCH = "OPEN_RESEARCH";
    static constexpr Event<> OPEN_PRISON = "OPEN_PRISON";
    static constexpr Event<> OPEN_ACHIEVE = "OPEN_ACHIEVE";

    void OpenMail() { DispatchEvent(OPEN_MAIL); }
    void OpenUnion() { DispatchEvent(OPEN_UNION); }
    void OpenDailyTask() { DispatchEvent(OPEN_DAILYTASK); }
    void OpenSign() { DispatchEvent(OPEN_SIGN); }
    void OpenDrawCard() { DispatchEvent(OPEN_DRAWCARD); }
    void OpenShipDesign() { DispatchEvent(OPEN_SHIPDESIGN); }
    void OpenResearch() { DispatchEvent(OPEN_RESEARCH); }
    void OpenPrison() { DispatchEvent(OPEN_PRISON); }
    void OpenAchieve() { DispatchEvent(OPEN_ACHIEVE); }
};

} // namespace zen
