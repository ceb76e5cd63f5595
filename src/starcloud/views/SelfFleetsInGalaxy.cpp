/*
 * Counts the player's fleets inside one galaxy of one server by adding up two lists from the login
 * data, where a marching fleet is judged by both ends of its leg and a halted one by its target
 * alone.
 */
#include "starcloud/views/SelfFleetsInGalaxy.h"

#include "login/LoginService.h"

namespace zen {
namespace {

constexpr int kMarching = 1;
constexpr int kLastStill = 5;

bool In(const Ptr<Position>& position, int index) { return position && position->s == index; }
bool In(const Ptr<Position>& position, int index, int k) { return In(position, index) && position->k == k; }

/// The common part of the two rules: 0 is a server fault, above 5 (at home, exploring, ...) nowhere on the cloud.
bool StillHere(const ArmyShowInfo& show, int index, int k) {
    if (show.status == 0) {
        Log::Error("show_info 中 status 为 0!");
        return false;
    }
    // Statuses 2 to 5 pass. A fleet with status 3 and target s 12, k 4 counts for galaxy 12 of
    // server 4 but not of server 5.
    return show.status > kMarching && show.status <= kLastStill && In(show.target, index, k);
}

} // namespace

bool SelfFleetsInGalaxy::OutFleetIsHere(const ArmyInfo& fleet, int nIndex, int nK) {
    if (!fleet.show_info) return false;
    const ArmyShowInfo& show = *fleet.show_info;
    // The server is checked at the target end only; the start just needs the same galaxy index.
    if (show.status == kMarching) return In(show.from, nIndex) && In(show.target, nIndex, nK);
    return StillHere(show, nIndex, nK);
}

bool SelfFleetsInGalaxy::SourceFleetIsHere(const ArmyInfo& fleet, int nIndex, int nK) {
    if (!fleet.show_info) return false;
    const ArmyShowInfo& show = *fleet.show_info;
    // For a source fleet the leg comes from the fleet's own positions, not from show_info.
    if (show.status == kMarching) return In(fleet.true_from, nIndex) && In(fleet.true_target, nIndex, nK);
    return StillHere(show, nIndex, nK);
}

int SelfFleetsInGalaxy::Count(int nIndex, int nK) {
    const auto login = LoginService::Existing();
    if (!login || !login->LoginInfo() || !login->Home()->army_info) return 0;
    const DBArmyDesc& store = *login->Home()->army_info;
    int count = 0;
    for (const Ptr<ArmyInfo>& fleet : store.out_army_list)
        if (fleet && OutFleetIsHere(*fleet, nIndex, nK)) ++count;
    for (const Ptr<OutArmySourceInfo>& source : store.out_source_army_list)
        if (source && source->army_info && SourceFleetIsHere(*source->army_info, nIndex, nK)) ++count;
    return count;
}

} // namespace zen
