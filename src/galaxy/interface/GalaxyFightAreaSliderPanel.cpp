#include "galaxy/interface/GalaxyFightAreaSliderPanel.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Slider.h"
#include "galaxy/fight/FightUIUtil.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"

namespace zen {
namespace {

Ptr<GalaxyMapInfoVO> CellAt(const Ptr<Position>& position) {
    return GalaxyService::GetInstance()->mapInfoDic().GetOr(PositionUtil::getStr(position));
}

bool InMyAlliance(int unionId) {
    const auto login = LoginService::GetInstance();
    return login->HasUnion() && unionId == login->UnionID();
}

bool MyPlayerFleet(const ArmyShowInfo& army) {
    return army.id == LoginService::GetInstance()->UID() && army.ani_param == 0;
}

/// The first fleet of the group that the map knows.
Ptr<ArmyShowInfo> FirstKnown(const FightArmyListBase& group) {
    for (const Ptr<FightArmyInfo>& entry : group.army_base_list) {
        if (auto army = GalaxyService::GetInstance()->getArmyInfoByIndex(entry->army_base)) return army;
    }
    return nullptr;
}

int64_t Power(const ArmyShowInfo& army) { return static_cast<int64_t>(army.power); }

template <class F>
void EachFleet(const FightArmyListBase& group, F&& f) {
    for (const Ptr<FightArmyInfo>& entry : group.army_base_list) {
        if (const auto army = GalaxyService::GetInstance()->getArmyInfoByIndex(entry->army_base)) f(army);
    }
}

} // namespace

void GalaxyFightAreaSliderPanel::Describe(Type<GalaxyFightAreaSliderPanel>& type) {
    type.Field("m_pHPSlider", &GalaxyFightAreaSliderPanel::m_pHPSlider);
}

void GalaxyFightAreaSliderPanel::OnCreate() {
    m_pCanvasGroup = GetComponent<FadeGroup>();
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
    m_FightTicket = map->ListenToAreaFights({this, &GalaxyFightAreaSliderPanel::onFightNotice});
}

void GalaxyFightAreaSliderPanel::OnDestroy() {
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(),
                                 {this, &GalaxyFightAreaSliderPanel::onArmiesChange});
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyFightAreaSliderPanel::onMapChange});
        map->StopListeningToFights(m_FightTicket);
    }
}

void GalaxyFightAreaSliderPanel::Watch() {
    if (!m_pMapFightAreaNode || !GalaxyService::HasInstance()) return;
    List<std::string> fleets;
    for (const Ptr<FightArmyListBase>& group : m_pMapFightAreaNode->army_list) {
        for (const Ptr<FightArmyInfo>& entry : group->army_base_list) fleets.Add(entry->army_base);
    }
    GalaxyService::GetInstance()->SetFightAreaWatch(m_FightTicket, m_pMapFightAreaNode->inst, fleets);
}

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
    if (cell && cell->mapFightAreaNode()) {
        m_pMapFightAreaNode = cell->mapFightAreaNode();
        m_bInvalidate = true;
        Watch();
        return;
    }
    // The fight is over: its host fades out.
    if (const Ref<Node> parent = GetNode()->Parent()) {
        if (const auto group = parent->GetComponent<FadeGroup>()) group->SetAlpha(0);
    }
}

void GalaxyFightAreaSliderPanel::RefreshView() {
    m_bInvalidate = false;
    if (!m_pMapFightAreaNode) return;
    // The area's fleets as they stand now, should its record have changed without a word.
    Watch();
    const MapFightAreaNode& area = *m_pMapFightAreaNode;
    const Ptr<FightArmyListBase> own = area.army_list.Find([](const Ptr<FightArmyListBase>& group) {
        const auto first = FirstKnown(*group);
        return first && (MyPlayerFleet(*first) || InMyAlliance(first->union_id));
    });
    int64_t mine = 0;
    int64_t other = 0;
    if (own) {
        int64_t self = 0;
        int64_t ally = 0;
        int64_t enemy = 0;
        EachFleet(*own, [&](const Ptr<ArmyShowInfo>& army) {
            if (MyPlayerFleet(*army) || army->union_id < 0) {
                self += Power(*army);
            } else if (InMyAlliance(army->union_id)) {
                ally += Power(*army);
            }
        });
        for (const int foe : own->fight_index) {
            if (foe >= 0 && foe < area.army_list.Count())
                EachFleet(*area.army_list[foe], [&](const Ptr<ArmyShowInfo>& army) { enemy += Power(*army); });
        }
        for (const Ptr<FightBuildListBase>& building : area.build_list) {
            const auto cell = CellAt(building->build_base_list);
            if (!cell) continue;
            if (const auto& base = cell->unionBuildNode()) {
                (InMyAlliance(base->union_id) || base->union_id < 0 ? ally : enemy) += base->power;
            } else if (const auto& station = cell->cityInfo()) {
                if (station->id == LoginService::GetInstance()->UID()) {
                    self += station->fight_power;
                } else if (InMyAlliance(station->union_id) || station->id < 0) {
                    ally += station->fight_power;
                } else {
                    enemy += station->fight_power;
                }
            }
        }
        mine = self + ally;
        other = enemy;
    } else {
        const FightSides sides(area);
        for (const Ptr<FightArmyListBase>& group : area.army_list) {
            EachFleet(*group,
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
    m_pHPSlider->SetMax(static_cast<float>(mine + other));
    m_pHPSlider->SetValue(static_cast<float>(mine));
}

} // namespace zen
