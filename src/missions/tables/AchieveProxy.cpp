/*
 * Turns the achievement table and its function table into rows keyed by id and answers lookups on
 * them. Either table is read when a lookup finds it missing or empty, so a configuration reset
 * just empties both and the next lookup reads afresh. The rows handed out are the table's own
 * objects, shared by the callers; AchieveVO::FromRecord copies one before a player's progress is
 * attached.
 */
#include "missions/tables/AchieveProxy.h"

#include "startup/Configuration.h"

namespace zen {
namespace {

Ptr<AchieveVO> ReadAchievement(const ConfRow& row) {
    const auto achievement = New<AchieveVO>();
    achievement->ID = row.Int("achieve_id");
    achievement->ResID = row.Int("achieve_resid");
    achievement->TypeID = row.Int("achieve_type");
    achievement->Level = row.Int("achieve_level");
    achievement->MaxLevel = row.Int("achieve_maxlevel");
    achievement->FuncID = row.Int("achieve_func");
    achievement->param0 = row.Int("achieve_param0");
    achievement->param1 = row.Int("achieve_param1");
    achievement->title = row.Lang("achieve_title");
    achievement->content = row.Lang("achieve_content");
    achievement->GoogleAchievementID = row.String("achieve_gid");
    achievement->dropIDList = row.Ints("achieve_dropid");
    achievement->dropTypeList = row.Ints("achieve_droptype");
    achievement->dropCountList = row.Ints("achieve_dropcount");
    return achievement;
}

Ptr<AchieveFuncVO> ReadFunction(const ConfRow& row) {
    const auto function = New<AchieveFuncVO>();
    function->ID = row.Int("af_id");
    function->param0 = row.Int("af_param0");
    function->param1 = row.Int("af_param1");
    function->content = row.Lang("af_func");
    return function;
}

} // namespace

void AchieveProxy::OnInitialize() {
    TInstance::OnInitialize();
    Configuration::AddResetHandler({this, &AchieveProxy::OnResetConf});
    m_IsInit = true;
}

void AchieveProxy::OnResetConf() {
    // Clearing is enough to force a reload, since the lookups treat an empty table like one not
    // yet read. The null checks cover a reset that comes before the first lookup.
    if (m_Rows) m_Rows->Clear();
    if (m_Functions) m_Functions->Clear();
}

const KeyedRows<AchieveVO>& AchieveProxy::Rows() {
    // Null means not read yet, empty means cleared by a reset. A table that loads without rows is
    // therefore read again on the next call.
    if (!m_Rows || m_Rows->Empty()) {
        LoadKeyedRows(m_Rows, {"achieve", "Achieve_Tab", "Achieve"}, &ReadAchievement,
                      [](const AchieveVO& row) { return row.ID; });
    }
    return *m_Rows;
}

Ptr<AchieveVO> AchieveProxy::FindAchieveVO(int id) { return Rows().GetOr(id); }

Ptr<AchieveVO> AchieveProxy::getAchieveVOByID(int id) {
    Ptr<AchieveVO> row = FindAchieveVO(id);
    if (!row) Fail("Wrong id : {}", id);
    return row;
}

List<Ptr<AchieveVO>> AchieveProxy::getTotalAchieveVOList() {
    List<Ptr<AchieveVO>> rows;
    for (const auto& entry : Rows()) rows.Add(entry.value);
    return rows;
}

Ptr<AchieveFuncVO> AchieveProxy::getAchieveFuncVOByID(int id) {
    // Loads on its own condition, so asking for an achievement does not read the function table,
    // nor the other way round.
    if (!m_Functions || m_Functions->Empty()) {
        LoadKeyedRows(m_Functions, {"achievefunc", "AchieveFunc_Tab", "AchieveFunc"}, &ReadFunction,
                      [](const AchieveFuncVO& row) { return row.ID; });
    }
    Ptr<AchieveFuncVO> row = m_Functions->GetOr(id);
    if (!row) Fail("Wrong id : {}", id);
    return row;
}

bool AchieveProxy::thisAchieveVOCanReceive(const Ptr<AchieveVO>& row) {
    // With param0 at 10, a num of 10 and a got_flag of 0 give true, while a num of 9 or a got_flag
    // of 1 gives false. A row straight from the table still carries the record it was made with,
    // not the player's.
    if (!row || !row->achInfo) return false;
    return row->achInfo->num >= row->param0 && row->achInfo->got_flag != 1;
}

} // namespace zen
