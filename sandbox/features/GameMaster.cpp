#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

/// The commands of a development server, each with what it takes after its name.
constexpr std::string_view kAddCash = "Add Cash";         // amount
constexpr std::string_view kAddItem = "Add Item";         // item, count
constexpr std::string_view kAddResource = "Add Resource"; // amount of each of the four
constexpr std::string_view kSetLevel = "Set Level";       // level
constexpr std::string_view kCommands[] = {kAddCash, kAddItem, kAddResource, kSetLevel};

/// Most that one command may add, so that a typing slip cannot overflow a balance.
constexpr int64_t kMostAdded = 1'000'000'000;
constexpr int kHighestLevel = 50;

void List_(const CmdReqGetGmInfo&, CmdRspGetGmInfo& rsp, Player&) {
    for (const std::string_view command : kCommands) rsp.gm_cmd.Add(std::string(command));
}

/// The argument at `index` as a number within limits; anything else turns the command down.
int64_t Argument(const List<std::string>& texts, int index, int64_t least, int64_t most) {
    Require(index < texts.Count());
    const std::optional<int64_t> value = ParseLong(texts[index]);
    Require(value && *value >= least && *value <= most);
    return *value;
}

void Grant(Player& player, const Awards& awards) {
    player.Push(CmdNoticeChangeAward{.award_info = player.Grant(awards)});
}

/// The console splits a typed line at spaces as well as colons, so "Add Cash:100" arrives as three words; a name
/// that spans the first two words is put back together.
List<std::string> Rejoined(const List<std::string>& texts) {
    if (texts.Count() < 2 || std::ranges::count(kCommands, std::string_view(texts[0])) != 0) return texts;
    const std::string joined = texts[0] + " " + texts[1];
    if (std::ranges::count(kCommands, std::string_view(joined)) == 0) return texts;
    List<std::string> rejoined{joined};
    for (int i = 2; i < texts.Count(); ++i) rejoined.Add(texts[i]);
    return rejoined;
}

/// Runs one command and echoes it. The echo of "Add Cash" carries the new balance, which the client takes as it is.
void Run(const CmdReqGM& req, CmdRspGM& rsp, Player& player) {
    Require(req.gm_info && !req.gm_info->gm_cmd.Empty());
    const List<std::string> texts = Rejoined(req.gm_info->gm_cmd);
    const std::string& name = texts[0];
    List<std::string> echo = texts;
    if (name == kAddCash) {
        const int64_t amount = Argument(texts, 1, -player.Cash(), kMostAdded);
        player.Gain({.cash = amount});
        echo = {std::string(kAddCash), std::to_string(player.Cash())};
    } else if (name == kAddItem) {
        const int item = static_cast<int>(Argument(texts, 1, 1, std::numeric_limits<int>::max()));
        Require(Table::Named("items_c").Find(item) != nullptr, Result::NotFound);
        Grant(player, {MakeAward(AwardType::AWARD_ITEM, item, static_cast<int>(Argument(texts, 2, 1, 9999)))});
    } else if (name == kAddResource) {
        const int amount = static_cast<int>(Argument(texts, 1, 1, kMostAdded));
        Awards awards;
        for (int resource = 1; resource <= 4; ++resource) {
            awards.Add(MakeAward(AwardType::AWARD_RES, resource, amount));
        }
        Grant(player, awards);
    } else if (name == kSetLevel) {
        player.Base().level = static_cast<int>(Argument(texts, 1, 1, kHighestLevel));
    } else {
        Refuse(Result::Unsupported);
    }
    rsp.gm_info = Share(GMInfo{.gm_cmd = echo});
}

} // namespace

void AddGameMaster(Rulebook& rules) {
    rules.On(List_);
    rules.On(Run);
}

} // namespace zen::sandbox
