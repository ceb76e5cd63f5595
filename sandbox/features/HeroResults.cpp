// The heroes' results that the server pushes after a battle.

#include "sandbox/Features.h"
#include "sandbox/features/Heroes.h"

namespace zen::sandbox {
namespace {

constexpr int kBattle = 0;
constexpr int kWon = 1;
/// The fight area of the seeded battle.
constexpr uint64_t kFightArea = 7001;

int ExpOfLevel(int level, int rarity) {
    return Table::Named("cardexp_c").At(level)[fmt::format("exp_rareall{}", rarity)].Int();
}

/// hero-result: the player's fleets come back from a won battle, the first with the first captain aboard, who
/// rises two levels.
void SeedHeroResult(Player& player) {
    List<Ptr<ArmyInfo>>& fleets = player.Data().army_info->out_army_list;
    List<Ptr<HeroInfo>>& heroes = player.Data().hero_info->hero_list;
    Require(!fleets.Empty() && !heroes.Empty(), Result::NotFound);
    const Ptr<ArmyInfo> flagship = fleets.First();
    const Ptr<HeroInfo> captain = heroes.First();
    flagship->hero_inst_id = captain->hero_inst_id;
    const int rarity = Table::Named("captaincard_c").At(captain->hero_id)["captain_raretype"].Int();
    const int before = captain->hero_exp;
    const int gain = ExpOfLevel(captain->hero_level + 2, rarity) - before + 40;
    const Ptr<HeroInfo> raised = GiveHeroExperience(player, captain->hero_inst_id, gain);
    player.Push(CmdRspUpdateArmyInfo{.out_army_list = {flagship}});
    player.Push(CmdRspAddHeroExp{.hero_info = raised});
    CmdNoticeHeroResult notice{
        .hero_list = {Share(HeroEndResult{.hero_inst_id = captain->hero_inst_id, .add_exp = gain, .hero_exp = before})},
        .end_time = player.Now() - 90,
        .win_flag = kWon,
        .fight_pos = kFightArea,
        .type = kBattle};
    for (const Ptr<ArmyInfo>& fleet : fleets) notice.army_inst_list.Add(fleet->show_info->inst_id);
    player.Push(notice);
}

} // namespace

void AddHeroResults(Rulebook& rules) { rules.Seed("hero-result", SeedHeroResult, Turn::Late); }

} // namespace zen::sandbox
