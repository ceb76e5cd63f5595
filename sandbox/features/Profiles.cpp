// Accounts, names, portraits and promotion codes.

#include "base/Strings.h"
#include "sandbox/Features.h"
#include "sandbox/features/Alliance.h"

namespace zen::sandbox {
namespace {

constexpr int kSocialNetworkAccount = 1;
constexpr int kChangeMail = 1;
constexpr int kChangePassword = 2;
// Also the highest type that CheckName takes; the types below it are kinds of alliance name.
constexpr int kPlayerName = 3;
constexpr int kFreePortrait = 0;
constexpr int kBoughtPortrait = 1;

/// What each promotion code gives, once to each player.
struct PromotionCode {
    std::string_view code;
    AwardType type;
    int id;
    int amount;
};
constexpr PromotionCode kPromotionCodes[] = {
    {"WELCOME", AwardType::AWARD_CASH, 0, 300},       {"WELCOME", AwardType::AWARD_RES, 1, 20'000},
    {"WELCOME", AwardType::AWARD_RES, 2, 20'000},     {"STARGAZER", AwardType::AWARD_ITEM, 18, 5},
    {"STARGAZER", AwardType::AWARD_USER_ICON, 16, 1},
};

/// The account's password as the accounts keep it: a social network's token changes at every sign-in.
std::string StoredPassword(int type, const std::string& password) {
    return type == kSocialNetworkAccount ? "" : password;
}

// Refuses unless the name and password are right and the account belongs to this very player. Both
// failures give the same quiet result.
void RequireOwnAccount(Player& player, const std::string& name, const std::string& password) {
    // A wrong password is the one refusal that the account windows explain themselves.
    const int uin = [&] {
        try {
            // Only a refusal is turned into the quiet result; other exceptions pass through.
            return player.GetWorld().GetAccounts().Authenticate(name, password);
        } catch (const Refusal&) {
            Refuse(Result::Quiet);
        }
    }();
    Require(uin == player.Uin(), Result::Quiet);
}

void Register(const CmdReqRegist& req, CmdRspRegist& rsp, Player& player) {
    // Comes first, so that a refusal by the accounts leaves the player's mail and binding
    // untouched.
    player.GetWorld().GetAccounts().Add(req.login_name, StoredPassword(req.type, req.password), player.Uin());
    rsp.login_name = req.login_name;
    rsp.password = req.password;
    rsp.mail = req.mail;
    rsp.type = req.type;
    rsp.old_user_name = req.old_user_name;
    rsp.bind_third_part = req.third_part != 0 ? 1 : 0;
    player.Base().bind_third_part = rsp.bind_third_part;
    if (!req.mail.empty()) player.Login().email = req.mail;
    // An account counts as secured with a social network, or with both a password and a mail
    // address. The deed lets Missions complete its matching goals.
    if (req.type == kSocialNetworkAccount || (!req.password.empty() && !req.mail.empty())) player.Did("secure-account");
}

void ChangeAccount(const CmdReqChangeAccoutInfo& req, CmdRspChangeAccoutInfo& rsp, Player& player) {
    // Has to precede both branches, since either changes how the account can be reached.
    RequireOwnAccount(player, req.login_name, req.password);
    if (req.type == kChangePassword) {
        Require(!req.param.empty());
        player.GetWorld().GetAccounts().SetPassword(req.login_name, req.param);
    } else {
        Require(req.type == kChangeMail);
        // An empty address clears the stored one, and then no deed is told.
        player.Login().email = req.param;
        if (!req.param.empty()) player.Did("secure-account");
    }
    rsp.login_name = req.login_name;
    rsp.param = req.param;
    rsp.type = req.type;
}

// Only checks the name and password and echoes the request; the player's record stays as it is.
// Unlike in RequireOwnAccount, a refusal reaches the client with its own result.
void SwitchAccount(const CmdReqCheckLogin& req, CmdRspCheckLogin& rsp, Player& player) {
    player.GetWorld().GetAccounts().Authenticate(req.login_name, req.password);
    rsp.login_name = req.login_name;
    rsp.password = req.password;
    rsp.type = req.type;
}

/// The player, other than `self`, who is called so; names are told apart without regard to case.
int NameOwner(World& world, const std::string& name, int self) {
    for (const Player& other : world.Players()) {
        // Leaving out the player lets them change just the case of their own name, say from
        // "orion" to "Orion". For anybody else both spellings are taken.
        if (other.Uin() != self && ToLower(other.Base().user_name) == ToLower(name)) return other.Uin();
    }
    return 0;
}

void CheckName(const CmdReqCheckName& req, CmdRspCheckName& rsp, Player& player) {
    Require(req.type >= 1 && req.type <= kPlayerName, Result::Unsupported);
    rsp.name = req.name;
    rsp.type = req.type;
    // Types 1 and 2 go on to the alliance check unchanged.
    const int owner = req.type == kPlayerName ? NameOwner(player.GetWorld(), req.name, player.Uin())
                                              : AllianceNameOwner(player.GetWorld(), req.name, req.type);
    if (req.type == kPlayerName) rsp.user_id = owner;
    // The flag is 1 for a name that can be used; a name of blanks alone gets 0 even though nobody
    // owns it.
    rsp.flag = !Trim(req.name).empty() && owner == 0 ? 1 : 0;
}

// Checks the name before it touches the items, so a blank or taken name costs nothing. The new
// name is set only once an item has been taken.
void Rename(const CmdReqChangeUserName& req, CmdRspChangeUserName& rsp, Player& player) {
    Require(!Trim(req.new_name).empty());
    Require(NameOwner(player.GetWorld(), req.new_name, player.Uin()) == 0, Result::NameTaken);
    const int function = Table::Param("item_change_playername").Int();
    Ptr<DBItemInfo> item;
    // Several items may share the renaming function; the first one that the player holds is used,
    // and the break keeps it to a single item.
    for (const Row* row : Table::Named("items_c").Where({{"item_func", function}})) {
        if (player.ItemCount(row->Id()) > 0) {
            item = player.TakeItem(row->Id());
            player.Did("use-item", row->Id(), 1);
            break;
        }
    }
    // Still null when the player held none of the items.
    Require(bool(item), Result::NotEnoughItems);
    player.Base().user_name = req.new_name;
    rsp.new_name = req.new_name;
    rsp.item_info = item;
    player.FillTotals(rsp);
}

// Free portraits belong to everybody without being listed in pic_ids, so a search of that list
// alone would miss them.
bool OwnsPortrait(Player& player, const Row& portrait) {
    return portrait["hp_unlocktype"].Int() == kFreePortrait ||
           player.Data().user_pic_info->pic_ids.Contains(portrait.Id());
}

void ChangePortrait(const CmdReqChangeUserPic& req, CmdRspChangeUserPic& rsp, Player& player) {
    Require(OwnsPortrait(player, Table::Named("headportrait_c").At(req.pic_id)), Result::NotAllowed);
    player.Base().user_pic = req.pic_id;
    rsp.pic_id = req.pic_id;
}

void BuyPortrait(const CmdReqGecBuyUserPic& req, CmdNoticeUnlockUserPic& rsp, Player& player) {
    const Row& portrait = Table::Named("headportrait_c").At(req.pic_id);
    Require(portrait["hp_unlocktype"].Int() == kBoughtPortrait, Result::NotAllowed);
    // The portrait is known to be a bought one here, so this comes down to whether pic_ids holds
    // it already.
    Require(!OwnsPortrait(player, portrait), Result::AlreadyDone);
    player.Pay({.cash = portrait["hp_gec"].Int()});
    player.Data().user_pic_info->pic_ids.Add(req.pic_id);
    rsp.pic_unlock_id = {req.pic_id};
    player.FillTotals(rsp);
}

void RedeemCode(const CmdReqGetCDKeyAward& req, CmdRspGetCDKeyAward& rsp, Player& player) {
    Awards awards;
    for (const PromotionCode& entry : kPromotionCodes) {
        // The match is exact, case included. "WELCOME" collects three awards: 300 cash and 20,000
        // each of resources 1 and 2.
        if (entry.code == req.cd_key) awards.Add(MakeAward(entry.type, entry.id, entry.amount));
    }
    Require(!awards.Empty(), Result::NotFound);
    // A reference into the saved numbers, so setting it to 1 below is what marks the code as used.
    // The mark belongs to the code as a whole: an entry added to a code later does not reach
    // players who have redeemed it.
    int64_t& redeemed = player.Saved().Number("promotion." + req.cd_key);
    Require(redeemed == 0, Result::AlreadyDone);
    redeemed = 1;
    rsp.award_info = player.Grant(awards);
    player.FillTotals(rsp);
}

/// Another player, who logs in with this account name and password.
void AddAccount(Player& player, const SeedArgs& args) {
    World& world = player.GetWorld();
    world.GetAccounts().Add(args[0].Text(), args[1].Text(), world.CreatePlayer().Uin());
}

} // namespace

void AddProfiles(Rulebook& rules) {
    rules.Seed("account", AddAccount);
    rules.On(Register);
    rules.On(ChangeAccount);
    rules.On(SwitchAccount);
    rules.On(CheckName);
    rules.On(Rename);
    rules.On(ChangePortrait);
    // Names both ids, unlike the other handlers, because the reply type is called a notice while
    // it answers as RspUnlockUserPic.
    rules.On(CmdID::ReqGecBuyUserPic, CmdID::RspUnlockUserPic, BuyPortrait);
    rules.On(RedeemCode);
}

} // namespace zen::sandbox
