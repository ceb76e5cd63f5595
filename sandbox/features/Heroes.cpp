/*
 * Moves a player's captains from draw to dismissal, and turns collected pieces into unlocks or
 * coins. A draw fills `refreash_hero_list` with candidates, recruiting copies one of them into
 * `hero_list`, and from there captains are assigned, fed or dismissed. All of it lives in the
 * player's `hero_info` and `piece_info`, which the handlers change in place and answer from.
 * Experience is a running total measured against the thresholds of `cardexp_c`, so a captain
 * placed at a higher level needs the matching total as well.
 */
#include "sandbox/features/Heroes.h"

#include "sandbox/Features.h"
#include "sandbox/features/Ships.h"

namespace zen::sandbox {
namespace {

constexpr int kStartingCap = 5;
constexpr int kFirstCaptain = 1;
constexpr int kCandidates = 3;
// In seconds, the unit of `player.Now()`: one free draw a day.
constexpr int64_t kFreeDrawEvery = 86'400;
constexpr int kDrawPrice = 50;
constexpr int kHeroExpItemFunc = 10;
// Indexed by rarity, so a rarity must lie between 0 and 5: rarity 3 gives two skills, rarity 5
// three.
constexpr int kSkillsOfRarity[] = {0, 1, 1, 2, 2, 3};
constexpr int kPortraits = 24;
constexpr int kBlueprint = 3;

const Table& Kinds() { return Table::Named("captaincard_c"); }
int RarityOf(int kind) { return Kinds().At(kind)["captain_raretype"].Int(); }

// The total experience counted from zero, not the step from the level before. The rarity picks the
// column: rarity 3 reads `exp_rareall3`.
int CumulativeExp(int level, int rarity) {
    return Table::Named("cardexp_c").At(level)[fmt::format("exp_rareall{}", rarity)].Int();
}

/// A kind of captain, rarer ones less often: rarity r comes 2^(5-r) times as seldom as the top.
int DrawKind(const Player& player) {
    std::vector<int> pool;
    for (const Row& row : Kinds().Rows()) {
        if (row.Id() < 1) continue;
        // The weight is the number of slots a kind takes in the pool: rarity 5 takes one, rarity 3
        // four and rarity 1 sixteen, so common kinds come up more often. A rarity above 5 would
        // make the shift count negative, which is undefined.
        for (int i = 0; i < 1 << (5 - row["captain_raretype"].Int()); ++i) pool.push_back(row.Id());
    }
    return pool[player.GetWorld().Roll(static_cast<int>(pool.size()))];
}

Ptr<HeroInfo> Candidate(const Player& player) {
    const int kind = DrawKind(player);
    // Name, family and portrait ids start at 1, hence the 1 added to each roll; the two name
    // tables must number their rows from 1 without gaps.
    const auto hero = Share(HeroInfo{
        .hero_inst_id = player.NextId("hero"),
        .hero_id = kind,
        .hero_level = 1,
        .name_id = 1 + player.GetWorld().Roll(Table::Named("captainname_c").Rows().size()),
        .family_id = 1 + player.GetWorld().Roll(Table::Named("captainfamily_c").Rows().size()),
        .pic_id = 1 + player.GetWorld().Roll(kPortraits),
    });
    const size_t skills = Table::Named("trait_c").Rows().size();
    // Each skill is rolled on its own, so a captain can get the same one twice.
    for (int i = 0; i < kSkillsOfRarity[RarityOf(kind)]; ++i) {
        hero->skill_id.Add(1 + player.GetWorld().Roll(static_cast<int>(skills)));
    }
    return hero;
}

// Replaces all the candidates, so those not recruited are lost, and restarts the wait for the free
// draw whether this one was paid for or not.
void Draw(const Player& player) {
    DBHeroInfo& heroes = *player.Data().hero_info;
    heroes.refreash_hero_list.Clear();
    for (int i = 0; i < kCandidates; ++i) heroes.refreash_hero_list.Add(Candidate(player));
    heroes.refreash_time = player.Now();
    ++heroes.refreash_count;
}

void Welcome(Player& player) {
    player.Data().hero_info->hero_max = kStartingCap;
    Draw(player);
    // Must follow `Draw`, which sets the time to now. Moved back a whole day, it makes the
    // player's first refresh free.
    player.Data().hero_info->refreash_time = player.Now() - kFreeDrawEvery;
    if (!player.GetWorld().NewPlayersKnowTheGame()) GiveFirstCaptain(player);
}

void Refresh(const CmdReqRefreashHero& req, CmdRspRefreashHero& rsp, Player& player) {
    const bool isFree = player.Now() >= player.Data().hero_info->refreash_time + kFreeDrawEvery;
    // The client has to name the right price for a paid draw. When the draw is free the price it
    // sends is ignored and nothing is taken.
    Require(isFree || req.cash == kDrawPrice);
    if (!isFree) player.Pay({.cash = kDrawPrice});
    Draw(player);
    rsp.cash = player.Cash();
    rsp.refreash_time = player.Data().hero_info->refreash_time;
    rsp.refreash_hero_list = player.Data().hero_info->refreash_hero_list;
}

void Recruit(const CmdReqRecruitHero& req, CmdRspRecruitHero& rsp, Player& player) {
    DBHeroInfo& heroes = *player.Data().hero_info;
    const Ptr<HeroInfo> candidate = heroes.refreash_hero_list.FindBy(&HeroInfo::hero_inst_id, req.hero_inst_id);
    Require(bool(candidate), Result::NotFound);
    // `param` is 1 on a candidate already recruited, so one draw yields one captain at most.
    // `Draw` lifts the bar by replacing the list.
    Require(!heroes.refreash_hero_list.Any([](const auto& hero) { return hero->param == 1; }), Result::NotAllowed);
    Require(heroes.hero_list.Count() < heroes.hero_max, Result::NotAllowed);
    candidate->param = 1;
    // The player owns a copy, so later changes to the captain leave the candidate on show as it
    // was drawn.
    heroes.hero_list.Add(Share(HeroInfo(*candidate)));
    rsp.hero_info = player.Data().hero_info;
}

void Dismiss(const CmdReqDeleteHero& req, CmdRspDeleteHero& rsp, Player& player) {
    List<Ptr<HeroInfo>>& owned = player.Data().hero_info->hero_list;
    const Ptr<HeroInfo> hero = owned.FindBy(&HeroInfo::hero_inst_id, req.hero_inst_id);
    // `Assign` gives status 1 to a captain with a fleet, who must be taken off it before being
    // dismissed.
    Require(hero && hero->status == 0, Result::NotAllowed);
    owned.Remove(hero);
    rsp.hero_list = owned;
}

void Assign(const CmdReqSendHero& req, CmdRspSendHero& rsp, Player& player) {
    const Ptr<HeroInfo> hero = player.Data().hero_info->hero_list.FindBy(&HeroInfo::hero_inst_id, req.hero_inst_id);
    Require(hero && hero->status != 2, Result::NotAllowed);
    hero->fleet_id = req.fleet_id;
    // A fleet id of 0 or less takes the captain off duty.
    hero->status = req.fleet_id > 0 ? 1 : 0;
    rsp.hero_info = hero;
    player.FillTotals(rsp);
}

void CaptainCap(const CmdReqHeroCaptain&, CmdRspHeroCaptain& rsp, Player& player) {
    rsp.hero_max = player.Data().hero_info->hero_max;
}

void FeedExperience(const CmdReqAddHeroExp& req, CmdRspAddHeroExp& rsp, Player& player) {
    const Row& item = Table::Named("items_c").At(req.item_id);
    Require(item["item_func"].Int() == kHeroExpItemFunc, Result::NotAllowed);
    rsp.item_info = player.TakeItem(req.item_id);
    rsp.hero_info = GiveHeroExperience(player, req.hero_inst_id, item["item_param1"].Int());
}

void CombinePiece(const CmdReqUnlockPiece& req, CmdRspUnlockPiece& rsp, Player& player) {
    DBPieceInfo& pieces = *player.Data().piece_info;
    const Row& row = Table::Named("pieces").At(req.id);
    const Ptr<PieceInfo> held = pieces.piece_info.FindBy(&PieceInfo::id, req.id);
    Require(held && !pieces.unlock_list.Contains(req.id), Result::NotAllowed);
    // With 22 pieces held of 30 needed, 8 are missing and come from the wildcard; with 35 held
    // none are, and the wildcard fields of the request are not looked at.
    const int missing = std::max(0, row["piece_maxcount"].Int() - held->num);
    int common = 0;
    if (missing > 0) {
        const Ptr<PieceInfo> wildcard = pieces.piece_info.FindBy(&PieceInfo::id, req.comm_piece_id);
        const Row* wildRow = Table::Named("pieces").Find(req.comm_piece_id);
        // A wildcard must be marked common and be of the same type as the piece it fills in for.
        // These checks come before the first change, so a refusal here leaves both counts alone.
        Require(wildcard && wildRow && (*wildRow)["piece_iscommon"].Int() == 1, Result::NotEnoughItems);
        Require((*wildRow)["piece_type"].Int() == row["piece_type"].Int(), Result::BadRequest);
        Require(wildcard->num >= missing, Result::NotEnoughItems);
        wildcard->num -= missing;
        common = wildcard->num;
        rsp.comm_piece_id = req.comm_piece_id;
        rsp.comm_piece_num = common;
    }
    // Pieces beyond the need are kept: 35 held of 30 leaves 5. Where the wildcard filled a gap the
    // difference is negative and the count stops at 0.
    held->num = std::max(0, held->num - row["piece_maxcount"].Int());
    pieces.unlock_list.Add(req.id);
    rsp.id = req.id;
    rsp.num = held->num;
    if (row["piece_type"].Int() == kBlueprint) rsp.ship_plan_info = AddStockPlan(player, row["piece_bind_id"].Int());
}

void BreakPiece(const CmdReqBreakPiece& req, CmdRspBreakPiece& rsp, Player& player) {
    List<Ptr<PieceInfo>>& held = player.Data().piece_info->piece_info;
    const Ptr<PieceInfo> piece = held.FindBy(&PieceInfo::id, req.id);
    Require(piece && piece->num > 0, Result::NotFound);
    const int rare = Table::Named("pieces").At(req.id)["piece_rare"].Int();
    // The whole stack is broken at once: 4 pieces of rarity 3 give 4 * 3 * 10 = 120.
    rsp.add_num = piece->num * rare * 10;
    player.Gain({.blackCoin = rsp.add_num});
    held.Remove(piece);
    rsp.id = req.id;
    rsp.num = 0;
    player.FillTotals(rsp);
}

void GivePieces(Player& player, const AwardInfo& award) {
    List<Ptr<PieceInfo>>& held = player.Data().piece_info->piece_info;
    // Adds to the record already held, so that each piece id keeps a single one; the lookups by id
    // rely on that.
    if (const Ptr<PieceInfo> piece = held.FindBy(&PieceInfo::id, award.id)) {
        piece->num += award.param;
    } else {
        held.Add(Share(PieceInfo{.id = award.id, .num = award.param}));
    }
}

void Enlist(const Player& player, int kind, int level) {
    Ptr<HeroInfo> hero = Candidate(player);
    hero->hero_id = kind;
    hero->hero_level = level;
    // Starts the captain at the total its level stands for, so that the next experience counts
    // from there.
    hero->hero_exp = CumulativeExp(level, RarityOf(kind));
    hero->param = 1;
    player.Data().hero_info->hero_list.Add(hero);
}

/// A fixed captain of the rewards table joins the player, as many times as the award says, and the client hears of
/// each one.
void GiveFixedCaptain(Player& player, const AwardInfo& award) {
    const Row& fixed = Table::Named("startcaptain_c").At(award.id);
    for (int i = 0; i < award.param; ++i) {
        const auto hero = Share(HeroInfo{
            .hero_inst_id = player.NextId("hero"),
            .hero_id = fixed["startc_type"].Int(),
            .hero_level = 1,
            .name_id = fixed["startc_name"].Int(),
            .family_id = fixed["startc_family"].Int(),
            .pic_id = fixed["startc_resid"].Int(),
            .param = 1,
        });
        // The skills come from the table's row; nothing about this captain is rolled.
        for (const int skill : fixed["startc_triat"].Ints()) hero->skill_id.Add(skill);
        player.Data().hero_info->hero_list.Add(hero);
        player.Push(CmdNoticeAddHero{.hero_info = Share(HeroInfo(*hero))});
    }
}

/// captain KIND [LEVEL]: a captain of that kind joins the player.
void SeedCaptain(Player& player, const SeedArgs& args) {
    Enlist(player, args[0].Int(), args.Count() > 1 ? args[1].Int() : 1);
}

} // namespace

void GiveFirstCaptain(const Player& player) {
    if (player.Data().hero_info->hero_list.Empty()) Enlist(player, kFirstCaptain, 1);
}

void DrawCandidatesForItem(const Player& player) {
    // Takes no cash, but like any draw it puts off the next free one by a day.
    Draw(player);
    const DBHeroInfo& heroes = *player.Data().hero_info;
    player.Push(CmdRspRefreashHero{
        .cash = player.Cash(), .refreash_time = heroes.refreash_time, .refreash_hero_list = heroes.refreash_hero_list});
}

namespace {

/// pieces ID COUNT
void SeedPieces(Player& player, const SeedArgs& args) {
    GivePieces(player, AwardInfo{.type = AwardType::AWARD_DEBRIS, .id = args[0].Int(), .param = args[1].Int()});
}

} // namespace

Ptr<HeroInfo> GiveHeroExperience(const Player& player, int heroInst, int experience) {
    const Ptr<HeroInfo> hero = player.Data().hero_info->hero_list.FindBy(&HeroInfo::hero_inst_id, heroInst);
    Require(bool(hero), Result::NotFound);
    const Row& kind = Kinds().At(hero->hero_id);
    const int top = kind["captain_maxlevel"].Int();
    const int rarity = kind["captain_raretype"].Int();
    Require(hero->hero_level < top, Result::NotAllowed);
    // Experience beyond the highest level's threshold is dropped. If levels 2 and 3 needed 100 and
    // 250, a captain at level 1 with 80 who gains 200 would hold 280 and climb both in one call.
    hero->hero_exp = std::min(hero->hero_exp + experience, CumulativeExp(top, rarity));
    while (hero->hero_level < top && hero->hero_exp >= CumulativeExp(hero->hero_level + 1, rarity)) ++hero->hero_level;
    return hero;
}

// False in the two cases that `GiveHeroExperience` refuses, so a caller can ask first; keep the
// two in step.
bool CanGainExperience(const Player& player, int heroInst) {
    const Ptr<HeroInfo> hero = player.Data().hero_info->hero_list.FindBy(&HeroInfo::hero_inst_id, heroInst);
    return hero && hero->hero_level < Kinds().At(hero->hero_id)["captain_maxlevel"].Int();
}

void AddHeroes(Rulebook& rules) {
    rules.OnNewPlayer(Welcome);
    rules.On(Refresh);
    rules.On(Recruit);
    rules.On(Dismiss);
    rules.On(Assign);
    rules.On(CaptainCap);
    rules.On(FeedExperience);
    rules.On(CombinePiece);
    rules.On(BreakPiece);
    rules.OnAward(AwardType::AWARD_DEBRIS, GivePieces);
    rules.OnAward(AwardType::AWARD_HERO, GiveFixedCaptain);
    rules.Seed("captain", SeedCaptain);
    rules.Seed("pieces", SeedPieces);
}

} // namespace zen::sandbox
