/*
 * Draws a station and a fight as flat icons on the map. The station keeps the data, colour rule
 * and protection test of its parent class but has its own refresh for place, range circles, shield
 * ring and icon. While protection holds, a repeating call watches for its end and then hides the
 * ring. The fight adds its position to the parent's refresh and opens its panel on a click.
 */
#include "galaxy/objects/GalaxyObjectCityMini.h"

#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "engine/render/Sprite.h"
#include "galaxy/fight/FightUI.h"
#include "map/model/GalaxyMapInfoVO.h"

namespace zen {
namespace {

constexpr float kShieldEvery = 1;

} // namespace

void GalaxyObjectCityMini::OnStart() {
    if (const Ref<Node> look = GetNode()->Find("graphic")) m_Sprite = look->GetComponent<Sprite>();
    m_ShieldObject = GetNode()->Find("shield");
    m_SpaceBuildingRangeUtil = GetNode()->GetComponentInChildren<SpaceBuildingRangeUtil>(Search::All);
    // Goes straight to GalaxyObjectBase, passing over GalaxyObjectCity::OnStart. The references
    // come first, so a refresh made during the base start would find them.
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectCityMini::refreshView() {
    _needRefresh = false;
    const Ptr<MapCityNode>& city = cityInfo();
    if (!city || !city->position) return;
    // The map's y becomes the scene's z: a station at (120, 45) stands at (120, 0, 45).
    GetNode()->SetPosition({city->position->x, 0, city->position->y});
    if (const Ref<SpaceBuildingRangeUtil>& ranges = m_SpaceBuildingRangeUtil) {
        const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetStationVO(city->level);
        ranges->AttackRange = row->AttackRange;
        ranges->CoverRange = row->CoverRange;
        ranges->TrapRange = row->TrapRange;
        ranges->ProtectRange = row->ProtectRange;
        ranges->UpdateMesh();
    }
    // A refresh may come while the watch is running, so the old call is cancelled before another
    // can begin.
    CancelCall(&GalaxyObjectCityMini::checkShield);
    if (m_ShieldObject) m_ShieldObject->SetActive(isProtected());
    if (isProtected()) CallEvery(kShieldEvery, kShieldEvery, &GalaxyObjectCityMini::checkShield);
    if (!m_Sprite) return;
    if (!m_StationSprites.Empty()) m_Sprite->SetPicture(m_StationSprites[0]);
    m_Sprite->SetColor(iconLook(*city).color);
}

void GalaxyObjectCityMini::checkShield() {
    if (isProtected()) return;
    CancelCall(&GalaxyObjectCityMini::checkShield);
    if (m_ShieldObject) m_ShieldObject->SetActive(false);
}

void GalaxyObjectFightAreaMini::OnStart() { GalaxyObjectBase::OnStart(); }

void GalaxyObjectFightAreaMini::OnUpdate() { GalaxyObjectBase::OnUpdate(); }

void GalaxyObjectFightAreaMini::refreshView() {
    GalaxyObjectBase::refreshView();
    const Ptr<MapFightAreaNode>& area = areaInfo();
    if (area && area->pos) GetNode()->SetPosition({area->pos->x, 0, area->pos->y});
}

void GalaxyObjectFightAreaMini::onClick() {
    GalaxyObjectFightArea::onClick();
    // A drag or a zoom on the flat map does not hold the panel back.
    onClickIcon();
}

void GalaxyObjectFightAreaMini::onClickIcon() {
    if (const Ptr<MapFightAreaNode>& area = areaInfo()) FightUI::create(area->inst, true);
}

} // namespace zen
