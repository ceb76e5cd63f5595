/*
 * Feeds one side's losses of a fight into rows that pop up one by one. addFightResult turns a
 * notice into entries for fleets, stations and alliance buildings, keeps those whose side equals
 * isMyList, and queues them in _unusedList with a start time each. OnUpdate moves the head of that
 * queue to _currentList once its time has come, and refresRenders makes a row for the newest entry
 * there. Skills skip the queue and go straight to _currentList. A row fills itself in OnSetData,
 * plays its effect shortly after its start and then destroys its own node.
 */
#include "galaxy/fight/FightLoseList.h"

#include "base/Log.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "galaxy/fight/FightUI.h"
#include "galaxy/fight/FightUIUtil.h"
#include "login/LoginService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignRows.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/text/TText.h"

#include <algorithm>

namespace zen {
namespace {

/// An alliance building below this id belongs to no real alliance and is not counted as lost.
constexpr int kFirstAllianceId = 10000;
constexpr const char* kFallbackShipIcon = "icon/shipdesign/1411";
// Alpha lost per row: the first row stays at 1, the fourth gets 1 - 0.125 * 3 = 0.625, and a ninth
// would reach 0.
constexpr float kFadeStep = 0.125f;
constexpr float kBigHitShift = 40;
constexpr float kRise = 150;

// Start times are stamped and compared with this one clock, so a change of clock has to cover
// both.
float Now() { return static_cast<float>(Time::Real()); }

// An index below 0 gives the first picture, one past the end the last. The empty check must come
// first: with a count of 0 the upper bound would be -1, below the lower one, which std::clamp does
// not allow.
Ptr<Picture> Clamped(const List<Ptr<Picture>>& pictures, int index) {
    return pictures.Empty() ? nullptr : pictures[std::clamp(index, 0, pictures.Count() - 1)];
}

} // namespace

// The text key uses the kind without its variant: boatType 1411 gives com@BattleShipName_11, while
// 57 stays 57.
std::string FightUnitLoseData::boatName() const {
    return LM::GetText("com@BattleShipName_" + std::to_string(orgBoatType()));
}

// Kinds without a case, kPivot and kMiracle among them, give an empty text, which leaves the unit
// label blank.
std::string FightUnitLoseData::buildingTypeName() const {
    switch (buildingType) {
    case kStation: return LM::GetText("com@Station");
    case kPersonal: return LM::GetText("personal building");
    case kAllianceBuilding: return LM::GetText("UnionBaseView@BuildingPanel");
    default: return "";
    }
}

void FightLoseList::Describe(Type<FightLoseList>& type) {
    type.Field("isMyList", &FightLoseList::isMyList).Field("render", &FightLoseList::render);
}

// Only children that carry a UnitLoseRender count as rows, so other nodes under the feed take up
// no fade step.
void FightLoseList::OnCreate() {
    for (const Ptr<Node>& child : GetNode()->Children()) {
        if (child->GetComponent<UnitLoseRender>()) renders.Add(child);
    }
    for (int i = 0; i < renders.Count(); ++i) {
        if (const auto group = renders[i]->GetComponent<FadeGroup>()) group->SetAlpha(1 - kFadeStep * float(i));
    }
}

// The comparison with isMyList lets two feeds take the same notice and split it between them.
// Entries are gathered in fresh first, so that their spacing runs on across ships, stations and
// alliance buildings.
void FightLoseList::addFightResult(const FightResult& notice, const MapFightAreaNode& area) {
    List<Ptr<FightUnitLoseData>> fresh;
    for (const Ptr<FightArmyResult>& result : notice.army_result) {
        const Ptr<ArmyShowInfo>& army = result->show_info;
        if (!army) continue;
        const bool friendly = FightUIUtil::isMyOrAllyArmy(army, area);
        if (friendly != isMyList) continue;
        for (const Ptr<FightArmyLose>& lose : result->lose_info) {
            if (lose->lose == 0) continue;
            fresh.Add(Share(FightUnitLoseData{.num = lose->lose,
                                              .boatType = lose->type,
                                              .ani_param = army->ani_param,
                                              .fleetName = army->fleet_name,
                                              .isFriend = friendly,
                                              .uin = army->id,
                                              .unionID = army->union_id}));
            Log::Warning("fight loss of {}: ship {} lost {} shown {} friend {}", army->id, lose->type, lose->lose,
                         lose->num, friendly);
        }
        Log::Warning("----------------");
    }
    for (const Ptr<MapCityNode>& city : notice.map_city_node) {
        // isMyBuilding judges a map cell, so the bare city is wrapped in a temporary one for the
        // check.
        auto cell = New<GalaxyMapInfoVO>();
        cell->SetcityInfo(city);
        const bool friendly = FightUIUtil::isMyBuilding(cell, area);
        // A station that was hit but still has hp left is no loss.
        if (friendly != isMyList || city->hp != 0) continue;
        fresh.Add(Share(FightUnitLoseData{.num = 1,
                                          .buildingType = FightUnitLoseData::kStation,
                                          .isFriend = friendly,
                                          .uin = city->id,
                                          .unionID = city->union_id,
                                          .cityLevel = city->level}));
    }
    for (const Ptr<MapUnionBuildNode>& building : notice.map_union_build_node) {
        auto cell = New<GalaxyMapInfoVO>();
        cell->SetunionBuildNode(building);
        const bool friendly = FightUIUtil::isMyBuilding(cell, area);
        if (friendly != isMyList || building->hp != 0 || building->union_id < kFirstAllianceId) continue;
        // uin holds the building's id here, not a player's, which is why RefreshView leaves
        // alliance buildings out of its test for the player's own losses.
        fresh.Add(Share(FightUnitLoseData{.num = 1,
                                          .buildingType = FightUnitLoseData::kAllianceBuilding,
                                          .isFriend = friendly,
                                          .uin = building->build_id,
                                          .unionID = building->union_id,
                                          .cityLevel = 0}));
    }
    // Three losses taken in at 10.0 s get 10.0, 10.3 and 10.6. The count restarts with each
    // notice, so a later notice may carry times earlier than those still queued; its entries wait
    // all the same, as OnUpdate looks at the head alone.
    const float now = Now();
    for (int i = 0; i < fresh.Count(); ++i) {
        fresh[i]->time = now + kSpacing * float(i);
        _unusedList.Add(fresh[i]);
    }
}

// The entry has no start time and is due at the next update. Both arguments may be null, since
// OnSetData checks them before reading.
void FightLoseList::AddSkillRender(const Ptr<ShipDesignSkillVO>& skill, const Ptr<ArmyShowInfo>& army) {
    _currentList.Add(Value(Share(FightUISkillVO{.shipDesignSkillVO = skill, .armyShowInfo = army})));
    _needRefreshView = true;
}

// At most one loss leaves the queue per frame, so after a long frame the overdue ones follow in
// successive frames.
void FightLoseList::OnUpdate() {
    if (!_unusedList.Empty() && _unusedList[0]->time <= Now()) {
        _currentList.Add(Value(_unusedList[0]));
        _unusedList.RemoveAt(0);
        _needRefreshView = true;
    }
    if (_needRefreshView) refresRenders();
}

// The row is made under this node because showEffect looks for the feed in its parent. The flag is
// cleared before the early return, so a feed without a template does not try again every frame.
void FightLoseList::refresRenders() {
    _needRefreshView = false;
    if (!render || _currentList.Empty()) return;
    const Ref<Node> row = render->Instantiate(GetNode());
    if (const auto loss = row->GetComponent<UnitLoseRender>()) loss->SetData(_currentList[_currentList.Count() - 1]);
}

void UnitLoseRender::Describe(Type<UnitLoseRender>& type) {
    type.Field("ownerTxt", &UnitLoseRender::ownerTxt)
        .Field("unitTxt", &UnitLoseRender::unitTxt)
        .Field("numTxt", &UnitLoseRender::numTxt)
        .Field("icon", &UnitLoseRender::icon)
        .Field("mark", &UnitLoseRender::mark);
}

Ref<Node> UnitLoseRender::group() const { return GetNode(); }

// Alpha 0 hides the row for the 0.1 s until showEffect fades it in; otherwise it would flash up at
// full size first.
void UnitLoseRender::OnStart() {
    if (const auto fade = GetComponent<FadeGroup>()) fade->SetAlpha(0);
    CallLater(0.1f, &UnitLoseRender::showEffect);
}

// The data is a loss or a skill, told apart by type; anything else leaves the row untouched. A
// skill has no count, so its number is blanked.
void UnitLoseRender::OnSetData() {
    if (m_pData.As<FightUnitLoseData>()) return RefreshView();
    const auto skill = m_pData.As<FightUISkillVO>();
    if (!skill) return;
    numTxt->SetText("");
    ownerTxt->SetText(skill->armyShowInfo ? skill->armyShowInfo->fleet_name : "");
    if (const auto& row = skill->shipDesignSkillVO) {
        unitTxt->SetText(row->NameStr);
        TResources::LoadSprite(icon, row->IconStr(), "png");
    }
    mark->GetNode()->SetActive(false);
}

void UnitLoseRender::RefreshView() {
    const auto entry = m_pData.As<FightUnitLoseData>();
    if (!entry) return;
    const Ref<FightUI>& panel = FightUI::instance();
    const auto login = LoginService::GetInstance();
    if (entry->boatType != 0) {
        // With ani_param set, fleetName is a text key and passes through both look-ups; otherwise
        // it is shown as it stands.
        ownerTxt->SetText(entry->ani_param != 0 ? LMForConf::GetText(LM::GetText(entry->fleetName)) : entry->fleetName);
        unitTxt->SetText(entry->boatName());
        const auto design = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(entry->boatType);
        if (design) TResources::LoadSprite(icon, design->IconStr(), "png");
        // Covers a kind without a design row as well as an icon that has no picture after the load
        // above.
        if (!icon->GetPicture()) TResources::LoadSprite(icon, kFallbackShipIcon, "png");
    } else {
        const int kind = entry->buildingType;
        if (kind >= FightUnitLoseData::kAllianceBuilding) {
            // Blank until the alliance's name arrives, so that an earlier name does not stand
            // beside the new loss.
            ownerTxt->SetText("");
            SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
                entry->unionID, {this, [this](const Ptr<UnionSimpleInfo>& info) {
                                     // A reused row may show another loss by now.
                                     const auto shown = m_pData.As<FightUnitLoseData>();
                                     if (info && ownerTxt && shown && shown->unionID == info->union_id)
                                         ownerTxt->SetText(info->union_nick);
                                 }});
            if (panel) {
                icon->SetPicture(kind == FightUnitLoseData::kAllianceBuilding ? panel->unionBuildingSprite
                                 : kind == FightUnitLoseData::kPivot          ? panel->pivotSprite
                                                                              : panel->miracleSprite);
            }
        } else {
            ownerTxt->SetText(std::to_string(entry->uin));
        }
        // Level 1 takes the first picture; a level of 0, or one above the number of pictures,
        // falls to the nearest end.
        if (kind == FightUnitLoseData::kStation && panel)
            icon->SetPicture(Clamped(panel->staionSpriteArr, entry->cityLevel - 1));
        unitTxt->SetText(entry->buildingTypeName());
    }
    numTxt->SetText("-" + std::to_string(entry->num));
    // Among friendly losses the player's own are green, those of the same alliance blue, the rest
    // red. Alliance id 0 is left out, so that having none does not count as sharing one.
    if (entry->isFriend) {
        FontColor owner = FontColor::RED;
        if (entry->uin == login->UID() && entry->buildingType != FightUnitLoseData::kAllianceBuilding)
            owner = FontColor::GREEN;
        else if (entry->unionID != 0 && entry->unionID == login->UnionID())
            owner = FontColor::BLUE;
        ownerTxt->SetFontColor(owner);
        numTxt->SetFontColor(FontColor::RED);
        mark->SetColor(FontColorExtensionMethods::GetColor(FontColor::RED));
    } else {
        ownerTxt->SetFontColor(FontColor::RED);
        // The same bound as in isBigHit, which asks for more than 4: change both together to keep
        // colour and effect in step.
        numTxt->SetFontColor(entry->num >= 5 ? FontColor::YELLOW : FontColor::WHITE);
        mark->SetColor(FontColorExtensionMethods::GetColor(FontColor::YELLOW));
    }
}

