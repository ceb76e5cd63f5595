// What the client and the sandbox must agree on once the traffic has stopped. A feature adds a line to kComparisons.

#include "journeys/runner/Verbs.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"

#include <fmt/ranges.h>

namespace zen::journey {
namespace {

/// Gives what differs, or nothing.
using Comparison = std::string (*)(const CUserData& client, const sandbox::Player& server);

/// The client dates a snapshot by its own reading of the server's clock, which lags by up to this many seconds.
constexpr uint32_t kClockSlack = 2;

template <class T>
std::string Differ(std::string_view what, const T& client, const T& server) {
    return client == server ? "" : fmt::format("{}: the client has {}, the sandbox {}", what, client, server);
}

std::string CompareBalance(const CUserData& client, const sandbox::Player& server) {
    return Differ("cash", client.base_info->credits, server.Base().credits);
}

std::string CompareResources(const CUserData& client, const sandbox::Player& server) {
    using sandbox::Cost;
    const Cost ours = sandbox::StockOf(client, server.Now());
    const Cost theirs = server.Stock();
    const Cost soon = sandbox::StockOf(server.Data(), server.Now() + kClockSlack);
    for (const auto& [name, amount] : {std::pair{"energy", &Cost::energy},
                                       {"mineral", &Cost::mineral},
                                       {"crystal", &Cost::crystal},
                                       {"alloy", &Cost::alloy},
                                       {"jump power", &Cost::power},
                                       {"black coins", &Cost::blackCoin}}) {
        const int64_t slack = std::abs(soon.*amount - theirs.*amount) + 1;
        if (std::abs(ours.*amount - theirs.*amount) > slack) return Differ(name, ours.*amount, theirs.*amount);
    }
    return "";
}

std::map<int, int> BagOf(const CUserData& data) {
    std::map<int, int> counts;
    for (const Ptr<DBItemInfo>& item : data.pack_info->item_list) {
        if (item->item_num != 0) counts[item->item_id] += item->item_num;
    }
    return counts;
}

std::string CompareBag(const CUserData& client, const sandbox::Player& server) {
    return Differ("the bag", BagOf(client), BagOf(server.Data()));
}

std::string CompareShipPlans(const CUserData& client, const sandbox::Player& server) {
    const auto ids = [](const CUserData& data) {
        std::vector<int> plans;
        if (data.plan_info) {
            for (const Ptr<WarShipPlanningInfo>& plan : data.plan_info->planing_info) plans.push_back(plan->inst_id);
        }
        return plans;
    };
    return Differ("the ship plans", ids(client), ids(server.Data()));
}

std::vector<int> GiftsOf(const CUserData& data) {
    std::vector<int> gifts;
    if (data.gift) {
        for (const Ptr<GiftInfo>& gift : data.gift->gift_list) gifts.push_back(gift->inst);
    }
    return gifts;
}

std::string CompareGifts(const CUserData& client, const sandbox::Player& server) {
    return Differ("the gift box", GiftsOf(client), GiftsOf(server.Data()));
}

std::string CompareSupplyBox(const CUserData& client, const sandbox::Player& server) {
    const auto boxes = [](const CUserData& data) {
        return data.reward_info ? std::pair(data.reward_info->get_times, data.reward_info->gift_id) : std::pair(0, 0);
    };
    return Differ("the supply boxes taken and the next gift", boxes(client), boxes(server.Data()));
}

std::string CompareAlliance(const CUserData& client, const sandbox::Player& server) {
    // The client keeps the player's alliance record on leaving, so only the points are compared.
    const auto points = [](const CUserData& data) {
        return data.union_user_info ? data.union_user_info->union_score : 0;
    };
    return Differ("the personal alliance score", points(client), points(server.Data()));
}

constexpr Comparison kComparisons[] = {
    CompareBalance, CompareResources, CompareBag, CompareGifts, CompareSupplyBox, CompareShipPlans, CompareAlliance,
};

} // namespace

void AwaitAgreement(Session& session) {
    if (!session.IsStarted() || session.HasQuit()) return;
    session.Await([&]() -> std::string {
        const std::optional<sandbox::Player> player =
            session.Servers().GetWorld().FindPlayer(session.Servers().OnlineUin());
        if (!player || !IsPlayerLoggedIn()) return "";
        for (const Comparison compare : kComparisons) {
            const std::string difference = compare(*LoginService::GetInstance()->LoginInfo()->home_user_data, *player);
            if (!difference.empty()) return difference;
        }
        return "";
    });
}

} // namespace zen::journey
