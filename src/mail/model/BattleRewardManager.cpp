/*
 * Queues the hero results that BattleRewardService announces until a view asks for them.
 * OnHeroResult trims each notice in place, then puts it in the battle list or the exploration list
 * by its type. Battles are announced again as a queue change and read through Take; explorations
 * are only stored, to be fetched by id. Both lists are absent until the first notice, so the
 * readers check for that before using them.
 */
#include "mail/model/BattleRewardManager.h"

#include "base/Log.h"
#include "core/TEvent.h"
#include "engine/assets/Preferences.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/tables/HeroRows.h"
#include "login/LoginService.h"
#include "mail/model/BattleRewardService.h"

namespace zen {
namespace {

std::string Counts(std::string_view prefix, const CmdNoticeHeroResult& notice) {
    return fmt::format("{}CmdNoticeHeroResult####temp.army_inst_list.Count====={}####temp.hero_list.Count==={}", prefix,
                       notice.army_inst_list.Count(), notice.hero_list.Count());
}

// The preference is read for each notice, so a change applies to the next one and leaves queued
// results as they are.
bool ShowsAll() { return Preferences::GetInt(BattleRewardManager::kShowAllPreference) == 1; }

} // namespace

void BattleRewardManager::OnInitialize() {
    BattleRewardService::Started()->AddEventListener(BattleRewardService::NOTICE_HERO_RESULT,
                                                     {this, &BattleRewardManager::OnHeroResult});
    m_IsInit = true;
}

void BattleRewardManager::OnDispose() {
    // Existing is used rather than GetInstance, so that disposing does not start the service just
    // to leave it.
    if (const auto service = BattleRewardService::Existing()) {
        service->RemoveEventListener(BattleRewardService::NOTICE_HERO_RESULT,
                                     {this, &BattleRewardManager::OnHeroResult});
    }
}

void BattleRewardManager::OnHeroResult(const Ptr<CmdNoticeHeroResult>& notice) {
    if (!notice) return;
    if (!BattleReCordList) BattleReCordList.emplace();
    if (!ExploreList) ExploreList.emplace();
    // The ids are gathered before the filters run, because those remove entries from this same
    // notice.
    std::string listed;
    for (const int fleet : notice->army_inst_list) listed += fmt::format("|{}", fleet);
    if (!notice->hero_list.Empty()) listed += "HeroEndResult";
    for (const Ptr<HeroEndResult>& hero : notice->hero_list)
        listed += fmt::format("|{}", hero ? hero->hero_inst_id : 0);
    Log::Warning("{}####strWarning==={}", Counts("", *notice), listed);
    if (notice->type == kBattle) {
        if (!ShowsAll()) {
            // The heroes must be filtered first: SelectNoHeroInfo keeps a fleet only if its
            // captain is still in hero_list.
            SelectNoHeroInfo(SelectInfo(notice));
            Log::Warning("{}", Counts("挑选后", *notice));
        }
        // A battle left without fleets is dropped without an event, even when every result is to
        // be shown.
        if (notice->army_inst_list.Empty()) return;
        BattleReCordList->Add(notice);
        BattleRewardService::GetInstance()->DispatchEvent(BattleRewardService::NOTICE_HERO_RESULT_CHANGE);
    } else if (notice->type == kExploration) {
        if (!ShowsAll()) SelectInfo(notice);
        if (!notice->hero_list.Empty()) ExploreList->Add(notice);
    }
}

// The index must be valid. A notice with several fleets is handed out but stays queued, and no
// fleet is taken off here: with three fleets it comes back on each call until its list is down to
// one, and that call removes it.
Ptr<CmdNoticeHeroResult> BattleRewardManager::Take(int index) {
    const Ptr<CmdNoticeHeroResult> notice = (*BattleReCordList)[index];
    if (notice->army_inst_list.Count() <= 1) BattleReCordList->RemoveAt(index);
    return notice;
}

Ptr<CmdNoticeHeroResult> BattleRewardManager::GetHeroEndResult() {
    if (!BattleReCordList || BattleReCordList->Empty()) return nullptr;
    return Take(0);
}

Ptr<CmdNoticeHeroResult> BattleRewardManager::GetHeroEndResultByInstId(int64_t InstId) {
    if (!BattleReCordList) return nullptr;
    const int at = BattleReCordList->FindIndex(
        [&](const Ptr<CmdNoticeHeroResult>& each) { return static_cast<int64_t>(each->fight_pos) == InstId; });
    // Here a battle is known by its fight_pos, not by a fleet's id.
    return at >= 0 ? Take(at) : nullptr;
}

bool BattleRewardManager::isHasResultByInstId(int64_t InstId) const {
    return BattleReCordList && BattleReCordList->Any([&](const Ptr<CmdNoticeHeroResult>& each) {
        return static_cast<int64_t>(each->fight_pos) == InstId;
    });
}

Ptr<CmdNoticeHeroResult> BattleRewardManager::GetExploreResultByInstId(int InstId) {
    if (!ExploreList) return nullptr;
    const int at =
        ExploreList->FindIndex([&](const Ptr<CmdNoticeHeroResult>& each) { return each->win_flag == InstId; });
    return at >= 0 ? ExploreList->RemoveAt(at) : nullptr;
}

Ptr<ArmyInfo> BattleRewardManager::IsExistArmyInfo(int instId) {
    const auto login = LoginService::GetInstance();
    // Without a login or a fleet list no fleet is found, which makes SelectNoHeroInfo drop them
    // all.
    if (!login->IsLogined() || !login->Home()->army_info) return nullptr;
    return login->Home()->army_info->out_army_list.Find(
        [&](const Ptr<ArmyInfo>& fleet) { return fleet && fleet->show_info && fleet->show_info->inst_id == instId; });
}

int BattleRewardManager::ShowNum() const {
    int count = 0;
    if (BattleReCordList) {
        // A battle counts once per fleet, so two notices with 2 and 1 fleets give 3.
        for (const Ptr<CmdNoticeHeroResult>& notice : *BattleReCordList) count += notice->army_inst_list.Count();
    }
    return count;
}

// Compares the table rows for the experience before and after the gain, at the hero's rank. With
// hero_exp 900 and add_exp 200 it looks up 900 and 1100; rows of level 4 and 5 give true, two rows
// of level 4 give false.
bool BattleRewardManager::HeroEndResultIsUpLv(const HeroEndResult& pResult) {
    const Ptr<HeroVO> hero = DrawCardService::GetInstance()->getOwnHeroVOByInstID(pResult.hero_inst_id);
    const auto table = DrawCardProxy::GetInstance();
    const Ptr<HeroEXPVO> before = table->getHeroEXPVOByExpAndRank(pResult.hero_exp, hero->rank());
    const Ptr<HeroEXPVO> after = table->getHeroEXPVOByExpAndRank(pResult.hero_exp + pResult.add_exp, hero->rank());
    if (before && after && after->level > before->level) return true;
    if (!before) return false;
    // A hero already at the top level gains nothing more, so this must come before a missing later
    // row is taken as reaching the top.
    if (before->level >= hero->maxLevel()) return false;
    if (!after) return true;
    return after->level >= hero->maxLevel();
}

const Ptr<CmdNoticeHeroResult>& BattleRewardManager::SelectInfo(const Ptr<CmdNoticeHeroResult>& pNotice) {
    pNotice->hero_list.RemoveAll([](const Ptr<HeroEndResult>& hero) { return !hero || !HeroEndResultIsUpLv(*hero); });
    return pNotice;
}

const Ptr<CmdNoticeHeroResult>& BattleRewardManager::SelectNoHeroInfo(const Ptr<CmdNoticeHeroResult>& pNotice) {
    // If fleets 7 and 8 have captains 70 and 80 and only hero 80 is left in hero_list, fleet 7
    // goes and fleet 8 stays.
    pNotice->army_inst_list.RemoveAll([&](int id) {
        const Ptr<ArmyInfo> fleet = IsExistArmyInfo(id);
        if (!fleet) return true;
        return !pNotice->hero_list.Any(
            [&](const Ptr<HeroEndResult>& hero) { return hero && hero->hero_inst_id == fleet->hero_inst_id; });
    });
    return pNotice;
}

} // namespace zen
