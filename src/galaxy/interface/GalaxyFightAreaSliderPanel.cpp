/*
 * Weighs the two sides of a fight and shows them on a slider whose maximum is the power of both
 * and whose value is the player's share. Map events, fight notices and a new area only raise a
 * flag; the next update does the weighing, so several notices within one frame cost a single pass.
 * That pass first compares the fleets with a snapshot of the last weighing and leaves the slider
 * alone when nothing differs. Along the way it renews the watch by which the map knows which fight
 * concerns this bar.
 */
#include "galaxy/interface/GalaxyFightAreaSliderPanel.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Slider.h"
#include "galaxy/fight/FightUIUtil.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"

#include <algorithm>
#include <span>
#include <vector>

namespace zen {
namespace {

// The result can be empty, so callers test it before use.
Ptr<GalaxyMapInfoVO> CellAt(const Ptr<Position>& position) {
    return GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(position));
}

// Without the `hasUnion` test, a player in no alliance would match fleets that happen to carry
// whatever id the standing holds then.
bool InMyAlliance(const FightStanding& standing, int unionId) {
    return standing.hasUnion && unionId == standing.unionId;
}

// The id alone is not enough: a fleet with the player's id but a non-zero `ani_param` does not
// count as the player's own.
bool MyPlayerFleet(const FightStanding& standing, const ArmyShowInfo& army) {
    return army.id == standing.uid && army.ani_param == 0;
}

/// Writes `value` at `at` of `list`, growing it by one at its end; false if that changed what stood there.
template <class T, class U>
bool KeepAt(List<T>& list, int at, const U& value) {
    // Callers fill positions in rising order, so `at` is at most the count. With {3, 5}: 5 at 1
    // gives true, 6 at 1 replaces the 5 and gives false, 6 at 2 is appended and gives false.
    if (at == list.Count()) {
        list.Add(T(value));
        return false;
    }
    if (list[at] == value) return true;
    list[at] = T(value);
    return false;
}

// Drops what a longer earlier pass left behind: five kept fleets cut to three lose the last two.
template <class T>
void Shorten(List<T>& list, int count) {
    while (list.Count() > count) list.RemoveLast();
}

int64_t Power(const ArmyShowInfo& army) { return static_cast<int64_t>(army.power); }

/// A record's list read where it lies, without a walk's guard: the bar only reads the area while it weighs it, and
/// fifty bars weigh their two or three lists each at every round of notices and every hand-over.
template <class T>
std::span<const T> InPlace(const List<T>& list) {
    // The span points into the list's own storage, so the list must outlive it and must not grow
    // during the walk.
    return {list.Data(), size_t(list.Count())};
}

} // namespace

GalaxyFightAreaSliderPanel::Weight GalaxyFightAreaSliderPanel::WeightOf(const ArmyShowInfo* army) {
    // A fleet without a record keeps `known` false, so it differs even from a known fleet whose
    // numbers are all zero.
    if (!army) return {};
    return {.known = true,
            .id = army->id,
            .aniParam = army->ani_param,
            .unionId = army->union_id,
            .baseK = army->base_k,
            .power = army->power};
}

void GalaxyFightAreaSliderPanel::Describe(Type<GalaxyFightAreaSliderPanel>& type) {
    type.Field("m_pHPSlider", &GalaxyFightAreaSliderPanel::m_pHPSlider);
}

void GalaxyFightAreaSliderPanel::OnCreate() {
    m_pCanvasGroup = GetComponent<FadeGroup>();
    // The update uses the group without testing it, so one is added where the node has none.
    if (!m_pCanvasGroup) m_pCanvasGroup = GetNode()->AddComponent<FadeGroup>();
    // Unseen and untouchable until the first frame has placed it.
    m_pCanvasGroup->SetAlpha(0);
    m_pCanvasGroup->SetBlocksPointer(false);
    m_pCanvasGroup->SetInteractable(false);
    const auto map = GalaxyService::GetInstance();
    // The bar weighs again whatever fleets changed: it takes the event as it comes, without having the list of them
    // copied out for it, as a typed handler would (the fights' losses name a hundred fleets, for fifty bars).
    map->Listen(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(),
                {this, &GalaxyFightAreaSliderPanel::onArmiesChange});
    map->Listen(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyFightAreaSliderPanel::onMapChange});
    // Watch and OnDestroy name this registration by its ticket, so it has to be stored before
    // either of them passes it on.
    m_FightTicket = map->ListenToAreaFights({this, &GalaxyFightAreaSliderPanel::onFightNotice});
}

void GalaxyFightAreaSliderPanel::OnDestroy() {
    // Asks only for a service that already exists, so tearing down the bar does not depend on one
    // being there. The pairs of object and method match those given in OnCreate.
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(),
                                 {this, &GalaxyFightAreaSliderPanel::onArmiesChange});
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyFightAreaSliderPanel::onMapChange});
        map->StopListeningToFights(m_FightTicket);
    }
}

