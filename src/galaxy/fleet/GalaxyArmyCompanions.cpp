#include "galaxy/fleet/GalaxyArmyCompanions.h"

#include "engine/anim/Tween.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Particles.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/objects/GalaxyObjectSource.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"

#include <deque>

namespace zen {
namespace {

constexpr float kSettle = 0.15f;
constexpr float kFade = 0.6f;
constexpr int kCullEvery = 15;
constexpr float kCullBox = 10;
/// The place in the round of the next label to start: labels that start together look in turn.
int g_NextCullPhase = 0;

List<Ref<GalaxyFightTarget>> ActiveShips(const Ref<GalaxyObjectArmy>& fleet) {
    if (!fleet) return {};
    return fleet->GetNode()
        ->GetComponentsInChildren<GalaxyFightTarget>(Search::All)
        .Where([](const Ref<GalaxyFightTarget>& ship) { return ship->GetNode()->IsActive(); });
}

} // namespace

void GalaxyObjectArmyBuff::Describe(Type<GalaxyObjectArmyBuff>& type) {
    type.Field("m_BuffMaterial", &GalaxyObjectArmyBuff::m_BuffMaterial);
}

void GalaxyObjectArmyBuff::SetData(int64_t lBuffEndTime) {
    // Each record of a fleet tells its buff, and a fleet in a fight gets one with every loss: a buff that stays as it
    // was, long over, on ships shown as they are, leaves nothing to settle.
    if (lBuffEndTime == m_BuffEndTime && !m_IsHide && !IsCallPending(&GalaxyObjectArmyBuff::OnRefresh) &&
        LoginService::GetInstance()->ServerTimeInt64() >= lBuffEndTime)
        return;
    m_BuffEndTime = lBuffEndTime;
    Reschedule(kSettle, &GalaxyObjectArmyBuff::OnRefresh);
}

void GalaxyObjectArmyBuff::OnRefresh() {
    CancelCall(&GalaxyObjectArmyBuff::ShowArmy);
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    if (now >= m_BuffEndTime) return ShowArmy();
    HideArmy();
    CallLater(float(m_BuffEndTime - now), &GalaxyObjectArmyBuff::ShowArmy);
}

void GalaxyObjectArmyBuff::HideArmy() {
    if (m_IsHide) return;
    for (const Ref<GalaxyFightTarget>& ship : GetNode()->GetComponentsInChildren<GalaxyFightTarget>(Search::All)) {
        for (const Ref<MeshDrawable>& mesh : ship->GetNode()->GetComponentsInChildren<MeshDrawable>(Search::All)) {
            const void* id = &*mesh;
            if (!m_Materials.contains(id) && mesh->SharedMaterial() != m_BuffMaterial)
                m_Materials[id] = mesh->SharedMaterial();
            if (m_BuffMaterial) mesh->SetMaterial(m_BuffMaterial);
        }
        for (const Ref<Particles>& particles : ship->GetNode()->GetComponentsInChildren<Particles>(Search::All))
            particles->GetNode()->SetActive(false);
    }
    m_IsHide = true;
}

void GalaxyObjectArmyBuff::ShowArmy() {
    if (m_Materials.empty() || !m_IsHide) return;
    for (const Ref<GalaxyFightTarget>& ship : GetNode()->GetComponentsInChildren<GalaxyFightTarget>(Search::All)) {
        for (const Ref<MeshDrawable>& mesh : ship->GetNode()->GetComponentsInChildren<MeshDrawable>(Search::All)) {
            if (const auto own = m_Materials.find(&*mesh); own != m_Materials.end()) mesh->SetMaterial(own->second);
        }
        for (const Ref<Particles>& particles : ship->GetNode()->GetComponentsInChildren<Particles>(Search::All))
            particles->GetNode()->SetActive(true);
    }
    m_IsHide = false;
}

void GalaxyObjectArmyBuffMini::Describe(Type<GalaxyObjectArmyBuffMini>& type) {
    type.Field("m_Graphic", &GalaxyObjectArmyBuffMini::m_Graphic)
        .Field("m_HideColor", &GalaxyObjectArmyBuffMini::m_HideColor)
        .Field("m_ShowColor", &GalaxyObjectArmyBuffMini::m_ShowColor);
}

void GalaxyObjectArmyBuffMini::HideArmy() {
    if (m_IsHide) return;
    Tween::Property(m_Graphic, &Sprite::GetColor, &Sprite::SetColor, m_Graphic->GetColor().WithAlpha(m_HideColor),
                    kFade);
    m_IsHide = true;
}

void GalaxyObjectArmyBuffMini::ShowArmy() {
    if (!m_IsHide) return;
    Tween::Property(m_Graphic, &Sprite::GetColor, &Sprite::SetColor, m_Graphic->GetColor().WithAlpha(m_ShowColor),
                    kFade);
    m_IsHide = false;
}

void GalaxyFollowingArmy::SetTargetArmy(const std::string& value) {
    _TargetArmy = value;
    Reschedule(cheDlatime, &GalaxyFollowingArmy::CheckFollowingArmy);
}

Ref<GalaxyObjectArmy> GalaxyFollowingArmy::SelfObjectData() {
    if (!_SelfObjectData) _SelfObjectData = GetNode()->GetComponent<GalaxyObjectArmy>();
    return _SelfObjectData;
}

bool GalaxyFollowingArmy::Find() {
    if (!_refreshGalaxyArmyManager) {
        if (const Ref<Node> world = Scene::FindWithTag("World"))
            _refreshGalaxyArmyManager = world->GetComponent<RefreshGalaxyArmyManager>();
    }
    const Ref<GalaxyObjectArmy> target = _refreshGalaxyArmyManager
                                             ? _refreshGalaxyArmyManager->getArmyObjectByDex(_TargetArmy)
                                             : Ref<GalaxyObjectArmy>();
    if (!target) return false;
    _TargetObjectData = target;
    TagetGalaxyFightTargetList = target->GalaxyFightTargetList();
    NeedUpdate = true;
    return true;
}

void GalaxyFollowingArmy::CheckFollowingArmy() {
    if (!Find()) Reschedule(cheDlatime + 1, &GalaxyFollowingArmy::CheckFollowingArmy2);
}

void GalaxyFollowingArmy::CheckFollowingArmy2() { Find(); }

void GalaxyFollowingArmy::OnUpdate() {
    if (!NeedUpdate || !_TargetObjectData) return;
    if (XOffSet == -100000) {
        XOffSet = kBeside;
        ZOffSet = kBeside;
    }
    const Vec3 followed = _TargetObjectData->GetNode()->Position();
    GetNode()->SetPosition({followed.x - XOffSet, GetNode()->Position().y, followed.z - ZOffSet});
    const List<Ref<GalaxyFightTarget>> mine = ActiveShips(SelfObjectData());
    const List<Ref<GalaxyFightTarget>> theirs = ActiveShips(_TargetObjectData);
    if (mine.Empty() || theirs.Empty()) return;
    const Vec3 heading = theirs[0]->GetNode()->Forward();
    if (mine[0]->GetNode()->Forward() != heading) {
        NeedSetForward = true;
    } else if (!NeedSetForward) {
        return;
    }
    NeedSetForward = false;
    for (const Ref<GalaxyFightTarget>& ship : mine) ship->GetNode()->SetRotation(Facing(heading));
}

void HideUIWhenOutOfCam::Describe(Type<HideUIWhenOutOfCam>& type) {
    type.Field("uiObject", &HideUIWhenOutOfCam::uiObject);
}

/// The labels whose ticks rest between two looks, the soonest to look first, as they all rest as long: each is woken
/// before the walk of the ticks in which it looks. A label that leaves the ticks meanwhile leaves its place empty.
struct LabelLooks {
    LabelLooks() { Stage::Current().AddSystem(Stage::Phase::Input, {this, &LabelLooks::Wake}); }

