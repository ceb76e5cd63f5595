#include "sandbox/Features.h"
#include "sandbox/FieldPath.h"

namespace zen::sandbox {
namespace {

constexpr Cost kStartingStock{
    .energy = 20'000, .mineral = 20'000, .crystal = 5'000, .alloy = 5'000, .power = 100, .cash = 2'000};

void Heartbeat(const CmdReqHeart&, CmdRspHeart& rsp, Player& player) { rsp.revert = static_cast<int>(player.Now()); }

/// What every other feature can count on, and may overwrite.
void Welcome(Player& player) {
    DBBaseInfo& base = player.Base();
    base.user_name = fmt::format("Commander{}", player.Uin() - World::kFirstUin + 1);
    // Commanders start with one of the four free portraits in turn, so that the others of the world do not all wear
    // the first player's face.
    constexpr int kFreePortraits = 4;
    base.user_pic = 1 + (player.Uin() - World::kFirstUin) % kFreePortraits;
    base.level = 1;
    base.base_k = World::kHomeServer;
    base.position = New<Position>(Position{.k = World::kHomeServer});
    base.regist_time = player.Now();
    base.charge_time = player.Now();
    player.Gain(kStartingStock);
}

void SetCash(Player& player, const SeedArgs& args) {
    player.Gain({.cash = args[0].Long() - player.Cash()});
    player.Push(CmdNoticeCashChange{.cash = player.Cash()});
}

/// One amount for all four basic resources, or one for each.
void SetResources(Player& player, const SeedArgs& args) {
    const auto wanted = [&](size_t index) { return args[args.Count() == 1 ? 0 : index].Long(); };
    const Cost stock = player.Stock();
    player.Gain(
        {wanted(0) - stock.energy, wanted(1) - stock.mineral, wanted(2) - stock.crystal, wanted(3) - stock.alloy});
}

void GiveItem(Player& player, const SeedArgs& args) {
    const int count = args.Count() > 1 ? args[1].Int() : 1;
    player.Push(
        CmdNoticeChangeAward{.award_info = player.Grant({MakeAward(AwardType::AWARD_ITEM, args[0].Int(), count)})});
}

void SetLoginField(Player& player, const SeedArgs& args) {
    SetField(CUserData::kType, &player.Data(), args[0].Text(), args[1].Text());
}

} // namespace

void AddBasics(Rulebook& rules) {
    rules.On(Heartbeat);
    rules.Ignore(ChatCmdID::ReqChatHeart);
    rules.Ignore(CmdID::ReqReportTime);
    rules.OnNewPlayer(Welcome, Turn::Early);
    rules.Seed("cash", SetCash);
    rules.Seed("resources", SetResources);
    rules.Seed("item", GiveItem);
    rules.Seed("set", SetLoginField);
}

} // namespace zen::sandbox
