/*
 * Keeps the captives that the player holds and lets the player buy back heroes of their own. A
 * release strikes one entry from the captive list, while a redemption works on the player's own
 * hero record and a ransom table. The seeds fill the list with invented captives, drawing looks
 * and owners from tables and from the other players in the world.
 */
#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

constexpr int kHeroIdle = 0;
constexpr int kHeroCaptured = 2;
constexpr int kCaptivesOfFullStation = 4;
constexpr int kLevelsBetweenCaptives = 4;

// Hands out the stored list itself, so adding or removing through it changes the player's data
// even though the player is const.
List<Ptr<DBPrisonInfo>>& Captives(const Player& player) { return player.Data().prision->hero_list_; }

void Release(const CmdReqReleaseHero& req, CmdRspPrisonChange& rsp, Player& player) {
    Require(Captives(player).Remove(Captives(player).FindBy(&DBPrisonInfo::inst_id, req.inst_id)), Result::NotFound);
    rsp.prision_info_change = Captives(player);
    player.FillTotals(rsp);
}

// The hero's level picks the row and the rarity picks the pair of columns: rarity 3 reads
// ransom_resource3 for the kind and ransom_rank3 for the amount.
Cost RansomOf(const HeroInfo& hero) {
    const int rank = Table::Named("captaincard_c").At(hero.hero_id)["captain_raretype"].Int();
    const Row& ransom = Table::Named("ransom_c").At(hero.hero_level);
    return Cost::OfResource(ransom[fmt::format("ransom_resource{}", rank)].Int(),
                            ransom[fmt::format("ransom_rank{}", rank)].Long());
}

void Redeem(const CmdReqRedeemHero& req, CmdRspSendHero& rsp, Player& player) {
    const Ptr<HeroInfo> hero = player.Data().hero_info->hero_list.FindBy(&HeroInfo::hero_inst_id, req.hero_inst_id);
    // Checked before the payment, so a hero who is not captured costs nothing.
    Require(hero && hero->status == kHeroCaptured, Result::NotFound);
    player.Pay(RansomOf(*hero));
    hero->status = kHeroIdle;
    hero->prison_uin = 0;
    rsp.hero_info = hero;
    player.FillTotals(rsp);
}

/// The id of a table's row, counting round and passing over row 0, which stands for none; 0 without the table.
int NthId(std::string_view table, int index) {
    if (!Table::Exists(table)) return 0;
    const List<int> ids =
        List<Row>::From(Table::Named(table).Rows()).Map(&Row::Id).Where([](int id) { return id != 0; });
    // With ids 1, 2 and 3, index 7 gives 7 % 3 = 1 and so the id 2.
    return ids[index % ids.Count()];
}

/// Somebody else in the world; when the player is alone in it, two rival commanders join it to own the captives.
int StrangerTo(const Player& player, int index) {
    List<int> others = List<Player>::From(player.GetWorld().Players()).Map(&Player::Uin).Where([&](int uin) {
        return uin != player.Uin();
    });
    if (others.Empty()) {
        for (const std::string_view name : {"Varo Kestrel", "Imra Solenne"}) {
            Player rival = player.GetWorld().CreatePlayer();
            rival.Base().user_name = std::string(name);
            others.Add(rival.Uin());
        }
    }
    return others[index % others.Count()];
}

// Four captives get the levels 1, 5, 9 and 13. The stride of 7 makes neighbouring captives differ
// in hero, family and skill by more than one row.
void TakeCaptives(const Player& player, int count) {
    constexpr int kRowStride = 7;
    for (int i = 0; i < count; ++i) {
        const int inst = player.NextId("captive");
        Captives(player).Add(Share(DBPrisonInfo{
            .inst_id = inst,
            .hero_inst_id = inst,
            .hero_id = NthId("captaincard_c", inst * kRowStride),
            .hero_level = 1 + i * kLevelsBetweenCaptives,
            .uin = StrangerTo(player, inst),
            .name_id = NthId("captainname_c", inst),
            .family_id = NthId("captainfamily_c", inst * kRowStride),
            .pic_id = NthId("captainhead_c", inst),
            .skill_id = {NthId("trait_c", inst * kRowStride)},
        }));
    }
    player.Push(CmdRspPrisonChange{.prision_info_change = Captives(player)});
}

} // namespace

void AddPrison(Rulebook& rules) {
    rules.On(Release);
    rules.On(Redeem);
    rules.Seed("captives", [](Player& player, const SeedArgs& args) { TakeCaptives(player, args[0].Int()); });
    // Research registers a seed under this name too, so the name stands for a state that several
    // features build together.
    rules.Seed("full-station", [](Player& player) { TakeCaptives(player, kCaptivesOfFullStation); });
}

} // namespace zen::sandbox
