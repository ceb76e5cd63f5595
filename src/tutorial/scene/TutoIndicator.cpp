#include "tutorial/scene/TutoIndicator.h"

#include "core/Singletons.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "login/LoginService.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "station/scene/StationUtil.h"
#include "tutorial/scene/ATuto.h"
#include "tutorial/scene/TutoCanvas.h"
#include "tutorial/views/TutoView.h"
#include "ui/motion/FaceCamera.h"

namespace zen {
namespace {

/// Lessons whose pointers stay whatever lesson the current mission carries.
constexpr int kFreeLessons[] = {15, 16, 19, 22, 23, 27, 28};
/// The repair lesson points only while no other lesson does.
constexpr int kShyLesson = 23;

/// On a galaxy map the pointer's own face-the-camera part gives it the size of the map's labels as the map zooms.
constexpr float kGalaxyScale = 1;
/// The star cloud's galaxies lie some ten units apart: the pointer keeps to about a tenth of its interface size.
constexpr float kStarCloudScale = 0.1f;
constexpr float kStationScalePerLevel = 0.08f;
constexpr int kStationLevelForGrowth = 3;
constexpr float kStationScale = 0.05f;
/// From the arrow's carrier to its tip at the bottom of its bob, and a little more.
constexpr float kTipReach = 34;

/// How far a ray from a point within a rectangle runs before it leaves it; 0 from a point outside.
float ExitDistance(const Rect& rect, Vec2 from, Vec2 direction) {
    if (!rect.Contains(from)) return 0;
    float distance = std::numeric_limits<float>::max();
    for (const int axis : {0, 1}) {
        if (std::abs(direction[axis]) < 1e-4f) continue;
        const float edge = direction[axis] > 0 ? rect.Max()[axis] : rect.Min()[axis];
        distance = std::min(distance, (edge - from[axis]) / direction[axis]);
    }
    return distance == std::numeric_limits<float>::max() ? 0 : std::max(distance, 0.f);
}

Singletons::ResetHook g_Reset([] {
    TutoIndicator::currentTutoID = 0;
    TutoIndicator::currentTutoIDList().Clear();
});

} // namespace

List<int>& TutoIndicator::currentTutoIDList() {
    static List<int> list;
    return list;
}

float TutoIndicator::WorldScale() const {
    const std::string& scene = Scene::ActiveName();
    if (scene == LevelNameEnum::_GalaxyScene || scene == LevelNameEnum::_GalaxySceneMini) return kGalaxyScale;
    if (scene == LevelNameEnum::StarCloudScene) return kStarCloudScale;
    if (scene == LevelNameEnum::StationScene && GetNode()->GetComponentInParent<StationUtil>()) {
        const int level = LoginService::GetInstance()->BaseInfo()->level;
        if (level > kStationLevelForGrowth) return static_cast<float>(level) * kStationScalePerLevel;
    }
    return kStationScale;
}

void TutoIndicator::OnStart() {
    m_HadOwner = bool(tuto);
    _indicator = Instantiate(AnniIsVertical ? kVertical : kHorizontal);
    if (IsHideFinger) {
        if (const Ref<Node> finger = _indicator->Find(kFinger)) finger->SetActive(false);
    }
    const Ref<Node> root = GetNode()->Root();
    const Ref<Node> world = root->GetComponent<Canvas>() ? Ref<Node>() : TutoCanvas::ForWorld();
    if (world) {
        _indicator->SetParent(world, Keep::Local);
        inGlobalCanvas = true;
        _indicator->SetAsLastSibling();
        _indicator->SetLocalScale(WorldScale());
    } else {
        _indicator->SetParent(GetNode(), Keep::Local);
        _indicator->SetAsLastSibling();
        inGlobalCanvas = false;
        _indicator->SetLocalScale(setscale == -1 ? 1 : setscale);
        // The offset counts from the middle of the target, wherever the target's own pivot lies.
        _indicator->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        _indicator->SetAnchoredPosition({offset.x, offset.y});
        // Drawn over the rest of the target's view, which may overlap the target, and never in the way of a tap.
        const auto canvas = _indicator->AddComponent<Canvas>();
        canvas->SetOwnOrder(true);
        canvas->SetHittable(false);
        if (const Ref<Canvas> view = root->GetComponent<Canvas>()) canvas->SetSortingOrder(view->SortingOrder() + 1);
        _indicator->SetLocalEuler({0, 0, rota});
        for (const Ref<FaceCamera>& face : _indicator->GetComponentsInChildren<FaceCamera>(Search::All)) {
            face->SetEnabled(false);
        }
        m_Stand = _indicator->Find("p/Stand");
        if (m_Stand) {
            const Vec2 at = Vec2(m_Stand->LocalPosition());
            m_StandLeast = glm::length(at);
            m_StandAxis = m_StandLeast > 0 ? at / m_StandLeast : Vec2(0, 1);
            StandOff();
        }
    }
    _indicator->SetActive(false);
}

void TutoIndicator::StandOff() {
    const Ref<Node> carrier = m_Stand ? m_Stand->Parent() : nullptr;
    if (!carrier) return;
    // The carrier's frame seen from the target's: where the pointer stands, and which way and how large one unit is.
    const Mat4 toTarget = glm::inverse(GetNode()->WorldMatrix()) * carrier->WorldMatrix();
    const Vec2 origin = Vec2(TransformPoint(toTarget, Vec3(0)));
    const Vec2 step = Vec2(TransformPoint(toTarget, Vec3(m_StandAxis, 0))) - origin;
    const float unit = glm::length(step);
    if (unit <= 0) return;
    const float reach = ExitDistance(GetNode()->LocalRect(), origin, step / unit) / unit;
    const Vec2 wanted = m_StandAxis * std::max(m_StandLeast, reach + kTipReach);
    if (glm::distance(Vec2(m_Stand->LocalPosition()), wanted) > 0.5f) m_Stand->SetLocalPosition(Vec3(wanted, 0));
}

void TutoIndicator::OnEnable() {
    if (_indicator) _indicator->SetActive(false);
}

void TutoIndicator::OnDisable() {
    if (_indicator) _indicator->SetActive(true);
    currentTutoIDList().Remove(ATutoId);
}

void TutoIndicator::OnDestroy() {
    if (_indicator) _indicator->Destroy();
    currentTutoIDList().Remove(ATutoId);
}

bool TutoIndicator::Stays() {
    if (!tuto || !tuto->Enabled() || tuto->destroyed()) return false;
    const int owner = tuto->tutoID;
    const auto missions = MissionService::Existing();
    const bool current = missions && missions->CurrentMission() && missions->CurrentMission()->TutoID == owner;
    const bool free = std::ranges::find(kFreeLessons, owner) != std::end(kFreeLessons);
    if (!(current || free) || tuto->currentStep() != step) return false;
    if (currentTutoID == ATuto::kFormationGuide && owner != ATuto::kFormationGuide) return false;
    if (!currentTutoIDList().Contains(owner)) currentTutoIDList().Add(owner);
    return owner != kShyLesson || currentTutoIDList().Count() < 2;
}

void TutoIndicator::OnUpdate() {
    if (currentTutoIDList().Contains(ATuto::kGalaxyPrompt) && ATutoId != ATuto::kGalaxyPrompt) return Remove();
    if (inGlobalCanvas && _indicator) {
        _indicator->SetPosition(GetNode()->Position() + offset);
        TutoCanvas::Face(_indicator);
    }
    if (_indicator) _indicator->SetActive(!TutoView::instance());
    if (!inGlobalCanvas) StandOff();
    // A pointer without a lesson stays until its placer removes it; one whose lesson has gone goes with it.
    if (!tuto) {
        if (m_HadOwner) Remove();
        return;
    }
    if (!Stays()) Remove();
}

} // namespace zen
