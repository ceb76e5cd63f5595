/*
 * Holds the state of one building placement and tells listeners when it changes. Choosing a
 * position turns range switches on, clears popups, puts the marker under this session's node and
 * opens the position view; Clear undoes the switches and the marker. Switch changes are stored at
 * once but announced together after a delay, whereas a move or a validity result is announced
 * immediately. The star queries are separate from this state and search the galaxy service's map
 * cells.
 */
#include "alliance/scene/SpaceBuildingSession.h"

#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/build/ChooseBuildingPositionView.h"
#include "base/Strings.h"
#include "engine/scene/Template.h"
#include "galaxy/objects/GalaxyObjectBuildingPosition.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "startup/ABLoader.h"

namespace zen {
namespace {

/// Rows of this kind never make a star count as built on.
constexpr int kStarNeutralKind = 100;

// The map plane is x and z, so the star's z becomes the position's y. A galaxy whose s is -1 takes
// the s of the galaxy creator instead.
Position StarPlace(const StarVO& star, const GalaxyVO& galaxy) {
    return Position{.k = star.k, .s = galaxy.s == -1 ? GalaxyCreator::S() : galaxy.s, .x = star.x, .y = star.z};
}

bool SamePlace(const Ptr<Position>& a, const Position& b) {
    return a && a->k == b.k && a->s == b.s && a->x == b.x && a->y == b.y;
}

} // namespace

void SpaceBuildingSession::Init() {
    if (!IsInit()) Initialize();
}

void SpaceBuildingSession::OnInitialize() {
    MonoEventDispatcher::OnInitialize();
    // Until the list exists, EnablePosition drops its holder, so initialisation has to come before
    // the holders are enabled.
    m_pPositionList.emplace();
    m_bShowCoverRange = m_bShowAttackRange = m_bShowTrapRange = m_bShowProtectRange = false;
    m_IsInit = true;
}

void SpaceBuildingSession::OnDestroy() {
    // Holders disabled after this find no list and do nothing, and PositionList falls back to its
    // empty one.
    m_pPositionList.reset();
    TMonoEventDispatcher::OnDestroy();
}

void SpaceBuildingSession::EnablePosition(const Ref<SpaceBuildingRangeUtil>& holder) {
    if (m_pPositionList) m_pPositionList->Add(holder);
}

void SpaceBuildingSession::DisablePosition(const Ref<SpaceBuildingRangeUtil>& holder) {
    if (m_pPositionList) m_pPositionList->Remove(holder);
}

const List<Ref<SpaceBuildingRangeUtil>>& SpaceBuildingSession::PositionList() const {
    static const List<Ref<SpaceBuildingRangeUtil>> kNone;
    return m_pPositionList ? *m_pPositionList : kNone;
}

void SpaceBuildingSession::Move(const Ptr<zen::Position>& value) {
    m_pPosition = value;
    DispatchEvent(ON_POSITION_CHANGE);
}

void SpaceBuildingSession::SetPositionValidate(bool value) {
    m_bPositionValidate = value;
    DispatchEvent(ON_STATUS_CHANGE, value);
}

void SpaceBuildingSession::SetSwitch(bool& field, bool value) {
    field = value;
    // Each change restarts the wait, so the four switches set in Clear lead to one redraw of the
    // circles. The getters already return the new value during the wait.
    Reschedule(kChangeDelay, &SpaceBuildingSession::NotifySessionChange);
}

void SpaceBuildingSession::NotifySessionChange() { DispatchEvent(ON_SESSION_CHANGE); }

void SpaceBuildingSession::ChooseBuildingPosition(const Ptr<SpaceBuildingVO>& row) {
    // The attack switch is left as it is; only cover, trap and protect circles are turned on.
    SetShowCoverRange(true);
    SetShowTrapRange(true);
    SetShowProtectRange(true);
    // Popups are closed before the position view is created, so the command cannot take the new
    // view with them.
    DestroyAllPopupViewsCommand().Excute();
    const std::string bundle = "galaxy/bundle_galaxy_others_" + ToLower(kMarkerTemplate);
    if (const auto marker = ABLoader::loadAsset<Template>(kMarkerTemplate, bundle)) {
        // The marker must be a child of this node, because Clear finds it that way. If the asset
        // does not load, the view below still opens.
        const Ref<Node> placed = marker->Instantiate(GetNode());
        if (const auto look = placed->GetComponent<GalaxyObjectBuildingPosition>()) look->SetSpaceBuildingVO(row);
    }
    ChooseBuildingPositionView::Create(row);
}

void SpaceBuildingSession::ChooseBuildingPosition(const Ptr<zen::Position>& position) {
    // Stored without ON_POSITION_CHANGE, and before the marker and the view are created, so both
    // can read the place from the start.
    m_pPosition = position;
    const int level = LoginService::GetInstance()->BaseInfo()->level;
    ChooseBuildingPosition(SpaceBuildingConfProxy::GetInstance()->GetStationVO(level));
}

void SpaceBuildingSession::Clear() {
    SetShowAttackRange(false);
    SetShowCoverRange(false);
    SetShowTrapRange(false);
    SetShowProtectRange(false);
    // Destroys every child, so anything parented here lives no longer than one placement. The
    // chosen place, the fleet and the owning alliance keep their values.
    for (const Ptr<Node>& child : GetNode()->Children()) child->Destroy();
}

bool SpaceBuildingSession::IsStarHasBuilding(const Ptr<StarVO>& star, const Ptr<GalaxyVO>& galaxy) const {
    const zen::Position at = StarPlace(*star, *galaxy);
    const auto proxy = SpaceBuildingConfProxy::GetInstance();
    bool found = false;
    for (const Ptr<GalaxyMapInfoVO>& cell : GalaxyService::GetInstance()->mapInfoDic().Values()) {
        int buildId = 0;
        Ptr<zen::Position> place;
        // A cell is judged by its alliance building if it has one; its personal building counts
        // only otherwise, and a cell with neither is passed over.
        if (const auto& node = cell->unionBuildNode()) {
            buildId = node->build_id;
            place = node->position;
        } else if (const auto& own = cell->personalBuildNode()) {
            buildId = own->build_id;
            place = own->position;
        } else {
            continue;
        }
        const Ptr<SpaceBuildingVO> row = proxy->GetDataVOByID(buildId);
        if (row->Type == kStarNeutralKind || row->BuildType != star->type) continue;
        if (SamePlace(place, at)) found = true;
    }
    return found;
}

Ptr<MapUnionBuildNode> SpaceBuildingSession::IsStarHasBuildingAndGetIt(const Ptr<StarVO>& star,
                                                                       const Ptr<GalaxyVO>& galaxy) const {
    const zen::Position at = StarPlace(*star, *galaxy);
    const auto proxy = SpaceBuildingConfProxy::GetInstance();
    for (const Ptr<GalaxyMapInfoVO>& cell : GalaxyService::GetInstance()->mapInfoDic().Values()) {
        const Ptr<MapUnionBuildNode>& node = cell->unionBuildNode();
        const auto row = node ? proxy->GetDataVOByID(node->build_id) : nullptr;
        // Looks at alliance buildings only and, unlike IsStarHasBuilding, does not leave out rows
        // of kind 100, so the two can answer differently for the same star.
        if (row && row->BuildType == star->type && SamePlace(node->position, at)) return node;
    }
    return nullptr;
}

} // namespace zen
