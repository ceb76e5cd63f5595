/*
 * Reads the player's revenge state from the army record in the login data and patches that record
 * from the server's notice. Each query fetches the record anew through ArmyRecord(), so a notice
 * takes effect at the next call. The event follows the patch, so listeners read the new values.
 */
#include "mail/model/MonsterService.h"

#include "base/Log.h"
#include "core/ParamConfProxy.h"
#include "login/LoginService.h"
#include "mail/tables/MonsterTables.h"
#include "net/HeardCommands.h"

namespace zen {
namespace {

Ptr<DBArmyDesc> ArmyRecord() {
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return nullptr;
    return LoginService::GetInstance()->Home()->army_info;
}

} // namespace

int MonsterService::MonsterHatredLevel() const {
    const Ptr<DBArmyDesc> army = ArmyRecord();
    // A level of 0 in the record counts as 1 as well.
    return army && army->monster_dfct != 0 ? army->monster_dfct : 1;
}

int64_t MonsterService::MonsterHatred() const {
    const Ptr<DBArmyDesc> army = ArmyRecord();
    return army ? army->monster_score : 0;
}

bool MonsterService::ShouldShowAlert() const {
    if (ParamConfProxy::GetInstance()->GetParam<int>("revenge_switch") == 0) return false;
    const Ptr<MonsterRevengeVO> level = MonsterRevengeConfProxy::GetInstance()->GetDataVOByID(MonsterHatredLevel());
    const Ptr<DBArmyDesc> army = ArmyRecord();
    // Only a monster_status of 0 lets the warning through.
    if (!level || !army || army->monster_status != 0) return false;
    // The bound itself counts: with a Max of 500, 499 points give false and 500 give true.
    return MonsterHatred() >= level->Max;
}

void MonsterService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd != CmdID::NoticeRevengeMonsterChange || pCsInfo->result != 0) return;
    const auto notice = BodyOf<CmdNoticeRevengeMonsterChange>(*pCsInfo);
    if (!notice) return Log::Error("NoticeRevengeMonsterChange 回包数据错误!");
    if (const Ptr<DBArmyDesc> army = ArmyRecord()) {
        // The notice carries full values, not differences, so they overwrite the old ones.
        army->monster_count = notice->monster_count;
        army->monster_dfct = notice->monster_dfct;
        army->monster_score = notice->monster_score;
        army->monster_status = notice->monster_status;
    }
    DispatchEvent(ON_MONSTER_REVENGE);
}

const HeardBy<MonsterService> kMonsterServiceHears{CmdID::NoticeRevengeMonsterChange};

} // namespace zen
