/*
 * Turns the configuration tables of a staged storyline into row objects and answers questions
 * about the player's current row: whether it is finished, what it pays and what it keeps locked.
 * Each table is read into its own keyed map on first lookup, and rows refer to one another by ID,
 * resolved through the proxy when asked. Live state comes from the login service's home record;
 * without that record there is no current row. The reward lookup joins three sources into one key:
 * the row's drop group, the player's level and a grade taken from elapsed time.
 */
#include "missions/tables/SpecialMissionProxy.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/ParamConfProxy.h"
#include "items/awards/AwardVO.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "login/LoginService.h"
#include "rules/tables/BuffConfProxy.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "station/model/BuildingService.h"

namespace zen {
namespace {

// The resource ID that awardVOList turns from a resource award into a cash award.
constexpr int kCashResource = 6;

/// The item of a buff-giving row and its buff; an unknown id fails the table.
void ResolveBuff(int itemId, Ptr<ItemVO>& item, Ptr<BuffVO>& buff) {
    // Both outputs stay null for an ID of 0 or less; an item without a buff sets only the item.
    if (itemId <= 0) return;
    item = ItemConfProxy::GetInstance()->GetDataVOByID(itemId);
    if (item && item->BuffID > 0) buff = BuffConfProxy::GetInstance()->GetDataVOByID(item->BuffID);
}

Ptr<SpecialMissionVO> ReadMission(const ConfRow& row) {
    const auto mission = New<SpecialMissionVO>();
    mission->ID = row.Int("sm_id");
    mission->Stage = row.Int("sm_stage");
    mission->SMFunc = row.Int("sm_func");
    mission->SMParam0 = row.Int("sm_param0");
    mission->SMParam1 = row.Int("sm_param1");
    mission->SMDrop = row.Int("sm_drop");
    mission->GoToType = row.Int("sm_goto");
    mission->Title = row.Lang("sm_title");
    mission->ProgressTextID = row.String("sm_tasktext");
    mission->BtnText = row.Lang("sm_btntext");
    mission->BeginDescList = Split(row.Lang("sm_begincontent"), '|');
    mission->EndDesc = row.Lang("sm_endcontent");
    return mission;
}

Ptr<SpecialMissionStageVO> ReadStage(const ConfRow& row) {
    const auto stage = New<SpecialMissionStageVO>();
    // This is the key that SpecialMissionVO::Stage is looked up by, so the two columns must use
    // the same numbering.
    stage->ID = row.Int("sms_stage");
    stage->NextID = row.Int("sm_nextstage");
    stage->DebuffItemID = row.Int("sm_debuff");
    stage->EffID = row.Int("sm_effect");
    ResolveBuff(stage->DebuffItemID, stage->itemVO, stage->DeBuffVO);
    return stage;
}

Ptr<SpecialMissionAwardVO> ReadAward(const ConfRow& row) {
    const auto award = New<SpecialMissionAwardVO>();
    award->ID = row.Int("smr_id");
    award->Type = row.Int("smr_type");
    award->dropTypeList = row.Ints("smr_droptype");
    award->dropIDList = row.Ints("smr_dropid");
    award->dropCountList = row.Ints("smr_dropcount");
    award->BuffItemID = row.Int("smr_buff");
    ResolveBuff(award->BuffItemID, award->itemVO, award->buffVO);
    return award;
}

// Fills a table on demand and returns it. The loader passed in must fill the same member as the
// one passed as rows, because the pointer is dereferenced right after the load. A table that is
// still empty afterwards is loaded again on the next lookup.
template <class Row>
const KeyedRows<Row>& Loaded(Ptr<KeyedRows<Row>>& rows, void (SpecialMissionProxy::*load)()) {
    if (!rows || rows->Empty()) (SpecialMissionProxy::GetInstance().Get()->*load)();
    return *rows;
}

// Null until both the login data and the home record exist, so callers must handle a missing
// record.
Ptr<DBSpecialMission> MissionRecord() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()) return nullptr;
    return login->Home()->db_special_mission;
}

// Level 0 stands for a player whose data has not arrived; it then goes into the reward key as 0.
int PlayerLevel() {
    const auto login = LoginService::GetInstance();
    return login->LoginInfo() && login->Home() && login->BaseInfo() ? login->BaseInfo()->level : 0;
}

} // namespace

