/*
 * Joins table rows with the player's progress and works out what can be shown or claimed.
 * FromRecord chooses the daily task or the achievement table by the record's type and attaches the
 * record to a copy of the row, which the icon and claim methods then consult. Completed
 * achievements and the activity bars come from the login reply through Records(), and without that
 * reply nothing there counts as reached or claimed.
 */
#include "missions/tables/AchieveVO.h"

#include "base/Log.h"
#include "items/awards/AwardVO.h"
#include "items/bag/ItemVO.h"
#include "login/LoginService.h"
#include "missions/tables/AchieveProxy.h"
#include "missions/tables/DailyProxy.h"

namespace zen {
namespace {

constexpr int kCashResource = 6;

Ptr<DBAchieveInfo> Records() {
    const auto login = LoginService::GetInstance();
    // The tests run from the outside in, so that Home() is asked for its achievement data once the
    // login reply is known to exist.
    if (!login->LoginInfo() || !login->Home() || !login->Home()->db_achieve_info) return nullptr;
    return login->Home()->db_achieve_info;
}

List<Ptr<AwardVO>> Awards(const List<int>& types, const List<int>& ids, const List<int>& counts) {
    List<Ptr<AwardVO>> awards;
    // The type list sets how many rewards there are. Two types with three ids and two counts give
    // two rewards, the third id being ignored; two types with one count give none, as the loop
    // would read past the end.
    if (ids.Count() < types.Count() || counts.Count() < types.Count()) {
        Log::Warning("reward lists of unequal length: {} types, {} ids, {} counts", types.Count(), ids.Count(),
                     counts.Count());
        return awards;
    }
    for (int i = 0; i < types.Count(); ++i) {
        // Type AWARD_RES with id 6 becomes AWARD_CASH and keeps id 6; a resource with id 2 stays
        // AWARD_RES.
        const bool cash = types[i] == static_cast<int>(AwardType::AWARD_RES) && ids[i] == kCashResource;
        awards.Add(New<AwardVO>(cash ? static_cast<int>(AwardType::AWARD_CASH) : types[i], ids[i], counts[i]));
    }
    return awards;
}

} // namespace

Ptr<AchieveVO> AchieveVO::FromRecord(const Ptr<AchieveInfo>& record) {
    const Ptr<AchieveVO> base = record->type != 0 ? DailyProxy::GetInstance()->getDailyTasksAchieveVOByID(record->id)
                                                  : AchieveProxy::GetInstance()->FindAchieveVO(record->id);
    if (!base) return nullptr;
    // The copy keeps the player's record off the shared table row, which later lookups hand out
    // again.
    const auto row = New<AchieveVO>();
    row->CopyRow(*base);
    // CopyRow does not carry these fields, so a daily task gets them here; an achievement keeps
    // their zeros.
    if (record->type != 0) {
        row->gotoType = base->gotoType;
        row->scorc = base->scorc;
        row->showID = base->showID;
    }
    row->achInfo = record;
    return row;
}

void AchieveVO::CopyRow(const AchieveVO& row) {
    ID = row.ID;
    ResID = row.ResID;
    TypeID = row.TypeID;
    Level = row.Level;
    MaxLevel = row.MaxLevel;
    FuncID = row.FuncID;
    param0 = row.param0;
    param1 = row.param1;
    title = row.title;
    content = row.content;
    GoogleAchievementID = row.GoogleAchievementID;
    dropTypeList = row.dropTypeList;
    dropIDList = row.dropIDList;
    dropCountList = row.dropCountList;
}

std::string AchieveVO::IconStr() const {
    return (achInfo->type != 0 ? "icon/dailytask/dailytask_icon/" : "icon/achieve/achieve_icon/") +
           std::to_string(ResID);
}

std::string AchieveVO::TypeIconStr() const {
    return (achInfo->type != 0 ? "icon/dailytask/dailytask_type_icon/" : "icon/achieve/achieve_type_icon/") +
           std::to_string(TypeID);
}

List<Ptr<AwardVO>> AchieveVO::awardVOList() const { return Awards(dropTypeList, dropIDList, dropCountList); }

bool AchieveVO::isDailyTask() const {
    if (achInfo->inst_id <= 0) Fail("判断isDailyTask，AchieveInfo有错");
    return achInfo->type == 1;
}

bool AchieveVO::isReceived() const {
    if (achInfo->type != 0) return achInfo->got_flag == 1;
    const Ptr<DBAchieveInfo> records = Records();
    // A missing login reply reads as not claimed.
    return records && records->complete_achieve_list.Contains(ID);
}

std::string ActivityVO::IconStr() const { return ItemVO::IconOf(ResID); }

Color ActivityVO::color() const { return Color::Parse(ColorStr).value_or(Color::Clear()); }

namespace {

Ptr<ActivityInfo> Bar(int type) {
    const Ptr<DBAchieveInfo> records = Records();
    if (!records) return nullptr;
    // Any type other than kDay reads the week's bar.
    return type != ActivityVO::kDay ? records->week_activity : records->day_activity;
}

} // namespace

bool ActivityVO::CanGet() const {
    const Ptr<ActivityInfo> bar = Bar(Type);
    // Compares points alone, so a chest that has been claimed still passes; Collected() tells the
    // two apart. A Score of 60 opens at 60 points.
    return bar && bar->point >= Score;
}

bool ActivityVO::Collected() const {
    const Ptr<ActivityInfo> bar = Bar(Type);
    if (!bar) return false;
    const Ptr<DailyProxy> daily = DailyProxy::GetInstance();
    for (const int id : bar->id_list) {
        if (id == ID) return true;
        // The bar lists claimed chests by id, and chests for different player levels can share a
        // stage under different ids. If the list holds a stage 2 chest of one level, the stage 2
        // chest of another level counts as collected too. An id without a row is passed over.
        const Ptr<ActivityVO> other = Type != kDay ? daily->getWeekActivityVOByID(id) : daily->getDayActivityVOByID(id);
        if (other && other->stage == stage) return true;
    }
    return false;
}

} // namespace zen
