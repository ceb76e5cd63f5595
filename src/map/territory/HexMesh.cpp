/*
 * Handles how one territory zone looks: its flash, whether it shows in the current view, and its
 * materials and colours. HexMesh pulses the tint of the grid's own material and puts back the
 * colour it first read. HexMeshViewontroler sits on the same node and reaches the zone through
 * HexMesh; it picks the look at start, and turns the node on or off as the session's view events
 * and the PvP/normal switch tell it.
 */
#include "map/territory/HexMesh.h"

#include "engine/render/Material.h"
#include "engine/render/MeshDrawable.h"
#include "login/LoginService.h"
#include "map/territory/ZoneVO.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "startup/LevelNameEnum.h"
#include "ui/helpers/MyLineRender.h"

namespace zen {
namespace {

constexpr int kGridOrder = 100;
constexpr int kLineOrder = 201;
constexpr Color kFlashColor{1, 1, 1, 0.2f};
constexpr int kTotalView = 0;

} // namespace

void HexMesh::Describe(Type<HexMesh>&) {}

void HexMesh::OnStart() {
    if (const Ref<MeshDrawable> grid = GetComponent<MeshDrawable>()) grid->SetSortingOrder(kGridOrder);
    if (const Ref<Node> line = GetNode()->Find("line"))
        if (const Ref<MeshDrawable> drawable = line->GetComponent<MeshDrawable>())
            drawable->SetSortingOrder(kLineOrder);
}

Ptr<Material> HexMesh::TintMaterial() const {
    const Ref<MeshDrawable> grid = GetComponent<MeshDrawable>();
    return grid ? grid->OwnMaterial() : nullptr;
}

void HexMesh::highLight() {
    const Ptr<Material> material = TintMaterial();
    if (!material) return;
    // Read once, before the first flash: a second call during a flash would otherwise take the
    // flash colour for the resting one.
    if (!haveOrgColor) {
        _orgColor = material->GetColor("_TintColor");
        haveOrgColor = true;
    }
    material->SetColor("_TintColor", _orgColor);
    // Two running tasks would write the same tint against each other, so the old one ends first.
    _flash.Stop();
    _flash = StartTask(Flash());
}

// Each round shows the flash colour and the resting colour for kFlashSeconds each, so the whole
// takes 2 x kFlashes x kFlashSeconds. The material is not tested here, as highLight starts the
// task only when there is one.
Task HexMesh::Flash() {
    const Ptr<Material> material = TintMaterial();
    for (int flash = 0; flash < kFlashes; ++flash) {
        material->SetColor("_TintColor", kFlashColor);
        co_await Wait::Seconds(kFlashSeconds);
        material->SetColor("_TintColor", _orgColor);
        co_await Wait::Seconds(kFlashSeconds);
    }
    material->SetColor("_TintColor", _orgColor);
}

void HexMesh::StopHighLight() {
    _flash.Stop();
    // Until highLight has run once, _orgColor holds no colour read from the material and must not
    // be written to it.
    if (const Ptr<Material> material = TintMaterial(); material && haveOrgColor)
        material->SetColor("_TintColor", _orgColor);
}

void HexMeshViewontroler::Describe(Type<HexMeshViewontroler>& type) {
    type.Field("gridRender", &HexMeshViewontroler::gridRender)
        .Field("lineRender", &HexMeshViewontroler::lineRender)
        .Field("normalGridMat", &HexMeshViewontroler::normalGridMat)
        .Field("normalLineMat", &HexMeshViewontroler::normalLineMat)
        .Field("occupyGridMat", &HexMeshViewontroler::occupyGridMat)
        .Field("occupyLineMat", &HexMeshViewontroler::occupyLineMat);
}

// The handlers registered here stay while the node is inactive, because a hidden zone needs them
// to be shown again; OnDestroy takes them off.
void HexMeshViewontroler::OnStart() {
    _started = true;
    const EventHandler<void> handler{this, [this] { refreshVisible(); }};
    const auto session = GalaxyPointSession::GetInstance();
    for (const Event<>& event : {GalaxyPointSession::OPEN_RESOURCE_VIEW, GalaxyPointSession::OPEN_WAR_VIEW,
                                 GalaxyPointSession::OPEN_TOTAL_VIEW})
        session->Listen(event, handler);
    Subscribe();
    refreshVisible();
    chooseLook();
}

// Renews the subscription when the switch object has been replaced. Subscribe updates lastT before
// refreshVisible runs, so if SetActive leads back here the test fails and nothing repeats.
void HexMeshViewontroler::OnEnable() {
    if (_started && lastT != SwitchFromPvPAndNormal::instance) {
        Subscribe();
        refreshVisible();
    }
}

void HexMeshViewontroler::OnDestroy() {
    _destroyed = true;
    if (const auto session = GalaxyPointSession::Existing()) session->ClearEvents(this);
    if (lastT) lastT->onChange.Remove({this, &HexMeshViewontroler::refreshVisible});
}

// Leaves the old switch before joining the current one, so the handler is not added twice when
// both are the same.
void HexMeshViewontroler::Subscribe() {
    if (lastT) lastT->onChange.Remove({this, &HexMeshViewontroler::refreshVisible});
    lastT = SwitchFromPvPAndNormal::instance;
    if (lastT) lastT->onChange.Add({this, &HexMeshViewontroler::refreshVisible});
}

void HexMeshViewontroler::refreshVisible() {
    if (_destroyed) return;
    const auto session = GalaxyPointSession::Existing();
    const Ref<SwitchFromPvPAndNormal> view = SwitchFromPvPAndNormal::instance;
    // The layout editor has no views to switch between: its territories always show.
    const bool editor = LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudSceneForEditor);
    // Outside the editor a zone needs a session, a view other than the total one, and the normal
    // side of the switch; with no switch object the normal side is assumed.
    isVisible = editor || (session && session->CurrentView() != kTotalView && (!view || view->isNormal()));
    GetNode()->SetActive(isVisible);
}

