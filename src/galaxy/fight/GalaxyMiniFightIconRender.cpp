/*
 * Draws one unit of a fight as an icon and joins it to its opponent with a line. Setting the data
 * runs the whole path: the record picks side, colour and picture, place() puts the node on a slot,
 * and linkCounterpart() searches the opposite list for the unit it fights. A match stores both
 * ends and starts a timed loop of sweeps, steered by ctime and updateLine. The slots and the list
 * searched depend on the parent's name, so the node must hang under its panel before its data is
 * set.
 */
#include "galaxy/fight/GalaxyMiniFightIconRender.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "engine/math/Random.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "events/model/PvPService.h"
#include "galaxy/fight/FightUI.h"
#include "galaxy/scene/GalaxyColor.h"
#include "login/LoginService.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/PositionUtil.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kShortestPause = 0.5f;
constexpr float kLongestPause = 3;
// Length of one sweep in seconds. OnUpdate() feeds the elapsed seconds straight into the offset,
// clamped to 0 to 1, so another value here needs a change there too.
constexpr float kSweep = 1;

} // namespace

void GalaxyMiniFightIconRender::Describe(Type<GalaxyMiniFightIconRender>& type) {
    type.Field("LineMaterial", &GalaxyMiniFightIconRender::LineMaterial)
        .Field("FleetSprite", &GalaxyMiniFightIconRender::FleetSprite)
        .Field("UnionBuildSprite", &GalaxyMiniFightIconRender::UnionBuildSprite)
        .Field("CitySprite", &GalaxyMiniFightIconRender::CitySprite)
        .Field("LIcon", &GalaxyMiniFightIconRender::LIcon)
        .Field("RIcon", &GalaxyMiniFightIconRender::RIcon)
        .Field("Point", &GalaxyMiniFightIconRender::Point)
        .Handler("SetLineS1Half", &GalaxyMiniFightIconRender::SetLineS1Half)
        .Handler("starLine", &GalaxyMiniFightIconRender::starLine);
}

// The order of the tests decides. The player's own fleet comes first; during a PvP fight only
// base_k counts and unions are ignored. Outside one, a player without a union gets kOther for a
// foreign fleet before union ids are compared.
int GalaxyMiniFightIconRender::GetType(const ArmyShowInfo& army) {
    const auto login = LoginService::GetInstance();
    if (army.id == login->UID()) return kOwn;
    if (PvPService::GetInstance()->IsSelfInFight()) return army.base_k == login->BaseK() ? kAlly : kEnemy;
    if (!login->HasUnion()) return kOther;
    if (army.union_id == login->UnionID()) return kAlly;
    if (UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(army.union_id)) return kEnemy;
    return kOther;
}

