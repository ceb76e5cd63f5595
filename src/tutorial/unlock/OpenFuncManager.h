#pragma once

#include "core/TMonoInstance.h"

namespace zen {

/// Decides when the functions of the main screen open to a new player, and shows each opening once. Views ask the
/// rules whenever they decide whether to show a button; the manager itself checks them at most once a second, when
/// something asked it to, plays the effect on the button the first time and announces it on OpenFuncSession.
class OpenFuncManager : public TMonoInstanceLite<OpenFuncManager> {
public:
    static constexpr float kCheckInterval = 1;
    /// An account at least this old (in seconds) gets its functions without effects.
    static constexpr int64_t kOldAccountAge = 345601;
    static constexpr char kMenuView[] = "MainMenuView";
    static constexpr char kHintView[] = "QuickHintView";

    // The functions' flags: 1 once their opening has been shown on this device.
    static constexpr char kMailFlag[] = "Open_Mail_Flag";
    static constexpr char kUnionFlag[] = "Open_Union_Flag";
    static constexpr char kDailyTaskFlag[] = "Open_DailyTask_Flag";
    static constexpr char kSignFlag[] = "Open_Sign_Flag";
    static constexpr char kDrawCardFlag[] = "Open_DrawCard_Flag";
    static constexpr char kShipDesignFlag[] = "Open_ShipDesign_Flag";
    static constexpr char kResearchFlag[] = "Open_Research_Flag";
    static constexpr char kPrisonFlag[] = "Open_Prison_Flag";
    static constexpr char kAchieveFlag[] = "Open_Achieve_Flag";

    // The rules. They read the logged-in player's state.

    static bool getMailCanShow(bool WithFlag);
    static bool getUnionCanShow();
    static bool getDailyTaskCanShow();
    static bool getDrawCardCanShow();
    static bool getShipDesignCanShow();
    static bool getPrisonCanShow();
    static bool getResearchCanShow();
    static bool getAchieveCanShow();
    static bool getSignCanShow();
    static bool getEventCanShow();
    /// The new-player tutorial has reached its last step.
    static bool IsTutoFinished();

    // The unlock actions: the effect and the flag the first time, the event every time.

    static void OpenMail();
    static void OpenUnion();
    static void OpenDailyTask();
    static void OpenSignBox();
    static void OpenDrawCard();
    static void OpenShipDesign();
    static void OpenPrison();
    static void OpenAchieve();
    static void OpenResearch();

    /// Registers this one when none is.
    void init();
    /// One pass of the periodic check.
    void onCheck();
    void CheckOpenFuncInOffLine();
    void CheckOpenFuncSession();
    void checkToShowEff();

    bool HasOtherView() const { return m_HasOtherView; }
    void SetHasOtherView(bool value) { m_HasOtherView = value; }
    /// A check is pending.
    bool ActiveView() const { return m_ActiveView; }
    void SetActiveView(bool value) { m_ActiveView = value; }

    std::string alertStr;
    std::string CutlineViewStr;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    Task check();
    void OnLevelLoaded(const std::string& scene);
    void buildingChange();

    bool m_HasOtherView = true;
    bool m_ActiveView = false;
    bool hasBuildingServiceAddEventListener = false;
};

} // namespace zen