// The first matching state wins: fight period, then a nonzero col_union, then war protection, then
// the plain look. The first three share the occupy materials and differ in line colour.
void HexMeshViewontroler::chooseLook() {
    const Ref<HexMesh> mesh = GetComponent<HexMesh>();
    const Ptr<ZoneVO> zone = mesh ? mesh->zoneVO : nullptr;
    if (!zone) return;
    // Reset here and set only in the protection branch, as ColTimeCD compares it with
    // needShowAvoidWar to decide on a redraw.
    zone->showingAvoidWar = false;
    const auto use = [this](const Ptr<Material>& grid, const Ptr<Material>& line) {
        if (gridRender && grid) gridRender->SetMaterial(grid);
        if (lineRender && line) lineRender->SetMaterial(line);
        if (const Ref<MyLineRender> band = lineRender ? lineRender->GetComponent<MyLineRender>() : Ref<MyLineRender>())
            band->Invalidate();
    };
    const auto login = LoginService::Existing();
    std::optional<Color> lineColor;
    if (zone->isInColTime()) {
        use(occupyGridMat, occupyLineMat);
        lineColor = Color::FromBytes(154, 116, 27, 52);
    } else if (zone->col_union != 0) {
        use(occupyGridMat, occupyLineMat);
        const bool home = login && NodeProxy::K() == login->BaseK();
        lineColor = home ? Color::FromBytes(39, 16, 16, 174) : Color::FromBytes(28, 58, 101, 128);
    } else if (zone->needShowAvoidWar()) {
        use(occupyGridMat, occupyLineMat);
        lineColor = Color::FromBytes(21, 203, 158, 128);
        zone->showingAvoidWar = true;
    } else {
        use(normalGridMat, normalLineMat);
    }
    // Fetched after the materials were exchanged, so the changes below go to the one now worn.
    _mat = gridRender->OwnMaterial();
    if (lineColor) _mat->SetColor("_LineColor", *lineColor);
    if (zone->showingAvoidWar) _mat->SetFloat("_LineW", 1);
    // Both colours keep their red, green and blue but end with alpha 0: a line colour of (28, 58,
    // 101, 128) becomes (28, 58, 101, 0).
    _mat->SetColor("_TintColor", _mat->GetColor("_TintColor").WithAlpha(0));
    _mat->SetColor("_LineColor", _mat->GetColor("_LineColor").WithAlpha(0));
}

} // namespace zen
