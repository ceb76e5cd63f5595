// What the client and the sandbox must agree on once the traffic has stopped. A feature adds a line to kComparisons.

#include "journeys/runner/Verbs.h"
#include "login/LoginService.h"
#include "net/ConnectionState.h"
#include "sandbox/features/Alliance.h"

#include <fmt/ranges.h>

namespace zen::journey {
namespace {

/// Gives what differs, or nothing.
using Comparison = std::string (*)(const CUserData& client, const sandbox::Player& server);

/// The client dates a snapshot by its own reading of the server's clock, which lags by up to this many seconds.
constexpr uint32_t kClockSlack = 2;

// An empty string means agreement throughout this code. T needs an equality operator and a form
// that fmt can print; the ranges header provides that for the vectors, maps and tuples used below.
template <class T>
std::string Differ(std::string_view what, const T& client, const T& server) {
    return client == server ? "" : fmt::format("{}: the client has {}, the sandbox {}", what, client, server);
}

std::string CompareBalance(const CUserData& client, const sandbox::Player& server) {
    return Differ("cash", client.base_info->credits, server.Base().credits);
}

std::string CompareResources(const CUserData& client, const sandbox::Player& server) {
    using sandbox::Cost;
    // Both stocks are worked out for the same moment, the server's present time, because resources
    // grow between two messages and the stored figures alone would not be comparable.
    const Cost ours = sandbox::StockOf(client, server.Now());
    const Cost theirs = server.Stock();
    const Cost soon = sandbox::StockOf(server.Data(), server.Now() + kClockSlack);
    for (const auto& [name, amount] : {std::pair{"energy", &Cost::energy},
                                       {"mineral", &Cost::mineral},
                                       {"crystal", &Cost::crystal},
                                       {"alloy", &Cost::alloy},
                                       {"jump power", &Cost::power},
                                       {"black coins", &Cost::blackCoin}}) {
        // The slack is what the stock changes by within kClockSlack seconds, plus one for
        // rounding. With 1000 on the server and 1010 two seconds later it is 11, so a client with
        // 989 to 1011 agrees and one with 1012 does not. A stock that does not grow may differ by
        // one at most.
        const int64_t slack = std::abs(soon.*amount - theirs.*amount) + 1;
        if (std::abs(ours.*amount - theirs.*amount) > slack) return Differ(name, ours.*amount, theirs.*amount);
    }
    return "";
}

// Adds up the stacks of an item and leaves out empty ones, since the two sides may divide or clear
// stacks differently. Stacks of 2 and 3 of item 17 and an empty one of item 18 give just 17 with
// 5. The map also makes the order of the list irrelevant.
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
    // The plans are compared in the order in which they are held, so the same plans in another
    // order count as a difference. A player without plan_info equals one with an empty list.
    const auto ids = [](const CUserData& data) {
        std::vector<int> plans;
        if (data.plan_info) {
            for (const Ptr<WarShipPlanningInfo>& plan : data.plan_info->planing_info) plans.push_back(plan->inst_id);
        }
        return plans;
    };
    return Differ("the ship plans", ids(client), ids(server.Data()));
}

// A missing gift record counts as an empty box. The order of the gifts matters here as well.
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
        // Without a record both figures are 0, so a side that has none yet agrees with one that
        // stands at its beginning.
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

std::string ComparePurchaseLimits(const CUserData& client, const sandbox::Player& server) {
    // The client drops a cycle that has ended by itself, the sandbox at the next order: only running cycles count.
    const auto cycles = [&](const CUserData& data) {
        std::vector<std::tuple<int, int, uint32_t>> running;
        if (!data.pay) return running;
        for (const Ptr<LimitPay>& limit : data.pay->limit_pay_list) {
            // Both sides are measured by the server's clock, so a client clock that lags cannot
            // keep a cycle in one list and out of the other. A cycle that ends at this very second
            // still counts as running.
            if (limit->clear_time >= server.Now())
                running.emplace_back(limit->product_id, limit->num, limit->clear_time);
        }
        return running;
    };
    return Differ("the pack purchases of this cycle", cycles(client), cycles(server.Data()));
}

std::string CompareCores(const CUserData& client, const sandbox::Player& server) {
    const auto cores = [](const CUserData& data) {
        std::vector<std::tuple<int, int, uint32_t>> held;
        if (!data.db_new_build_core) return held;
        // The cool-down goes in as stored and is compared exactly, without the slack that
        // resources get.
        for (const Ptr<DBBuildCore>& core : data.db_new_build_core->build_cores)
            held.emplace_back(core->build_core_id, core->build_id, core->cool_down_time);
        return held;
    };
    return Differ("the cores and their cool-downs", cores(client), cores(server.Data()));
}

std::string CompareHomeServer(const CUserData& client, const sandbox::Player& server) {
    const auto home = [](const CUserData& data) {
        // Without a position the station's server counts as 0, and base_k is compared all the
        // same.
        return std::pair(data.base_info->base_k, data.base_info->position ? data.base_info->position->k : 0);
    };
    return Differ("the home server and the station's server", home(client), home(server.Data()));
}

std::string CompareStationPlace(const CUserData& client, const sandbox::Player& server) {
    const auto place = [](const CUserData& data) {
        const Ptr<Position>& at = data.base_info->position;
        // The coordinates are compared exactly, as both sides should hold the very numbers that
        // were sent. No position equals a place of all zeros.
        return at ? std::tuple(at->k, at->s, at->x, at->y) : std::tuple(0, 0, 0.0f, 0.0f);
    };
    return Differ("the station's place", place(client), place(server.Data()));
}

std::string CompareOwnMission(const CUserData& client, const sandbox::Player& server) {
    const auto own = [](const CUserData& data) {
        const Ptr<DBUnionUserData>& member = data.union_user_info;
        // Without a mission all three figures are 0, and mission_num is left out of the comparison
        // even if it is set.
        if (!member || !member->per_mission_info) return std::tuple(0, 0, 0);
        return std::tuple(member->mission_num, member->per_mission_info->inst_id, member->per_mission_info->status);
    };
    return Differ("the player's alliance mission", own(client), own(server.Data()));
}

/// Every fleet with what it does, its ships and its cargo; the ships in the dock; the fleets at work on a node.
std::string CompareFleets(const CUserData& client, const sandbox::Player& server) {
    using Stacks = std::vector<std::pair<int, int>>;
    // Sorting removes the order of the stacks, but stacks of one type are not added up as in
    // BagOf: two stacks of 5 differ from one of 10.
    const auto stacks = [](const List<Ptr<ArmyDesc>>& list) {
        Stacks held;
        for (const Ptr<ArmyDesc>& stack : list) held.emplace_back(stack->soldier_type, stack->soldier_num);
        std::ranges::sort(held);
        return held;
    };
    const auto fleets = [&](const CUserData& data) {
        std::vector<std::tuple<int, int, int, Stacks, Stacks>> out;
        if (!data.army_info) return out;
        for (const Ptr<ArmyInfo>& fleet : data.army_info->out_army_list) {
            // A fleet without show_info has no instance to be known by, so it is passed over on
            // either side.
            if (!fleet->show_info) continue;
            Stacks cargo;
            // The cargo is left unsorted, unlike the ships, so its loads must come in the same
            // order on both sides.
            for (const Ptr<ArmySource>& load : fleet->army_source) cargo.emplace_back(load->type, load->num);
            out.emplace_back(fleet->show_info->inst_id, fleet->show_info->status, fleet->show_info->type,
                             stacks(fleet->army_desc), cargo);
        }
        // The tuples begin with the instance, so this puts the fleets in the order of their
        // instances, whichever way each side lists them.
        std::ranges::sort(out);
        return out;
    };
    const auto dock = [&](const CUserData& data) { return data.army_info ? stacks(data.army_info->army) : Stacks{}; };
    const auto working = [](const CUserData& data) {
        std::vector<int> insts;
        if (!data.army_info) return insts;
        for (const Ptr<OutArmySourceInfo>& work : data.army_info->out_source_army_list) {
            if (work->army_info && work->army_info->show_info) insts.push_back(work->army_info->show_info->inst_id);
        }
        std::ranges::sort(insts);
        return insts;
    };
    // The fleets come before the dock, and the dock before the nodes. Only the first difference is
    // returned, so a later one shows up once the earlier one is gone.
    if (std::string differ =
            Differ("the fleets (instance, status, order, ships, cargo)", fleets(client), fleets(server.Data()));
        !differ.empty())
        return differ;
    if (std::string differ = Differ("the dock", dock(client), dock(server.Data())); !differ.empty()) return differ;
    return Differ("the fleets at work on a node", working(client), working(server.Data()));
}

/// The captains with their levels and experience, which fights, explorations and items raise.
std::string CompareCaptains(const CUserData& client, const sandbox::Player& server) {
    const auto captains = [](const CUserData& data) {
        std::vector<std::tuple<int, int, int>> held;
        if (!data.hero_info) return held;
        for (const Ptr<HeroInfo>& hero : data.hero_info->hero_list)
            held.emplace_back(hero->hero_inst_id, hero->hero_level, hero->hero_exp);
        // Levels and experience travel with the instance in each tuple, so sorting cannot mix up
        // two captains.
        std::ranges::sort(held);
        return held;
    };
    return Differ("the captains (instance, level, experience)", captains(client), captains(server.Data()));
}

// They run from first to last and the first difference ends the round, so the order decides which
// one is reported. An entry must cope with records that are missing on either side.
constexpr Comparison kComparisons[] = {
    CompareBalance,        CompareResources, CompareBag,          CompareGifts,      CompareSupplyBox,
    CompareShipPlans,      CompareAlliance,  CompareCores,        CompareHomeServer, CompareOwnMission,
    ComparePurchaseLimits, CompareFleets,    CompareStationPlace, CompareCaptains,
};

/// Gives what differs in what the login reply holds beside the player's own data, or nothing.
using WorldComparison = std::string (*)(const CmdRspLogin& client, const sandbox::Player& server);

/// The alliance's missions, which the login reply carries beside the player's own state.
std::string CompareLegionMissions(const CmdRspLogin& client, const sandbox::Player& server) {
    const auto missions = [](const CmdRspLogin& login) {
        std::vector<std::tuple<int, int, int, int>> listed;
        if (!login.union_data || !login.union_data->db_union_mission) return listed;
        for (const Ptr<UnionMissionInfo>& mission : login.union_data->db_union_mission->union_mission_info)
            listed.emplace_back(mission->inst_id, mission->id, mission->status, mission->group_inst_id);
        return listed;
    };
    // Out of an alliance the client keeps what it last had; there is nothing to agree on then.
    if (!server.Data().union_user_info || server.Data().union_user_info->union_id <= 0) return "";
    return Differ("the alliance missions", missions(client), missions(server.Login()));
}

std::string CompareAllianceStock(const CmdRspLogin& client, const sandbox::Player& server) {
    const Ptr<DBUnionData>& held = client.union_data;
    const int id = server.Data().union_user_info ? server.Data().union_user_info->union_id : 0;
    // The figures are compared only if the client holds the very alliance that the sandbox has the
    // player in. After a change of alliance the client may still hold the former one, whose stock
    // says nothing about the new one.
    if (!held || id <= 0 || held->union_id != id) return "";
    // The stock belongs to the alliance and not to a player, so it is looked up in the sandbox's
    // world.
    const Ptr<DBUnionData> alliance =
        sandbox::Alliances(server.GetWorld()).FindBy(&DBUnionData::union_id, held->union_id);
    if (!alliance) return "";
    const auto figures = [](const DBUnionData& a) {
        // The order of these figures has to match the names in the message below, since the output
        // shows bare numbers.
        return std::vector<uint64_t>{a.mineral, a.energy, a.crystal, a.alloy, a.union_exp, a.union_score, a.union_cash};
    };
    return Differ("the alliance's mineral, energy, crystal, alloy, experience, score and cash", figures(*held),
                  figures(*alliance));
}

constexpr WorldComparison kWorldComparisons[] = {CompareLegionMissions, CompareAllianceStock};

} // namespace

void AwaitAgreement(Session& session) {
    // Before the start and after quitting there is no client state to compare.
    if (!session.IsStarted() || session.HasQuit()) return;
    session.Await([&]() -> std::string {
        // The player is looked up anew each time the check runs, and the one found belongs to the
        // account that is online now.
        const std::optional<sandbox::Player> player =
            session.Servers().GetWorld().FindPlayer(session.Servers().OnlineUin());
        // Without a player or a finished login there is nothing to compare, which counts as
        // agreement and does not hold up the journey.
        if (!player || !IsPlayerLoggedIn()) return "";
        const Ptr<CmdRspLogin>& login = LoginService::GetInstance()->LoginInfo();
        for (const Comparison compare : kComparisons) {
            // home_user_data is read without a check, so the login test above must come first.
            const std::string difference = compare(*login->home_user_data, *player);
            if (!difference.empty()) return difference;
        }
        for (const WorldComparison compare : kWorldComparisons) {
            const std::string difference = compare(*login, *player);
            if (!difference.empty()) return difference;
        }
        return "";
    });
}

} // namespace zen::journey
