/*
 * Checks the alliance's wars once a second against the server clock. Each phase's end is counted
 * from the declaration, so phase lengths add up. A war past the end of its phase moves to the next
 * one in the stored record, and one past its cooldown is handed to the alliance service.
 */
#include "alliance/model/UnionWarUpdateManager.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/ParamConfProxy.h"
#include "login/LoginService.h"

namespace zen {

void UnionWarUpdateManager::OnInitialize() {
    MonoInstance::OnInitialize();
    CallEvery(1, 1, [this] {
        // The timer must not create the login service, so it only looks for an existing one.
        if (const auto login = LoginService::Existing(); login && login->IsLogined()) UpdateProgress();
    });
    m_IsInit = true;
}

int64_t UnionWarUpdateManager::GetPassTime(const Ptr<FightInfo>& war) {
    if (!war) return 0;
    return LoginService::GetInstance()->ServerTimeInt64() - int64_t{war->begin_time};
}

int64_t UnionWarUpdateManager::GetTotalTime(const Ptr<FightInfo>& war) {
    if (!war) return 0;
    const auto params = ParamConfProxy::GetInstance();
    const int64_t prepare = params->GetParam<int64_t>("declare_war_prepare");
    const int64_t duration = params->GetParam<int64_t>("declare_war_duration");
    const int64_t cooldown = params->GetParam<int64_t>("declare_war_cooldown");
    // With lengths of 100, 200 and 50 seconds, the phases end at 100, 300 and 350. Any other type
    // gives 0.
    switch (war->type) {
    case Preparing: return prepare;
    case Fighting: return prepare + duration;
    case CoolingDown: return prepare + duration + cooldown;
    default: return 0;
    }
}

int64_t UnionWarUpdateManager::GetLeftTime(const Ptr<FightInfo>& war) {
    if (!war) return 0;
    return std::max<int64_t>(0, GetTotalTime(war) - GetPassTime(war));
}

void UnionWarUpdateManager::UpdateProgress() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || !login->HasUnion()) return;
    bool changed = false;
    List<Ptr<FightInfo>> runOut;
    for (const Ptr<FightInfo>& war : login->LoginInfo()->union_data->fight_list) {
        if (GetPassTime(war) < GetTotalTime(war)) continue;
        if (war->type == Preparing || war->type == Fighting) {
            // This relies on the phases being numbered in a row. A war moves one phase per call,
            // so one that is far behind catches up over several seconds.
            ++war->type;
            changed = true;
        } else if (war->type == CoolingDown) {
            runOut.Add(war);
        }
    }
    // One call covers the whole pass, and it is skipped when nothing moved.
    if (changed || !runOut.Empty()) UnionCreateAndJoinService::GetInstance()->UpdateUnionFightInfo(runOut, true);
}

} // namespace zen