List<Ptr<AwardVO>> SpecialMissionAwardVO::awardVOList() const {
    List<Ptr<AwardVO>> awards;
    // The type list sets the length. Longer ID or count lists are tolerated and their extra
    // entries ignored, but a shorter one yields no awards at all, since the loop indexes all three
    // together.
    if (dropIDList.Count() < dropTypeList.Count() || dropCountList.Count() < dropTypeList.Count()) {
        Log::Warning("special mission reward {}: lists of unequal length", ID);
        return awards;
    }
    for (int i = 0; i < dropTypeList.Count(); ++i) {
        const int type = dropTypeList[i];
        const int id = dropIDList[i];
        const int count = dropCountList[i];
        if (type == static_cast<int>(AwardType::AWARD_RES) && id == kCashResource) {
            awards.Add(New<AwardVO>(AwardType::AWARD_CASH, kCashResource, count));
        } else if (type == static_cast<int>(AwardType::AWARD_SHIP)) {
            const Ptr<ShipDesignVO> design =
                ShipDesignService::HasInstance()
                    ? ShipDesignService::GetInstance()->GetBaseShipDesignVOByStartShipID(id)
                    : nullptr;
            // Only this entry is dropped, so the result can be shorter than dropTypeList and its
            // indexes need not match the row's lists.
            if (!design) {
                Log::Warning("special mission reward {}: no design of start ship {}", ID, id);
                continue;
            }
            awards.Add(New<AwardVO>(AwardType::AWARD_SHIP, design->instID, count));
        } else {
            awards.Add(New<AwardVO>(type, id, count));
        }
    }
    return awards;
}

// The stage is looked up on each call and not stored in the row, so reading the mission table does
// not depend on the stage table.
Ptr<SpecialMissionStageVO> SpecialMissionVO::_SpecialMissionStageVO() const {
    return SpecialMissionProxy::GetInstance()->GetSpecialMissionStageVOByID(Stage);
}

Ptr<SpecialMissionAwardVO> SpecialMissionVO::_SpecialMissionAwardVO() const {
    const Ptr<SpecialMissionProxy> proxy = SpecialMissionProxy::GetInstance();
    // Drop group 3, level 25 and grade 2 give 30000 + 2500 + 2 = 32502. The parts stay distinct as
    // long as level and grade are each below 100.
    return proxy->GetSpecialMissionAwardVOByID(SMDrop * 10000 + PlayerLevel() * 100 +
                                               proxy->SpecialMissionAwardGrade());
}

CurrentSpecialMissionVO::CurrentSpecialMissionVO(Ptr<DBBaseMission> record) : pDBBaseMission(std::move(record)) {
    // A mission ID of 0 means that no row is running, so the lookup is skipped and the row pointer
    // stays null.
    if (pDBBaseMission && pDBBaseMission->mission_id != 0)
        pSpecialMissionVO = SpecialMissionProxy::GetInstance()->GetSpecialMissionVOByID(pDBBaseMission->mission_id);
}

bool CurrentSpecialMissionVO::IsFinished() const {
    if (!pSpecialMissionVO || !pDBBaseMission) return false;
    const int64_t value = pDBBaseMission->value;
    // For a timed row the value is a start time: started at 1000 with a parameter of 600, it is
    // finished from server time 1600 on. The sum is made in 64 bits, so it cannot overflow a
    // 32-bit time.
    if (pSpecialMissionVO->SMFunc == SpecialMissionVO::kTimedRow)
        return LoginService::GetInstance()->ServerTimeInt32() >= value + pSpecialMissionVO->SMParam0;
    // For other rows the value is a count: with a parameter of 5, the row is finished at 5 or
    // more.
    return value >= pSpecialMissionVO->SMParam0;
}

int CurrentSpecialMissionVO::EffID() const {
    if (!pSpecialMissionVO) return 0;
    const Ptr<SpecialMissionStageVO> stage = pSpecialMissionVO->_SpecialMissionStageVO();
    return stage ? stage->EffID : 0;
}

SpecialMissionProxy::SpecialMissionProxy() {
    m_GradeTimeList = ParamConfProxy::GetInstance()->GetListParam<int>("offline_time_rank");
}

void SpecialMissionProxy::SetSpecialMissionSource() {
    LoadKeyedRows(_smDic, {"specialmission_c", "SpecialMission_Tab", "SpecialMission"}, &ReadMission,
                  [](const SpecialMissionVO& row) { return row.ID; });
}

