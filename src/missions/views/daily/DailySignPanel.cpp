/*
 * Sends the sign-in request for a tapped button and acts on the reply. Listening and the glow both
 * last from enable to disable, so a disabled button does not react. The reply arrives as an event
 * with the day: its table row becomes the award popup, the sign-in window opens, and a
 * StationPanel on the parent node rechecks its own sign-in button.
 */
#include "missions/views/daily/DailySignPanel.h"

#include "base/Log.h"
#include "core/LM.h"
#include "items/awards/ShowAwardListView.h"
#include "missions/model/DailyService.h"
#include "missions/tables/DailyProxy.h"
#include "missions/views/daily/DailyAttendanceView.h"
#include "missions/views/daily/StationPanel.h"
#include "startup/ABLoader.h"
#include "ui/block/ButtonLoading.h"

namespace zen {

void DailySignPanel::Describe(Type<DailySignPanel>& type) {
    type.Handler("OnDailyAttendanceBtnClick", &DailySignPanel::OnDailyAttendanceBtnClick);
}

void DailySignPanel::OnEnable() {
    if (const auto daily = DailyService::Existing())
        daily->Listen(DailyService::RSP_AWARD_DAILY_ATTENDANCE, {this, &DailySignPanel::OnSignedIn});
    const Ptr<Template> effect = ABLoader::loadAsset<Template>("DailyEffect", "bundle_ui");
    if (!effect) return Log::Error("OpenFuncEffControl - DailyEffect is missing!");
    m_Effect = effect->Instantiate(GetNode());
}

void DailySignPanel::OnDisable() {
    StopListening();
    if (m_Effect) m_Effect->Destroy();
    m_Effect = {};
}

void DailySignPanel::OnDestroy() { StopListening(); }

// The event and handler must be the same pair that OnEnable gave. Both OnDisable and OnDestroy
// come here, so the removal may run twice.
void DailySignPanel::StopListening() {
    if (const auto daily = DailyService::Existing())
        daily->RemoveEventListener(DailyService::RSP_AWARD_DAILY_ATTENDANCE, {this, &DailySignPanel::OnSignedIn});
}

void DailySignPanel::OnDailyAttendanceBtnClick() {
    const auto daily = DailyService::Existing();
    if (!daily) return;
    ButtonLoading::Show(daily->ReqDailyAttendanceAward(), GetNode(), {});
}

void DailySignPanel::OnSignedIn(int day) {
    // An answer without a day brings no awards: an earlier answer's must not show again.
    adinfoList.Clear();
    if (day != 0) {
        if (const Ptr<DailyAttendanceVO> row = DailyProxy::GetInstance()->getDailyAttendanceVOByID(day)) {
            // The type, id and count of an award share an index across three lists, so the
            // shortest list sets the limit: lengths 3, 3 and 2 give two awards.
            const int count =
                std::min({row->dropTypeList.Count(), row->dropIDList.Count(), row->dropCountList.Count()});
            for (int i = 0; i < count; ++i) {
                adinfoList.Add(Share(AwardInfo{.type = static_cast<AwardType>(row->dropTypeList[i]),
                                               .id = row->dropIDList[i],
                                               .param = row->dropCountList[i]}));
            }
        }
    }
    // A day of 0, an unknown row or empty award lists end up here with nothing to show, and the
    // popup is left out.
    if (!adinfoList.Empty()) ShowAwardListView::Create(LM::GetText("com@GetDailySignGift"), adinfoList);
    if (day > 0) DailyAttendanceView::create();
    const Ref<Node> parent = GetNode()->Parent();
    if (const auto panel = parent ? parent->GetComponent<StationPanel>() : nullptr) {
        if (panel->GetNode()->IsActive()) panel->OnDailyAttendance();
    }
}

} // namespace zen