void GalaxyFightAreaSliderPanel::Watch() {
    if (!m_pMapFightAreaNode || !GalaxyService::HasInstance()) return;
    // A bar weighs again at each notice of its fight: the map is told only when its fleets changed.
    const MapFightAreaNode& area = *m_pMapFightAreaNode;
    // `at` counts fleets across all groups, as the map is given one flat list. A fleet that
    // changes group without changing this order therefore needs no new watch.
    bool same = area.inst == m_WatchedArea;
    int at = 0;
    for (const Ptr<FightArmyListBase>& group : InPlace(area.army_list)) {
        for (const Ptr<FightArmyInfo>& entry : InPlace(group->army_base_list)) {
            same = same && at < m_WatchedFleets.Count() && m_WatchedFleets[at] == entry->army_base;
            ++at;
        }
    }
    // The count catches a shortened area: if five fleets were watched and the first four remain,
    // each comparison held, but `at` is 4.
    if (same && at == m_WatchedFleets.Count()) return;
    List<std::string> fleets;
    for (const Ptr<FightArmyListBase>& group : area.army_list) {
        for (const Ptr<FightArmyInfo>& entry : group->army_base_list) fleets.Add(entry->army_base);
    }
    m_WatchedArea = area.inst;
    m_WatchedFleets = fleets;
    GalaxyService::GetInstance()->SetFightAreaWatch(m_FightTicket, area.inst, fleets);
}

// Can be called again to move the bar to another area. With a null area, Watch and RefreshView
// return early and the slider keeps its last values.
void GalaxyFightAreaSliderPanel::InitView(const Ptr<MapFightAreaNode>& area, const Vec3& clickPosition) {
    m_pMapFightAreaNode = area;
    m_pClickPosition = clickPosition;
    m_bInvalidate = true;
    Watch();
}

void GalaxyFightAreaSliderPanel::OnUpdate() {
    if (!m_bHasSetPosition) {
        m_bHasSetPosition = true;
        m_pCanvasGroup->SetAlpha(1);
        m_pCanvasGroup->SetBlocksPointer(true);
        m_pCanvasGroup->SetInteractable(true);
    }
    if (m_bInvalidate) RefreshView();
}

void GalaxyFightAreaSliderPanel::onMapChange(const List<std::string>& keys) {
    if (!m_pMapFightAreaNode) return;
    if (!keys.Contains(PositionUtil::getStrForFightArea(m_pMapFightAreaNode->pos))) return;
    const auto cell =
        GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStrForFightArea(m_pMapFightAreaNode->pos));
    // The cell may now hold another record object, so the bar takes that one; otherwise it would
    // go on weighing the old one. Watching at once, rather than at the next frame, registers new
    // fleets without delay.
    if (cell && cell->mapFightAreaNode()) {
        m_pMapFightAreaNode = cell->mapFightAreaNode();
        m_bInvalidate = true;
        Watch();
        return;
    }
    // The fight is over: its host fades out.
    if (const Ref<Node> parent = GetNode()->Parent()) {
        // Only the parent's alpha changes: the bar keeps its area and its listeners until it is
        // destroyed.
        if (const auto group = parent->GetComponent<FadeGroup>()) group->SetAlpha(0);
    }
}

// Compares and overwrites the snapshot in one walk, so `m_Weighed` is up to date whichever answer
// is returned, and RefreshView can sum from its records.
bool GalaxyFightAreaSliderPanel::Reread(const MapFightAreaNode& area) {
    Weighed& read = m_Weighed;
    const FightStanding standing = FightStanding::Now();
    const std::optional<int> centre =
        area.center_node ? std::optional<int>(area.center_node->union_id) : std::optional<int>();
    bool same = read.kept && read.standing == standing && read.centre == centre;
    const Ptr<GalaxyService> map = GalaxyService::GetInstance();
    int fleets = 0;
    int shape = 0;
    for (const Ptr<FightArmyListBase>& group : InPlace(area.army_list)) {
        // KeepAt stands before `&& same` so that it still writes once a difference was found; the
        // other way round, later entries would stay stale. Two groups of 3 and 2 fleets that fight
        // each other give the shape {3, 1, 1, 2, 1, 0}: fleet count, foe count, then foes.
        same = KeepAt(read.shape, shape++, group->army_base_list.Count()) && same;
        same = KeepAt(read.shape, shape++, group->fight_index.Count()) && same;
        for (const int foe : InPlace(group->fight_index)) same = KeepAt(read.shape, shape++, foe) && same;
        for (const Ptr<FightArmyInfo>& entry : InPlace(group->army_base_list)) {
            same = KeepAt(read.fleets, fleets, entry->army_base) && same;
            const Ptr<ArmyShowInfo> record = map->getArmyInfoByIndex(entry->army_base);
            same = KeepAt(read.weights, fleets, WeightOf(record.Get())) && same;
            // The result is ignored on purpose: a new record object with equal weight is stored
            // but is no reason to weigh again. `fleets` advances only here, after all three lists
            // were written at the same position.
            KeepAt(read.records, fleets++, record);
        }
    }
    // Must come before the shortening, which would make the counts equal and hide that fleets or
    // groups have gone.
    same = same && fleets == read.fleets.Count() && shape == read.shape.Count();
    Shorten(read.fleets, fleets);
    Shorten(read.records, fleets);
    Shorten(read.weights, fleets);
    Shorten(read.shape, shape);
    read.centre = centre;
    read.standing = standing;
    // Buildings are not part of the snapshot, so an area with buildings is weighed at each
    // refresh, and once more after the last building has gone.
    read.kept = area.build_list.Empty();
    return same && read.kept;
}

