/*
 * Keeps the award ship in step with the sign-in and the station. A timer raises checkFlag, and the
 * next update shows or hides the Layout child by what the daily service says. Separately, a
 * building change moves the whole node to the place for the station's level. A tap hides the child
 * at once and opens the sign-in window; a later check shows it again if the sign-in is still open.
 */
#include "missions/views/daily/DailyStationCanvas.h"

#include "base/Date.h"
#include "base/Log.h"
#include "core/ParamConfProxy.h"
#include "login/LoginService.h"
#include "missions/model/DailyService.h"
#include "missions/views/daily/DailyAttendanceView.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"

namespace zen {
namespace {

constexpr float kCheckInterval = 60;

} // namespace

void DailyStationCanvas::Describe(Type<DailyStationCanvas>& type) {
    type.Field("posList", &DailyStationCanvas::posList).Handler("OnClick", &DailyStationCanvas::OnClick);
}

void DailyStationCanvas::OnCreate() {
    obj = GetNode()->Find("Layout");
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &DailyStationCanvas::OnBuildingChange});
}

void DailyStationCanvas::OnEnable() {
    _cor.Cancel();
    _cor = CallEvery(0, kCheckInterval, {this, [this] { checkFlag = true; }});
    OnBuildingChange();
}

void DailyStationCanvas::OnDisable() {
    _cor.Cancel();
    _cor = {};
}

void DailyStationCanvas::OnUpdate() {
    if (!checkFlag) return;
    checkFlag = false;
    const auto daily = DailyService::Existing();
    if (obj) obj->SetActive(daily && daily->canSign());
}

Vec3 DailyStationCanvas::PositionFor(int level) const {
    if (posList.Empty()) return GetNode()->LocalPosition();
    // Levels start at 1 and places at 0. With six places, level 0 or 1 takes the first, and level
    // 9 gives 8, which is cut to 5, the last.
    const int index = std::clamp(level - 1, 0, posList.Count() - 1);
    return posList[index];
}

void DailyStationCanvas::OnBuildingChange() {
    const auto buildings = BuildingService::Existing();
    if (!buildings || !LoginService::GetInstance()->LoginInfo()) return;
    const auto stations =
        buildings->GetBuildingListByType(ParamConfProxy::GetInstance()->GetParam<int>("space_station"));
    if (stations.Empty() || !stations[0]->BuildingBaseInfo) return;
    const auto& info = *stations[0]->BuildingBaseInfo;
    // A station at level 3 with a status other than 0 is placed as level 4, so it takes the fourth
    // place.
    GetNode()->SetLocalPosition(PositionFor(info.level + (info.status != 0 ? 1 : 0)));
}

void DailyStationCanvas::OnClick() {
    if (obj) obj->SetActive(false);
    DailyAttendanceView::create();
    const auto login = LoginService::GetInstance();
    Log::Info("DailyStationCanvas.OnClick()ServerTimeInt32 - : {}", login->ServerTimeInt32() / kSecondsPerDay);
    if (login->LoginInfo())
        Log::Info("DailyStationCanvas.OnClick()sign_time - : {}", login->BaseInfo()->sign_time / kSecondsPerDay);
}

} // namespace zen
