/*
 * Holds the sign-in gifts, the daily tasks and the chests of both activity bars, keyed by id, and
 * picks chests by the player's level. SetSource fills all four tables together; the constructor
 * calls it first, and Loaded() calls it again when the table in use is empty. A configuration
 * reset therefore has nothing to do but clear them. Rows come back as the tables' own shared
 * objects, and progress is joined to copies by AchieveVO::FromRecord.
 */
#include "missions/tables/DailyProxy.h"

#include "base/Strings.h"
#include "core/ResourceUtil.h"
#include "login/LoginService.h"
#include "startup/Configuration.h"

namespace zen {
namespace {

Ptr<DailyAttendanceVO> ReadSignIn(const ConfRow& row) {
    const auto gift = New<DailyAttendanceVO>();
    gift->id = row.Int("dailysign_id");
    gift->type = row.Int("dailysign_type");
    gift->level = row.Int("dailysign_level");
    gift->dropTypeList = row.Ints("dailysign_droptype");
    gift->dropIDList = row.Ints("dailysign_dropid");
    gift->dropCountList = row.Ints("dailysign_dropcount");
    return gift;
}

Ptr<AchieveVO> ReadTask(const ConfRow& row) {
    const auto task = New<AchieveVO>();
    task->ID = row.Int("dmission_id");
    task->ResID = row.Int("dmission_resid");
    task->TypeID = row.Int("dmission_type");
    task->gotoType = row.Int("dmission_goto");
    task->scorc = row.Int("dmission_score");
    task->showID = row.Int("dmission_showid");
    task->ShowLevel = row.Int("dmission_startlevel");
    task->FuncID = row.Int("dmission_func");
    task->param0 = row.Int("dmission_param0");
    task->param1 = row.Int("dmission_param1");
    task->title = row.Lang("dmission_title");
    task->content = row.Lang("dmission_content");
    task->dropTypeList = row.Ints("dmission_droptype");
    task->dropIDList = row.Ints("dmission_dropid");
    task->dropCountList = row.Ints("dmission_dropcount");
    return task;
}

// The day and the week table have the same columns and none that names the bar, so the bar is
// fixed by the template argument. ActivityVO later uses Type to choose which bar's points and
// claims to read.
template <int kType>
Ptr<ActivityVO> ReadChest(const ConfRow& row) {
    const auto chest = New<ActivityVO>();
    chest->ID = row.Int("da_id");
    chest->Type = kType;
    chest->ResID = row.Int("da_resid");
    chest->Score = row.Int("da_score");
    chest->level = row.Int("da_level");
    chest->stage = row.Int("da_stage");
    chest->dropTypeList = row.Ints("da_droptype");
    chest->dropIDList = row.Ints("da_dropid");
    chest->dropCountList = row.Ints("da_dropcount");
    chest->ColorStr = row.String("da_color");
    return chest;
}

int PlayerLevel() {
    const auto login = LoginService::GetInstance();
    // Without login data the level is 0, so the chest lookups below match only rows of level 0
    // instead of failing.
    if (!login->LoginInfo() || !login->Home() || !login->BaseInfo()) return 0;
    return login->BaseInfo()->level;
}

constexpr int kResourceGift = 1;

/// The resources that a sign-in gift may name, by their id in the gift.
ResourceEnum GiftResource(int id) {
    // The ids have a gap: 5 has no case and yields None, as does any unknown id.
    switch (id) {
    case 1: return ResourceEnum::Energy;
    case 2: return ResourceEnum::Mineral;
    case 3: return ResourceEnum::Crystal;
    case 4: return ResourceEnum::Alloy;
    case 6: return ResourceEnum::Cash;
    default: return ResourceEnum::None;
    }
}

} // namespace

std::string DailyAttendanceVO::iconStr() const {
    // Both lists are checked before their first entries are read. A first gift that is no
    // resource, or has id 1 or an unlisted id, falls through to the energy picture.
    if (!dropTypeList.Empty() && !dropIDList.Empty() && dropTypeList[0] == kResourceGift) {
        switch (dropIDList[0]) {
        case 2: return "icon/resource/2";
        case 3: return "icon/resource/3";
        case 4: return "icon/resource/4";
        // Picture numbers do not follow the gift ids here: id 6 shows picture 5, so the path
        // cannot be built from the id.
        case 6: return "icon/resource/5";
        default: break;
        }
    }
    return "icon/resource/1";
}

std::string DailyAttendanceVO::nameStr() const {
    std::string text;
    // Stops at the shortest of the three lists, so unequal lists drop the surplus entries instead
    // of reading past an end.
    const int count = std::min({dropTypeList.Count(), dropIDList.Count(), dropCountList.Count()});
    for (int i = 0; i < count; ++i) {
        // The line break comes before the resource test, which is what leaves an empty line for a
        // gift without a name. Types 1, 2, 1 with ids 1, 9, 4 give an energy line, an empty line
        // and an alloy line.
        if (i > 0) text += '\n';
        const ResourceEnum resource =
            dropTypeList[i] == kResourceGift ? GiftResource(dropIDList[i]) : ResourceEnum::None;
        if (resource != ResourceEnum::None)
            text += ResourceUtil::GetName(resource) + " x" + FormatGrouped(dropCountList[i]);
    }
    return text;
}

DailyProxy::DailyProxy() {
    SetSource();
    Initialize();
}

void DailyProxy::OnInitialize() {
    TInstance::OnInitialize();
    Configuration::AddResetHandler({this, &DailyProxy::OnResetConf});
    m_IsInit = true;
}

void DailyProxy::SetSource() {
    LoadKeyedRows(_daDic, {"dailysign_c", "DailySign_Tab", "DailySign"}, &ReadSignIn,
                  [](const DailyAttendanceVO& row) { return row.id; });
    LoadKeyedRows(_dtDic, {"dailymission", "DailyMission_Tab", "DailyMission"}, &ReadTask,
                  [](const AchieveVO& row) { return row.ID; });
    const auto chestId = [](const ActivityVO& row) { return row.ID; };
    // The two chest sources differ in their first name alone; the reader given with each sets the
    // bar, so the pairs must not be swapped.
    LoadKeyedRows(_dayADic, {"daymissiondayactive_c", "DaymissionActive_Tab", "DaymissionActive"},
                  &ReadChest<ActivityVO::kDay>, chestId);
    LoadKeyedRows(_weekADic, {"daymissionweekactive_c", "DaymissionActive_Tab", "DaymissionActive"},
                  &ReadChest<ActivityVO::kWeek>, chestId);
}

void DailyProxy::OnResetConf() {
    // The two chest tables share a type and can be cleared in one loop; the other two each have
    // their own. Null tables are skipped.
    for (auto* rows : {&_dayADic, &_weekADic}) {
        if (*rows) (*rows)->Clear();
    }
    if (_daDic) _daDic->Clear();
    if (_dtDic) _dtDic->Clear();
}

template <class Row>
const KeyedRows<Row>& DailyProxy::Loaded(const Ptr<KeyedRows<Row>>& rows) {
    // The parameter refers to the proxy's own member, so after SetSource has filled that member
    // the return line sees the new table. Taken by value, a pointer that was null would still be
    // null here. One empty table makes all four load again.
    if (!rows || rows->Empty()) SetSource();
    return *rows;
}

Ptr<DailyAttendanceVO> DailyProxy::getDailyAttendanceVOByID(int id) { return Loaded(_daDic).GetOr(id); }
Ptr<AchieveVO> DailyProxy::getDailyTasksAchieveVOByID(int id) { return Loaded(_dtDic).GetOr(id); }
Ptr<ActivityVO> DailyProxy::getDayActivityVOByID(int id) { return Loaded(_dayADic).GetOr(id); }
Ptr<ActivityVO> DailyProxy::getWeekActivityVOByID(int id) { return Loaded(_weekADic).GetOr(id); }

List<Ptr<AchieveVO>> DailyProxy::GetDailyTaskAchieveVOListNoAchieveInfoByType(int type) {
    List<Ptr<AchieveVO>> steps;
    for (const auto& entry : Loaded(_dtDic)) {
        // These are the table's own objects, so a change to one shows in later lookups as well.
        if (entry.value->TypeID == type) steps.Add(entry.value);
    }
    return steps;
}

Ptr<ActivityVO> DailyProxy::getWeekActivityVOByStage(int stage) {
    const int level = PlayerLevel();
    for (const auto& entry : Loaded(_weekADic)) {
        // Both level and stage must match exactly: a stage 3 chest for level 8 is not offered to a
        // player of level 9.
        if (entry.value->level == level && entry.value->stage == stage) return entry.value;
    }
    return nullptr;
}

List<Ptr<ActivityVO>> DailyProxy::DayActivityVOList() {
    const int level = PlayerLevel();
    List<Ptr<ActivityVO>> chests;
    for (const auto& entry : Loaded(_dayADic)) {
        if (entry.value->level == level) chests.Add(entry.value);
    }
    // LastDayActivityVO relies on this order: stages 3, 1, 2 become 1, 2, 3, and the last is the
    // highest.
    chests.SortBy(&ActivityVO::stage);
    return chests;
}

Ptr<ActivityVO> DailyProxy::LastDayActivityVO() {
    const List<Ptr<ActivityVO>> chests = DayActivityVOList();
    return chests.Empty() ? nullptr : chests.Last();
}

bool DailyProxy::thisDailyTasksCanReceive(const Ptr<AchieveVO>& row) {
    // Unlike AchieveProxy::thisAchieveVOCanReceive, this leaves got_flag out, so a claimed task
    // still gives true. AchieveVO::isReceived answers that part.
    return row && row->achInfo && row->achInfo->num >= row->param0;
}

} // namespace zen