void GalaxyFightAreaSliderPanel::RefreshView() {
    m_bInvalidate = false;
    if (!m_pMapFightAreaNode) return;
    // The area's fleets as they stand now, should its record have changed without a word.
    Watch();
    const MapFightAreaNode& area = *m_pMapFightAreaNode;
    if (Reread(area)) return;
    const FightStanding& standing = m_Weighed.standing;
    // The records just read, group by group.
    std::vector<std::span<const Ptr<ArmyShowInfo>>> groups;
    // Cuts the flat record list back into groups: with 3 and 2 fleets, the spans cover records 0
    // to 2 and 3 to 4. This relies on Reread storing an entry for unknown fleets too.
    for (int group = 0, at = 0; group < area.army_list.Count(); ++group) {
        const int count = area.army_list[group]->army_base_list.Count();
        groups.emplace_back(m_Weighed.records.Data() + at, size_t(count));
        at += count;
    }
    const auto eachFleet = [&](int group, const auto& take) {
        for (const Ptr<ArmyShowInfo>& army : groups[group]) {
            if (army) take(army);
        }
    };
    // Stays -1 if no group qualifies. A group is judged by its first known fleet alone, and the
    // first group that fits wins.
    int ownGroup = -1;
    for (int group = 0; group < int(groups.size()) && ownGroup < 0; ++group) {
        // The first fleet of the group that the map knows.
        const auto first =
            std::ranges::find_if(groups[group], [](const Ptr<ArmyShowInfo>& army) { return bool(army); });
        if (first != groups[group].end() &&
            (MyPlayerFleet(standing, **first) || InMyAlliance(standing, (*first)->union_id)))
            ownGroup = group;
    }
    int64_t mine = 0;
    int64_t other = 0;
    if (ownGroup >= 0) {
        const FightArmyListBase& own = *area.army_list[ownGroup];
        int64_t self = 0;
        int64_t ally = 0;
        int64_t enemy = 0;
        eachFleet(ownGroup, [&](const Ptr<ArmyShowInfo>& army) {
            if (MyPlayerFleet(standing, *army) || army->union_id < 0) {
                self += Power(*army);
            } else if (InMyAlliance(standing, army->union_id)) {
                ally += Power(*army);
            }
        });
        for (const int foe : own.fight_index) {
            // The foe's number indexes `groups` directly, so numbers outside the area's groups are
            // skipped.
            if (foe >= 0 && foe < area.army_list.Count())
                eachFleet(foe, [&](const Ptr<ArmyShowInfo>& army) { enemy += Power(*army); });
        }
        for (const Ptr<FightBuildListBase>& building : area.build_list) {
            const auto cell = CellAt(building->build_base_list);
            if (!cell) continue;
            // An alliance building decides for its cell, and a station is looked at only where
            // there is none. A building with a negative alliance id, or a station with a negative
            // id, counts for the player's side.
            if (const auto& base = cell->unionBuildNode()) {
                (InMyAlliance(standing, base->union_id) || base->union_id < 0 ? ally : enemy) += base->power;
            } else if (const auto& station = cell->cityInfo()) {
                if (station->id == standing.uid) {
                    self += station->fight_power;
                } else if (InMyAlliance(standing, station->union_id) || station->id < 0) {
                    ally += station->fight_power;
                } else {
                    enemy += station->fight_power;
                }
            }
        }
        mine = self + ally;
        other = enemy;
    } else {
        // With no group of the player's, `fight_index` has no starting point, so FightSides
        // assigns each fleet and isMyBuilding each building.
        const FightSides sides(area, standing, {m_Weighed.records.Data(), size_t(m_Weighed.records.Count())});
        for (int group = 0; group < int(groups.size()); ++group) {
            eachFleet(group,
                      [&](const Ptr<ArmyShowInfo>& army) { (sides.IsMine(*army) ? mine : other) += Power(*army); });
        }
        for (const Ptr<FightBuildListBase>& building : area.build_list) {
            const auto cell = CellAt(building->build_base_list);
            if (!cell) continue;
            int64_t& side = FightUIUtil::isMyBuilding(cell, area) ? mine : other;
            if (cell->cityInfo()) side += cell->cityInfo()->fight_power;
            if (cell->unionBuildNode()) side += cell->unionBuildNode()->power;
        }
    }
    // Sums stay in 64-bit integers until here, so rounding to float happens once. With 300 against
    // 100, the maximum is 400 and the value 300.
    m_pHPSlider->SetMax(static_cast<float>(mine + other));
    m_pHPSlider->SetValue(static_cast<float>(mine));
}

} // namespace zen
