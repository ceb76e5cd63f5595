#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"

namespace zen {

struct AwardInfo;

/// The sign-in button of the station screen, with a glow while it shows. A tap signs in; the reply shows the day's
/// gift and opens the sign-in window.
class DailySignPanel : public Component {
public:
    static void Describe(Type<DailySignPanel>& type);

    void OnDailyAttendanceBtnClick();
    void OnSignedIn(int day);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopListening();

    List<Ptr<AwardInfo>> adinfoList;
    Ref<Node> m_Effect;
};

} // namespace zen
