/*
 * Sorts the participants of a fight into the player's side and the enemy and adds up the power of
 * each, before and after the fight. Within one server the side follows from player and alliance
 * ids. Between servers it follows from K(), so the summaries have to be filed in the records
 * before a contrast is built from them.
 */
#include "mail/views/ReportInfoVO.h"

#include "login/LoginService.h"
#include "social/model/SimpleInfoManager.h"

namespace zen {

int ReportInfoVO::K() const {
    if (m_pUserSimpleInfo) return m_pUserSimpleInfo->server;
    if (m_pUnionSimpleInfo) return m_pUnionSimpleInfo->union_server;
    return -1;
}

void PowerContrastVO::Add(const MailFightResult& pResult, bool bIsOurs) {
    float& power = bIsOurs ? ourPower : enemyPower;
    float& left = bIsOurs ? ourPowerLeft : enemyPowerLeft;
    power += static_cast<float>(pResult.total_fight_power);
    left += static_cast<float>(pResult.left_fight_power);
    // City power is added once per contrast, for the first participant that carries it: with 800
    // on two rows, the first one's side gains 800 and not 1600.
    if (!IsAddedCityPower && pResult.city_total_power >= 1) {
        power += static_cast<float>(pResult.city_total_power);
        left += static_cast<float>(pResult.city_left_power);
        IsAddedCityPower = true;
    }
}

PowerContrastVO::PowerContrastVO(const FightData& pFightData) {
    const auto login = LoginService::GetInstance();
    const int me = login->UID();
    const Ptr<MailFightResult> mine =
        pFightData.fight_result.Find([&](const Ptr<MailFightResult>& each) { return each && each->id == me; });
    const int alliance = mine ? mine->union_id : login->UnionID();
    for (const Ptr<MailFightResult>& each : pFightData.fight_result) {
        if (!each) continue;
        const bool ours = each->id == me || (alliance > 0 && alliance == each->union_id) || each->union_id < 0;
        Add(*each, ours);
    }
}

PowerContrastVO::PowerContrastVO(const ReportInfoMap& dic) {
    const int home = LoginService::GetInstance()->BaseK();
    for (const auto& [key, record] : dic) {
        if (!record || !record->m_pMailFightResult) continue;
        // While a record has no summary its K() is -1, and its power counts for the enemy.
        Add(*record->m_pMailFightResult, record->K() > 0 && record->K() == home);
    }
}

void FetchReportSummaries(const List<ReportSummaryFetch>& fetches,
                          const Delegate<void(const Ptr<UserSimpleInfo>&)>& onUser,
                          const Delegate<void(const Ptr<UnionSimpleInfo>&)>& onUnion) {
    const auto summaries = SimpleInfoManager::GetInstance();
    for (const ReportSummaryFetch& fetch : fetches) {
        if (fetch.alliance) {
            // A failure is passed on as null, so a caller that counts its answers still reaches
            // zero.
            summaries->LoadUnionSimpleInfo(
                fetch.id, onUnion, false,
                [onUnion](const Ptr<SimpleInfoManager::UnionSimpleInfoRequest>&) { onUnion(nullptr); });
        } else {
            summaries->LoadUserSimpleInfo(
                fetch.id, onUser, false,
                [onUser](const Ptr<SimpleInfoManager::UserSimpleInfoRequest>&) { onUser(nullptr); });
        }
    }
}

} // namespace zen