// Gives the index into UnionBuildSprite. Types 0 and 2 share picture 1, while type 1 and unknown
// types take picture 0. The highest result is 4, which callers check against the list's length.
int GalaxyMiniFightIconRender::GetSmallIconIndex(const SpaceBuildingVO& row) {
    switch (row.Type) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

float GalaxyMiniFightIconRender::Delay() { return Random::Range(kShortestPause, kLongestPause); }

float GalaxyMiniFightIconRender::Now() { return static_cast<float>(Time::Now()); }

void GalaxyMiniFightIconRender::OnCreate() {
    SelfColor = SourceConfig::GalaxySelfColor.WithAlpha(1);
    UmenberColor = SourceConfig::GalaxyFriendlyColor.WithAlpha(1);
    EnemyColor = SourceConfig::GalaxyEnemyColor.WithAlpha(1);
    OtherColor = SourceConfig::GalaxyNeutralColor.WithAlpha(1);
}

bool GalaxyMiniFightIconRender::onLeft() const {
    const Ref<Node> parent = GetNode()->Parent();
    return parent && parent->Name() == LPStr;
}

// Switches off the icon of the other side, which may still show from earlier data, and gives Point
// the same colour.
void GalaxyMiniFightIconRender::show(bool left, const Color& color, const Ptr<Picture>& picture) {
    LIcon->GetNode()->SetActive(left);
    RIcon->GetNode()->SetActive(!left);
    const Ref<Image>& shown = left ? LIcon : RIcon;
    if (shown) {
        shown->SetColor(color);
        shown->SetPicture(picture);
    }
    Point->SetColor(color);
}

void GalaxyMiniFightIconRender::OnSetData() {
    ARender::OnSetData();
    if (const auto army = m_pData.As<ArmyShowInfo>()) {
        const int relation = GetType(*army);
        const int tier = GalaxyColor::getArmyIconByArmyShow(*army);
        // A tier outside the list gives no picture: with three sprites, tiers 0 to 2 are valid and
        // 3 yields null.
        const Ptr<Picture> picture = tier >= 0 && tier < FleetSprite.Count() ? FleetSprite[tier] : nullptr;
        switch (relation) {
        case kOwn: show(true, SelfColor, picture); break;
        case kAlly: show(true, UmenberColor, picture); break;
        // Only this relation goes by the panel; own and allied fleets show the left icon and
        // enemies the right one, wherever the row hangs.
        case kOther: show(onLeft(), EnemyColor, picture); break;
        default: show(false, EnemyColor, picture); break;
        }
    } else if (const auto cell = m_pData.As<GalaxyMapInfoVO>()) {
        // A record counts only with an id above 0, so an empty city record leaves the turn to the
        // building and then the centre. If none qualifies, the icon keeps its look and is still
        // placed.
        if (cell->cityInfo() && cell->cityInfo()->id > 0) {
            refreshCityNode(*cell);
        } else if (cell->unionBuildNode() && cell->unionBuildNode()->build_id > 0) {
            refreshUnionBuildNode(*cell);
        } else if (cell->miracleNode() && cell->miracleNode()->build_id > 0) {
            refreshMiracleNode(*cell);
        }
    }
    place();
}

void GalaxyMiniFightIconRender::refreshCityNode(const GalaxyMapInfoVO& cell) {
    const MapCityNode& city = *cell.cityInfo();
    const auto login = LoginService::GetInstance();
    if (!onLeft()) return show(false, EnemyColor, CitySprite);
    // The player's own city is tested before the union, because it can match the union test as
    // well and would lose its own colour.
    const Color color = city.id == login->UID()             ? SelfColor
                        : city.union_id == login->UnionID() ? UmenberColor
                                                            : OtherColor;
    show(true, color, CitySprite);
}

void GalaxyMiniFightIconRender::refreshUnionBuildNode(const GalaxyMapInfoVO& cell) {
    const MapUnionBuildNode& building = *cell.unionBuildNode();
    const auto row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(building.build_id);
    const int index = row ? GetSmallIconIndex(*row) : 0;
    const Ptr<Picture> picture = index < UnionBuildSprite.Count() ? UnionBuildSprite[index] : nullptr;
    if (!onLeft()) return show(false, EnemyColor, picture);
    show(true, building.union_id == LoginService::GetInstance()->UnionID() ? UmenberColor : OtherColor, picture);
}

void GalaxyMiniFightIconRender::refreshMiracleNode(const GalaxyMapInfoVO& cell) {
    const MapCenterNode& centre = *cell.miracleNode();
    const auto row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(centre.build_id);
    const int index = row ? GetSmallIconIndex(*row) : 0;
    const Ptr<Picture> picture = index < UnionBuildSprite.Count() ? UnionBuildSprite[index] : nullptr;
    if (!onLeft()) return show(false, EnemyColor, picture);
    show(true, centre.union_id == LoginService::GetInstance()->UnionID() ? UmenberColor : OtherColor, picture);
}

// Without the display or its slots the icon stays where it is and gets no line. The link comes
// last because it reads the position set here.
void GalaxyMiniFightIconRender::place() {
    const Ref<FightUI>& display = FightUI::instance();
    if (!display) return;
    const List<Vec3>& slots = onLeft() ? display->LeftPosList() : display->RightPosList();
    if (slots.Empty()) return;
    int slot = renderOrder();
    // Past the last slot a marker takes a random one, never the last.
    if (slot >= slots.Count()) slot = slots.Count() == 1 ? 0 : Random::Range(0, slots.Count() - 1);
    GetNode()->SetLocalPosition(slots[slot]);
    linkCounterpart();
}

// Takes the first fitting child of the opposite list. Relies on place() having seen that FightUI
// exists. Two cells never match, and without a match no line is started.
void GalaxyMiniFightIconRender::linkCounterpart() {
    const Ref<FightUI>& display = FightUI::instance();
    const Ref<SimpleVList>& list = onLeft() ? display->RightIconSVList : display->LeftIconSVList;
    const Ref<Node> panel = list ? list->GetNode() : Ref<Node>();
    if (!panel) return;
    const auto army = m_pData.As<ArmyShowInfo>();
    const auto cell = m_pData.As<GalaxyMapInfoVO>();
    Ref<GalaxyMiniFightIconRender> match;
    for (const Ptr<Node>& child : panel->Children()) {
        const auto other = child->GetComponent<GalaxyMiniFightIconRender>();
        if (!other || !other->data()) continue;
        const auto theirArmy = other->data().As<ArmyShowInfo>();
        const auto theirCell = other->data().As<GalaxyMapInfoVO>();
        bool matches = false;
        if (army && theirArmy) {
            matches = army->fight_army == theirArmy->index;
        } else if (army && theirCell) {
            const auto data = theirCell->data();
            // Against a building the fleet is matched by place: the position it refers to needs an
            // s of at least 1 and must equal the cell's.
            matches = army->refer_pos && army->refer_pos->s >= 1 && data &&
                      PositionUtil::isTheSame(army->refer_pos, data->position);
        } else if (cell && theirArmy) {
            const auto data = cell->data();
            matches = data && data->fightArmy == theirArmy->index;
        }
        if (matches) {
            match = other;
            break;
        }
    }
    if (!match) return;
    const Ref<Node> mine = GetNode()->Find(posStr);
    const Ref<Node> theirs = match->GetNode()->Find(posStr);
    // Both ends are read once, from the child named by posStr or else from the icon's node, so the
    // line does not follow an icon that moves later.
    dex_0_pos = (mine ? mine : GetNode())->Position();
    dex_1_pos = (theirs ? theirs : match->GetNode())->Position();
    SetLineS1();
}

void GalaxyMiniFightIconRender::SetLineS1() { Reschedule(Delay(), &GalaxyMiniFightIconRender::SetLineS1Half); }

void GalaxyMiniFightIconRender::SetLineS1Half() {
    const float pause = Delay();
    const Ref<Node> holder = GetNode()->Find(lineStr);
    if (holder) {
        holder->SetActive(false);
        holder->SetActive(true);
        if (const auto line = holder->GetComponent<Line>()) {
            // Each line works on its own copy, so the offset that OnUpdate() shifts does not
            // spread to other users of LineMaterial.
            if (LineMaterial) line->SetMaterial(LineMaterial->Copy());
            line->SetPoint(0, dex_0_pos);
            line->SetPoint(1, dex_1_pos);
        }
    }
    _mainTexstr = "_MainTex";
    updateLine = true;
    ctime = Now();
    Reschedule(pause, &GalaxyMiniFightIconRender::starLine);
}

void GalaxyMiniFightIconRender::starLine() {
    updateLine = true;
    ctime = Now();
}

void GalaxyMiniFightIconRender::OnUpdate() {
    ARender::OnUpdate();
    if (!updateLine) return;
    const float t = Now() - ctime;
    const Ref<Node> holder = GetNode()->Find(lineStr);
    const auto line = holder ? holder->GetComponent<Line>() : nullptr;
    // The offset runs from 1 to -1 during the sweep: 0.5 after a quarter of a second, 0 after
    // half, -1 after a whole one. The clamp holds it at -1 if the last frame comes late, say at
    // 1.02 seconds.
    if (line && !_mainTexstr.empty()) line->OwnMaterial()->SetPictureOffset({1 - 2 * std::clamp(t, 0.0f, 1.0f), 0});
    // The end offset is written by now, so the light rests there until starLine() resets the clock
    // after 0.5 to 3 seconds.
    if (t > kSweep) {
        ctime = Now();
        updateLine = false;
        Reschedule(Delay(), &GalaxyMiniFightIconRender::starLine);
    }
}

} // namespace zen