void SpecialMissionProxy::SetSpecialMissionStageSource() {
    LoadKeyedRows(_smsDic, {"specialmissionstage_c", "SpecialMissionStage_Tab", "SpecialMissionStage"}, &ReadStage,
                  [](const SpecialMissionStageVO& row) { return row.ID; });
}

void SpecialMissionProxy::SetSpecialMissionAwardSource() {
    LoadKeyedRows(_smaDic, {"specialmissionreward_c", "SpecialMissionReward_Tab", "SpecialMissionReward"}, &ReadAward,
                  [](const SpecialMissionAwardVO& row) { return row.ID; });
}

Ptr<SpecialMissionVO> SpecialMissionProxy::GetSpecialMissionVOByID(int id) {
    return Loaded(_smDic, &SpecialMissionProxy::SetSpecialMissionSource).GetOr(id);
}

Ptr<SpecialMissionStageVO> SpecialMissionProxy::GetSpecialMissionStageVOByID(int id) {
    return Loaded(_smsDic, &SpecialMissionProxy::SetSpecialMissionStageSource).GetOr(id);
}

Ptr<SpecialMissionAwardVO> SpecialMissionProxy::GetSpecialMissionAwardVOByID(int id) {
    return Loaded(_smaDic, &SpecialMissionProxy::SetSpecialMissionAwardSource).GetOr(id);
}

// Counts the thresholds that have passed. With 600 and 1800, an elapsed time of 599 gives grade 1,
// 600 gives 2 and 1800 gives 3. The first threshold not yet reached ends the search, which is why
// the list must ascend.
int SpecialMissionProxy::SpecialMissionAwardGrade() {
    // The constructor may have read an empty list, so the parameter is asked for again before
    // falling back to grade 1.
    if (m_GradeTimeList.Empty())
        m_GradeTimeList = ParamConfProxy::GetInstance()->GetListParam<int>("offline_time_rank");
    if (m_GradeTimeList.Empty()) return 1;
    const Ptr<DBSpecialMission> record = MissionRecord();
    // Widened before the subtraction to keep it in 64 bits. Without a record the begin time counts
    // as 0.
    const int64_t elapsed =
        static_cast<int64_t>(LoginService::GetInstance()->ServerTimeInt32()) - (record ? record->beginTime : 0);
    for (int i = 0; i < m_GradeTimeList.Count(); ++i) {
        if (elapsed - m_GradeTimeList[i] < 0) return i + 1;
    }
    return m_GradeTimeList.Count() + 1;
}

// Either condition alone is enough to lock: no building of the needed type, or a storyline at or
// before the given stage. With UnLockStage 3, stages 1 to 3 lock and stage 4 opens. A row that
// sets neither condition is open.
bool SpecialMissionLockVO::IsLock() const {
    bool locked = false;
    if (NeedBuildingType >= 1) locked = BuildingService::GetInstance()->GetBuildingListByType(NeedBuildingType).Empty();
    if (UnLockStage >= 1) {
        const Ptr<DBSpecialMission> record = MissionRecord();
        const CurrentSpecialMissionVO current(record ? record->base_mission : nullptr);
        // With no storyline running, the stage keeps nothing locked.
        locked = locked || (current.pSpecialMissionVO && current.pSpecialMissionVO->Stage <= UnLockStage);
    }
    return locked;
}

Ptr<SpecialMissionLockVO> SpecialMissionLockProxy::OnParserNode(const ConfRow& row) {
    const auto lock = New<SpecialMissionLockVO>();
    lock->ID = row.Int("smh_id");
    lock->Name = row.Lang("smh_name");
    lock->NeedBuildingType = row.Int("smh_needbuild");
    lock->GotoType = row.Int("smh_goto");
    lock->UnLockStage = row.Int("smh_stage");
    return lock;
}

// Lock state is not stored: the rows are tested again on each call, so the result follows the
// buildings and stage of that moment. GetLockVO returns the complement.
List<Ptr<SpecialMissionLockVO>> SpecialMissionLockProxy::GetUnLockVO() {
    return GetDataVOList().Where([](const Ptr<SpecialMissionLockVO>& row) { return !row->IsLock(); });
}

List<Ptr<SpecialMissionLockVO>> SpecialMissionLockProxy::GetLockVO() {
    return GetDataVOList().Where([](const Ptr<SpecialMissionLockVO>& row) { return row->IsLock(); });
}

} // namespace zen