// In seconds from here: fade-in and growth to 1.2 end at 0.15, the scale is back to 1 at 0.3, the
// rise runs from 0.3 to 1.8 and the fade-out from 1.5 to 1.8. The node goes at 2.0, which must
// stay later than the last tween.
void UnitLoseRender::showEffect() {
    const Ref<Node> node = group();
    node->SetLocalPosition(Vec3(0));
    mark->GetNode()->SetActive(false);
    const auto entry = m_pData.As<FightUnitLoseData>();
    const Ref<Node> parent = node->Parent();
    const auto feed = parent ? parent->GetComponent<FightLoseList>() : nullptr;
    if (entry && isBigHit(*entry)) {
        const float shift = feed && feed->isMyList ? kBigHitShift : -kBigHitShift;
        Tween::MoveLocal(node, {shift, 0, 0}, 0.15f);
        mark->GetNode()->SetActive(true);
    }
    if (const auto fade = GetComponent<FadeGroup>()) {
        Tween::Fade(fade, 1, 0.15f);
        Tween::Fade(fade, 0, 0.3f).SetDelay(1.5f);
    }
    const Vec3 start = node->LocalPosition();
    Tween::Progress(node, 1.5f,
                    {this,
                     [this, start](float t) {
                         // x is read anew at each step so that the rise keeps the sideways shift
                         // of a big hit; start was taken before that shift was done. Halfway, y is
                         // start.y + 75.
                         const Vec3 at = GetNode()->LocalPosition();
                         GetNode()->SetLocalPosition({at.x, start.y + kRise * t, at.z});
                     }})
        .SetDelay(0.3f);
    node->SetLocalScale(Vec3(0.1f));
    Tween::Scale(node, 1.2f, 0.15f);
    Tween::Scale(node, 1.0f, 0.15f).SetDelay(0.15f);
    CallLater(2.0f, [node] { node->Destroy(); });
}

} // namespace zen