    struct Resting {
        HideUIWhenOutOfCam* label;
        /// The walk of the ticks it looks in.
        uint64_t looksIn;
    };

    void Rest(HideUIWhenOutOfCam& label) {
        label.m_Resting = true;
        label.m_RestedAt = ticks.TicksReached(label, TickKind::Update);
        label.m_Rest = woken + resting.size();
        resting.push_back({&label, label.m_RestedAt + kCullEvery});
        ticks.Rest(label, TickKind::Update, true);
    }

    /// Counts the walks that passed it as the ticks it would have had.
    void CatchUp(HideUIWhenOutOfCam& label) const {
        label.m_Resting = false;
        label.m_Frame += static_cast<int>(ticks.TicksReached(label, TickKind::Update) - label.m_RestedAt);
    }

    /// As it leaves the ticks while resting.
    void Leave(HideUIWhenOutOfCam& label) {
        CatchUp(label);
        resting[label.m_Rest - woken].label = nullptr;
    }

    void Wake() {
        for (; !resting.empty(); resting.pop_front(), ++woken) {
            HideUIWhenOutOfCam* label = resting.front().label;
            if (!label) continue;
            // The walk to come is the one it looks in.
            if (ticks.TicksReached(*label, TickKind::Update) + 1 < resting.front().looksIn) return;
            CatchUp(*label);
            ticks.Rest(*label, TickKind::Update, false);
        }
    }

