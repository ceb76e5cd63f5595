#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The station screen's column of daily buttons: daily tasks with a badge of rewards to claim, the sign-in, the supply
/// box that takes the sign-in's place once the day is signed, the system gifts and the month card. It decides which of
/// them show; what a tap does is bound in the template.
class StationPanel : public Component {
public:
    static void Describe(Type<StationPanel>& type);

    void OnDailyTaskBtnClick();
    void OnDailyAttendanceBtnClick();
    void OnSystemGiftClick();
    void CheckMonthCardBtn();
    /// Whether the sign-in button should show now.
    void OnDailyAttendance();

    void OnTaskBadge();
    void OnGiftButton();
    void OnSetFuncButtonActive();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);

    Ref<Node> m_pDailyAttendance;
    Ref<Node> m_pPrizeBox;
    Ref<Node> m_pMonthCard;
    bool m_bCheckFlag = false;
    TimedCall m_Loop;
};

} // namespace zen
