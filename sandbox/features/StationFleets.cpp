#include "sandbox/Features.h"

namespace zen::sandbox {
namespace {

/// A fleet's ships in its `army_show`: three bits for each of the ship types 1 to 6, one bit a ship.
constexpr int Ships(int type, int count) { return ((1 << count) - 1) << (3 * (type - 1)); }

struct Fleet {
    int inst;
    std::string_view name;
    int show;
};

/// Fleets of every size, as a player who has built everything would keep them at home.
constexpr Fleet kHomeFleets[] = {
    {7, "Vanguard", Ships(5, 2) | Ships(3, 3) | Ships(1, 3)},
    {3, "Home Guard", Ships(6, 1) | Ships(4, 2) | Ships(2, 3)},
    {5, "Lancers", Ships(3, 3) | Ships(2, 3) | Ships(1, 2)},
    {9, "Pathfinders", Ships(2, 2) | Ships(1, 3)},
    {11, "Bulwark", Ships(5, 3) | Ships(4, 3) | Ships(6, 1)},
};

constexpr int kAtHome = 6;

void ParkFleets(Player& player) {
    List<Ptr<ArmyInfo>>& fleets = player.Data().army_info.Ensure().out_army_list;
    for (const Fleet& fleet : kHomeFleets) {
        if (fleets.Any(
                [&](const Ptr<ArmyInfo>& each) { return each->show_info && each->show_info->inst_id == fleet.inst; }))
            continue;
        fleets.Add(Share(ArmyInfo{
            .show_info = Share(ArmyShowInfo{
                .name = std::string(fleet.name), .inst_id = fleet.inst, .status = kAtHome, .army_show = fleet.show})}));
    }
}

} // namespace

void AddStationFleets(Rulebook& rules) {
    rules.Seed("full-station", ParkFleets);
    rules.Seed("home-fleets", ParkFleets);
}

} // namespace zen::sandbox