    /// Hundreds of labels rest and wake each round: the stage's lists of ticks are found once.
    detail::World& ticks = Stage::Local<detail::World>();
    std::deque<Resting> resting;
    /// How many have left the front of the queue.
    uint64_t woken = 0;
};

namespace {

/// What a camera sees, worked out once a frame for the hundreds of labels that ask while it stays where it is and as
/// it is: the answers are those of Camera::Sees.
struct CameraSight {
    const Camera* camera = nullptr;
    int64_t frame = -1;
    uint32_t worldVersion = 0;
    float fieldOfView = 0;
    bool orthographic = false;
    float orthographicSize = 0;
    float near = 0;
    float far = 0;
    Rect viewport{};
    Vec2 screen{};
    Mat4 worldToClip{};

    bool Sees(const Camera& seer, const Bounds& bounds) {
        const uint32_t version = seer.GetNode()->WorldVersion();
        const Vec2 size = Screen::Size();
        const Rect part = seer.Viewport();
        if (&seer != camera || Time::Frame() != frame || version != worldVersion || seer.FieldOfView() != fieldOfView ||
            seer.Orthographic() != orthographic || seer.OrthographicSize() != orthographicSize || seer.Near() != near ||
            seer.Far() != far || part != viewport || size != screen) {
            *this = {.camera = &seer,
                     .frame = Time::Frame(),
                     .worldVersion = version,
                     .fieldOfView = seer.FieldOfView(),
                     .orthographic = seer.Orthographic(),
                     .orthographicSize = seer.OrthographicSize(),
                     .near = seer.Near(),
                     .far = seer.Far(),
                     .viewport = part,
                     .screen = size,
                     .worldToClip = seer.View().worldToClip};
        }
        std::array<Vec3, 8> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            corners[i] = glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4));
        }
        return MayBeInSight(worldToClip, corners);
    }
};

} // namespace

void HideUIWhenOutOfCam::OnStart() {
    // A map brings hundreds of objects in a few frames: each looks at its own frame of the round, so that they do not
    // all hide or show their labels, and have them drawn again, in the same frame.
    m_Frame = g_NextCullPhase;
    g_NextCullPhase = (g_NextCullPhase + 1) % kCullEvery;
    m_Camera = Camera::Main();
    m_GalaxyObjectArmy = GetNode()->GetComponent<GalaxyObjectArmy>();
    m_GalaxyObjectSource = GetNode()->GetComponent<GalaxyObjectSource>();
}

void HideUIWhenOutOfCam::OnDisable() {
    if (m_Resting) Stage::Local<LabelLooks>().Leave(*this);
}

void HideUIWhenOutOfCam::OnUpdate() {
    if (m_Frame++ % kCullEvery != 0) return;
    check();
    // Its ticks until the next look would only count.
    if (IsActiveAndEnabled()) Stage::Local<LabelLooks>().Rest(*this);
}

void HideUIWhenOutOfCam::check() { uiObject->SetActive(IsVisibleFrom()); }

bool HideUIWhenOutOfCam::IsVisibleFrom() const {
    if (m_GalaxyObjectArmy && (!m_GalaxyObjectArmy->visible() || m_GalaxyObjectArmy->isInFight())) return false;
    if (m_GalaxyObjectSource && !m_GalaxyObjectSource->visible()) return false;
    if (!GalaxySession::HasInstance() || !GalaxySession::GetInstance()->isNear()) return true;
    return m_Camera &&
           Stage::Local<CameraSight>().Sees(*m_Camera, Bounds::Around(GetNode()->Position(), Vec3(kCullBox)));
}

} // namespace zen
