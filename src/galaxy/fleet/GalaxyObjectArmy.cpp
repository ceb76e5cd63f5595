#include "galaxy/fleet/GalaxyObjectArmy.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/CP.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fleet/GalaxyArmyCompanions.h"
#include "galaxy/fleet/GalaxyArmyShared.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmyFight.h"
#include "galaxy/fleet/MiningEffect.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/fleet/TrailControler.h"
#include "galaxy/interface/GalaxyArmyView.h"
#include "galaxy/interface/GalaxyCutlineView.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/MovingPath.h"
#include "map/model/GalaxyService.h"
#include "tutorial/idle/IdletutoManager.h"
#include "tutorial/model/TutoSession.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/widgets/TProgressBar.h"

#include <array>
#include <vector>

namespace zen {
using namespace galaxy_army;
namespace {

constexpr int kFollower = 22;
constexpr float kRingTurnPerFrame = 1.55f;
constexpr float kEffectSeconds = 2.5f;
constexpr float kFrozenMarkerScale = 0.8f;
constexpr Color kFrozenIcon{0.5f, 0.5f, 0.5f, 1};

void SwapLayer(Node& node, int from, int to) {
    if (node.Layer() == from) node.SetLayer(to);
    for (const Ptr<Node>& child : node.Children()) SwapLayer(*child, from, to);
}

template <class T>
void RestAll(const Node& root, List<Ref<Component>>& rested) {
    for (const Ref<T>& look : root.GetComponentsInChildren<T>(Search::All)) {
        if (!look->Enabled()) continue;
        look->SetEnabled(false);
        rested.Add(look);
    }
}

/// Switches off, below the node, what only shows on screen, and keeps it in `rested`: whatever draws, a ship's
/// banking and what starts and stops its trail, in that order, each in the order of the tree. A fight that leaves the
/// view rests a hundred ships' trees at once: one walk finds all three kinds.
void RestLooksIn(const Node& root, List<Ref<Component>>& rested) {
    // Which of the three kinds a component is, if any, follows from its type alone, and a ship's tree holds few
    // types: each is asked once.
    constexpr uint8_t kNone = 3;
    static std::vector<std::pair<const ComponentType*, uint8_t>> s_Kinds;
    const auto kindOf = [](Component& look) {
        const ComponentType* const type = &look.GetType();
        for (const auto& [known, kind] : s_Kinds) {
            if (known == type) return kind;
        }
        // The banking and the trail's control are components of their own, never something that draws.
        uint8_t kind = kNone;
        if (dynamic_cast<Drawable*>(&look)) {
            kind = 0;
        } else if (dynamic_cast<BoatRotateWhenTurn*>(&look)) {
            kind = 1;
        } else if (dynamic_cast<TrailControler*>(&look)) {
            kind = 2;
        }
        s_Kinds.emplace_back(type, kind);
        return kind;
    };
    std::array<List<Ref<Component>>, 3> found;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        for (const Ptr<Component>& component : node.Components()) {
            Component* const look = component.Get();
            if (const uint8_t kind = kindOf(*look); kind != kNone) found[kind].Add(look);
        }
        for (const Ptr<Node>& child : node.Children()) self(self, *child);
    };
    gather(gather, root);
    for (const List<Ref<Component>>& kind : found) {
        for (const Ref<Component>& look : kind) {
            if (!look->Enabled()) continue;
            look->SetEnabled(false);
            rested.Add(look);
        }
    }
}

void Wake(List<Ref<Component>>& rested) {
    for (const Ref<Component>& look : rested) {
        if (look) look->SetEnabled(true);
    }
    rested.Clear();
}

} // namespace

void GalaxyObjectArmy::Describe(Type<GalaxyObjectArmy>& type) {
    type.Field("m_ArmySprites", &GalaxyObjectArmy::m_ArmySprites)
        .Field("m_ArmySpritesMonster", &GalaxyObjectArmy::m_ArmySpritesMonster)
        .Field("m_FleetPowerNearIcon", &GalaxyObjectArmy::m_FleetPowerNearIcon)
        .Field("m_VoidPowerNearIcon", &GalaxyObjectArmy::m_VoidPowerNearIcon)
        .Field("m_EliteArmySpritesIcon", &GalaxyObjectArmy::m_EliteArmySpritesIcon)
        .Field("m_RevengeArmySpritesIcon", &GalaxyObjectArmy::m_RevengeArmySpritesIcon)
        .Field("m_SpecialArmySpritesIcon", &GalaxyObjectArmy::m_SpecialArmySpritesIcon)
        .Field("m_BoosRankArmySpritesIcon", &GalaxyObjectArmy::m_BoosRankArmySpritesIcon)
        .Field("m_PirateWorkingShipSpritesIcon", &GalaxyObjectArmy::m_PirateWorkingShipSpritesIcon)
        .Field("m_FreezeObj", &GalaxyObjectArmy::m_FreezeObj)
        .Field("m_SheildBars", &GalaxyObjectArmy::m_SheildBars)
        .Field("m_LifeBar1s", &GalaxyObjectArmy::m_LifeBar1s)
        .Field("m_LifeBar2s", &GalaxyObjectArmy::m_LifeBar2s)
        .Field("appearEffect", &GalaxyObjectArmy::appearEffect)
        .Field("disapperEffect", &GalaxyObjectArmy::disapperEffect)
        .Field("offset", &GalaxyObjectArmy::offset)
        .Field("movingPathPrefab", &GalaxyObjectArmy::movingPathPrefab)
        .Handler("onClick", &GalaxyObjectArmy::onClick)
        .Handler("onBeginDrag", &GalaxyObjectArmy::onBeginDrag)
        .Handler("onMouseDown", &GalaxyObjectArmy::onMouseDown);
    type.Optional({"m_LifeBar1s", "m_LifeBar2s", "m_SheildBars"});
}

void GalaxyObjectArmy::Setdata(const Ptr<ArmyShowInfo>& value) {
    _data = value;
    _needRefresh = true;
    m_Quiet = false;
    if (m_Explore) m_Explore->RecordChanged();
    if (const Ref<GalaxyObjectArmyFight> fights = fight()) fights->onRecordChange();
}

bool GalaxyObjectArmy::isInFight() const { return _data && _data->status == kFighting; }

bool GalaxyObjectArmy::IsbuffArmy() const { return _data && int64_t{_data->buff_end_time} > int64_t{Now()}; }

const List<Ref<GalaxyFightTarget>>& GalaxyObjectArmy::GalaxyFightTargetList() {
    if (!_GalaxyFightTargetList) {
        _GalaxyFightTargetList =
            gfts.Where([](const Ref<GalaxyFightTarget>& ship) { return ship && ship->GetNode()->ActiveSelf(); });
    }
    return *_GalaxyFightTargetList;
}

Ref<RefreshGalaxyArmyManager> GalaxyObjectArmy::refreshGalaxyArmyManager() {
    if (!_refreshGalaxyArmyManager) {
        if (const Ref<Node> world = Scene::FindWithTag("World"))
            _refreshGalaxyArmyManager = world->GetComponent<RefreshGalaxyArmyManager>();
    }
    return _refreshGalaxyArmyManager;
}

Ref<GalaxyObjectArmyFight> GalaxyObjectArmy::fight() const {
    if (!m_Fight) m_Fight = GetNode()->GetComponent<GalaxyObjectArmyFight>();
    return m_Fight;
}

Vec3 GalaxyObjectArmy::ToWorld(const Position& pos) const { return Vec3(pos.x, 0, pos.y) + offset; }

void GalaxyObjectArmy::OnCreate() {
    m_Circle = GetNode()->GetComponentInChildren<GalaxyObjectArmyCircle>(Search::All);
    posDelegate = GetNode()->Find("posDelegate");
    gfts = GetNode()->GetComponentsInChildren<GalaxyFightTarget>(Search::All);
    if (posDelegate) boatDelegates = posDelegate->GetComponentsInChildren<GalaxyBoatPosDelegate>(Search::All);
    m_ArmyBuff = GetNode()->GetComponentInChildren<GalaxyObjectArmyBuff>(Search::All);
    m_Explore = GetNode()->GetComponentInChildren<ExploreEffect>(Search::All);
}

void GalaxyObjectArmy::initUI() {
    const Ref<GlobalCanvasDelegate> label = GetNode()->GetComponentInChildren<GlobalCanvasDelegate>(Search::All);
    if (!label) return;
    m_pView = label->view();
    if (!m_pView) return;
    if (const Ref<Node> icon = m_pView->Find("Image_SmallIcon")) m_pSmallIconImage = icon->GetComponent<Image>();
    if (const Ref<Node> text = m_pView->Find("Panel_N/Text")) m_pNText = text->GetComponent<Label>();
    if (const Ref<Node> text = m_pView->Find("Panel_M/Text")) m_pMText = text->GetComponent<Label>();
    if (const Ref<Node> power = m_pView->Find("Panel_N/PowerImage")) FleetPowerImage = power->GetComponent<Image>();
}

void GalaxyObjectArmy::OnStart() {
    initUI();
    if (movingPathPrefab) {
        movingPathObj = movingPathPrefab->Instantiate(GetNode());
        movingPathObj->SetLocalPosition({});
        movingPathObj->SetActive(false);
        movingPath = movingPathObj->GetComponent<MovingPath>();
    }
    _stated = true;
    refreshView();
}

void GalaxyObjectArmy::OnEnable() {
    isFristRefreshFromEnable = true;
    if (_stated) refreshView();
    ArmyService::GetInstance()->AddEventListener(ArmyService::ON_MY_OUT_ARMY_CHANGE,
                                                 {this, &GalaxyObjectArmy::OnOutArmyChange});
    if (InFirstLesson()) {
        TutoSession::GetInstance()->AddEventListener(TutoSession::GALAXY_ARMY_FLAG_CHANGE,
                                                     {this, &GalaxyObjectArmy::tutoChange});
    }
    GalaxyService::GetInstance()->AddEventListener(GalaxyService::ON_MAP_INFO_CHANGE,
                                                   {this, &GalaxyObjectArmy::MarkForRefresh});
    const Ptr<UnionCreateAndJoinService> unions = UnionCreateAndJoinService::GetInstance();
    unions->AddEventListener(UnionCreateAndJoinService::ON_CREATE_UNION, {this, &GalaxyObjectArmy::MarkForRefresh});
    unions->AddEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION, {this, &GalaxyObjectArmy::MarkForRefresh});
}

void GalaxyObjectArmy::OnDisable() {
    // Back in the pool the object is whole again, and the next fleet on it starts in sight.
    RestLooks(false);
    RestLine(false);
    m_Sight = {};
    m_LineSight = {};
    m_Quiet = false;
    m_March = {};
    _data = nullptr;
    if (m_Explore) m_Explore->RecordChanged();
    // The object goes back to the pool: nothing of this fleet may show on the next one.
    unionsi = nullptr;
    _GalaxyFightTargetList.reset();
    _arrived = false;
    _rotateUnitsBefore = false;
    _moveTween.Kill();
    if (ArmyService::HasInstance())
        ArmyService::GetInstance()->RemoveEventListener(ArmyService::ON_MY_OUT_ARMY_CHANGE,
                                                        {this, &GalaxyObjectArmy::OnOutArmyChange});
    if (GalaxyService::HasInstance())
        GalaxyService::GetInstance()->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE,
                                                          {this, &GalaxyObjectArmy::MarkForRefresh});
    if (const auto tutorial = TutoSession::Existing()) {
        tutorial->RemoveEventListener(TutoSession::GALAXY_ARMY_FLAG_CHANGE, {this, &GalaxyObjectArmy::tutoChange});
    }
    if (UnionCreateAndJoinService::HasInstance()) {
        const Ptr<UnionCreateAndJoinService> unions = UnionCreateAndJoinService::GetInstance();
        unions->RemoveEventListener(UnionCreateAndJoinService::ON_CREATE_UNION,
                                    {this, &GalaxyObjectArmy::MarkForRefresh});
        unions->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                    {this, &GalaxyObjectArmy::MarkForRefresh});
    }
}

void GalaxyObjectArmy::OnUpdate() {
    if (Input::WasPointerPressed()) _draging = false;
    // Most fleets march out of sight: one that is quiet and may not come into sight from where its march has taken it
    // reads nothing but its own fields.
    if (m_Quiet && StaysUnseen()) return;
    m_Quiet = false;
    // The look reads, besides the fleet itself, its node, its record and its route line, and out of sight the marks
    // of its formation and its ring: objects of their own that the frame has long let go of. Asked of memory all at
    // once here, they come in about the time that one of them takes rather than one after another.
    constexpr int kLine = 64;
    const auto ask = [](const void* at, int lines) {
        for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(at) + line * kLine);
    };
    __builtin_prefetch(GetNode().Identity());
    __builtin_prefetch(movingPath.Identity());
    __builtin_prefetch(posDelegate.Identity());
    __builtin_prefetch(m_Circle.Identity());
    if (const ArmyShowInfo* info = _data.Get()) __builtin_prefetch(&info->status);
    if (const Node* node = GetNode().Get()) ask(node, 4);
    if (const Node* marks = posDelegate.Get()) ask(marks, 4);
    if (const GalaxyObjectArmyCircle* ring = m_Circle.Get()) __builtin_prefetch(&ring->radius);
    if (const MovingPath* path = movingPath.Get()) __builtin_prefetch(path->data.Get());

    if (_needRefresh) refreshView();
    LookAround();
    if (MayRestQuietly()) {
        static uint8_t s_NextWholeLook = 0;
        m_Quiet = true;
        m_QuietLine = movingPath && movingPath->data;
        if (m_QuietLine) m_QuietLineEnd = movingPath->data->targetPos;
        // The fleets that came to rest together take their whole looks in turns.
        m_QuietFrames = s_NextWholeLook++ % kWholeLookEvery;
        return;
    }
    if (!movingPath || !movingPath->data || m_LineResting) return;
    const Vec3 start = getMovingPathStartPos();
    const Vec3 centre = m_Circle ? m_Circle->GetNode()->Position() : GetNode()->Position();
    const Vec3 target = movingPath->data->targetPos;
    const Vec3 ahead = Normalized(Flat(start - centre));
    const Vec3 toTarget = Normalized(Flat(target - centre));
    // Once the target no longer lies ahead of the ring the line shrinks away.
    movingPath->setPath(glm::dot(ahead, toTarget) > 0.95f ? start : target, getLineEndPos(target));
}

void GalaxyObjectArmy::LookAround() {
    if (!m_Camera) m_Camera = Camera::Main();
    const Vec3 here = GetNode()->Position();
    // A look's answer only grows with the reach. A fleet that was seen and may still be from its place alone, with
    // its line likewise, stays seen: it needs no reach, which would read its formation and its ring, nor a look again.
    std::optional<float> known;
    const auto look = [&](Lookout& sight, std::span<const Vec3> points) {
        if (sight.Seen() && sight.WouldSee(m_Camera, points, 0)) return;
        if (!known) known = Reach();
        sight.Look(m_Camera, points, *known);
    };
    look(m_Sight, {&here, 1});
    // The ships of a fight circle its centre rather than keep their places: its looks rest only while neither the
    // formation's reach nor any ship may be seen, and the fight itself holds while no ship may be.
    const Ref<GalaxyObjectArmyFight> fights = isInFight() ? fight() : Ref<GalaxyObjectArmyFight>();
    const bool fightSeen = fights && fights->LookAround(m_Camera, m_ShipSize);
    RestLooks(!m_Sight.Seen() && !fightSeen);
    if (!movingPath || !movingPath->data) return;
    // The route line is seen wherever some of it lies in the view, however far off the fleet; it starts at the ring.
    const Vec3 ends[] = {here, movingPath->data->targetPos};
    look(m_LineSight, ends);
    RestLine(!m_LineSight.Seen());
}

bool GalaxyObjectArmy::StaysUnseen() {
    // Now and then a whole look all the same: whatever else might have moved the fleet is seen to within that many
    // frames.
    if (_needRefresh || !m_Camera || ++m_QuietFrames >= kWholeLookEvery) return false;
    // The node shows the step of the frame before, which the tween took at the clock less this frame's step.
    const double marched = Time::Now() - Time::Delta() - m_March.start;
    const float progress = m_March.seconds > 0 ? Clamp01(float(marched / m_March.seconds)) : 1;
    const Vec3 here = LerpUnclamped(m_March.from, m_March.to, progress);
    // A look's answer only grows with the reach, and what lies within the reach of the node lies within the reach and
    // the slack of this place: unseen so, it would be unseen by the whole look too.
    const float reach = m_Reach + m_March.slack;
    // Both looks are unseen, so both take the view widened for coming in, and a line is seen wherever its start is:
    // one look at the line, or at the place alone, answers for both.
    const Vec3 ends[] = {here, m_QuietLineEnd};
    return !m_Sight.WouldSee(m_Camera, {ends, m_QuietLine ? 2u : 1u}, reach);
}

bool GalaxyObjectArmy::MayRestQuietly() const {
    // The march must be all that moves the fleet and its line: not a fight, a follower, a new record, or a chase, whose
    // line ends wherever the chased fleet is. The reach was worked out in the look that left the ships resting.
    if (!m_LooksResting || !m_ReachKnown || !m_March.known || !m_Camera || _needRefresh || !_data) return false;
    const ArmyShowInfo& info = *_data;
    if (info.status == kFighting || m_Following || (info.total_time > 0 && !info.target_army.empty())) return false;
    return !movingPath || !movingPath->data || m_LineResting;
}

float GalaxyObjectArmy::Reach() {
    // Ships fly to their places in the formation and stay there; the fleet never turns, and the places turn and scale
    // with the formation only, so the reach is worked out again only when they or the ring changed.
    const float ring = m_Circle ? m_Circle->radius : 0;
    const uint32_t places = posDelegate ? posDelegate->SubtreeRevision() : 0;
    if (m_ReachKnown && places == m_ReachPlaces && ring == m_ReachRing) return m_Reach;
    m_ReachKnown = true;
    m_ReachPlaces = places;
    m_ReachRing = ring;
    m_Reach = ring;
    const float scale = posDelegate ? posDelegate->LocalScale().x : 0;
    for (const Ref<GalaxyBoatPosDelegate>& place : boatDelegates) {
        if (place) m_Reach = std::max(m_Reach, glm::length(place->GetNode()->LocalPosition()) * scale + m_ShipSize);
    }
    return m_Reach;
}

void GalaxyObjectArmy::RestLooks(bool rest) {
    if (rest == m_LooksResting) return;
    m_LooksResting = rest;
    if (m_Circle) m_Circle->SetResting(rest);
    if (!rest) return Wake(m_RestingLooks);
    if (m_Circle) RestLooksIn(*m_Circle->GetNode(), m_RestingLooks);
    for (const Ref<GalaxyFightTarget>& ship : gfts) {
        if (ship) RestLooksIn(*ship->GetNode(), m_RestingLooks);
    }
}

void GalaxyObjectArmy::onNewShip(const Ref<Node>& ship) {
    if (!ship) return;
    const Vec3 place = ship->Position();
    for (const Ref<Drawable>& look : ship->GetComponentsInChildren<Drawable>(Search::All)) {
        const Bounds bounds = look->WorldBounds();
        m_ShipSize = std::max(m_ShipSize, glm::distance(bounds.Center(), place) + glm::length(bounds.Size()) / 2);
    }
    m_ReachKnown = false;
    m_Quiet = false;
    if (m_LooksResting) RestLooksIn(*ship, m_RestingLooks);
}

void GalaxyObjectArmy::RestLine(bool rest) {
    if (rest == m_LineResting) return;
    m_LineResting = rest;
    if (!rest) return Wake(m_RestingLine);
    if (!movingPathObj) return;
    RestAll<MovingPath>(*movingPathObj, m_RestingLine);
    RestAll<Drawable>(*movingPathObj, m_RestingLine);
}

bool GalaxyObjectArmy::InInstance() const {
    return m_RefreshingInstance ? *m_RefreshingInstance : GalaxyCreator::InInstanceGalaxy();
}

void GalaxyObjectArmy::refreshView() {
    _needRefresh = false;
    if (!_data) return;
    const ArmyShowInfo& info = *_data;
    // The ring's, the line's and the tail's colours all ask whether the galaxy is an instance's: asked once here.
    const bool instance = GalaxyCreator::InInstanceGalaxy();
    m_RefreshingInstance = instance;
    const struct Refreshed {
        std::optional<bool>& instance;
        ~Refreshed() { instance.reset(); }
    } refreshed{m_RefreshingInstance};
    // The ring, the icon, the bars and the name take the colour of the record, worked out once.
    const Color ring = GalaxyColor::GetIconColor(info, instance);
    if (m_Circle) m_Circle->SetIconColor(ring);
    if (m_ArmyBuff) m_ArmyBuff->SetData(info.buff_end_time);
    {
        m_RefreshingIcon = IsSelfRankEventMonster() ? GalaxyColor::enemeyIconColor : ring;
        const struct Painted {
            std::optional<Color>& icon;
            ~Painted() { icon.reset(); }
        } painted{m_RefreshingIcon};
        refreshUI();
    }

    _startPos = info.from ? ToWorld(*info.from) : GetNode()->Position();
    _endPos = info.target ? ToWorld(*info.target) : _startPos;
    Vec3 wanted = _endPos;
    if (info.total_time > 0) {
        const float t = float(int64_t{Now()} - info.begin_time) / float(info.total_time);
        wanted = Lerp(_startPos, _endPos, Clamp01(t));
    }
    Vec3 position = GetNode()->Position();
    if (glm::distance(wanted, position) >= kSnapDistance || isFristRefreshFromEnable) {
        position = wanted;
        _rotateUnitsBefore = false;
    }
    const Ref<GalaxyObjectArmyFight> fights = fight();
    if (fights && fights->lastStatus() == kFighting) position = GetNode()->Position();
    if (info.status == kHiddenAtStart) position = _startPos;
    isFristRefreshFromEnable = false;
    if (fights) fights->onArmyChange(info);
    resetPath(position);

    const bool lineless = info.status == kFighting || info.status == kNoLine || info.status == kNoLineMoving;
    if (movingPath && glm::distance(_startPos, _endPos) >= kShortestLine) {
        movingPath->data = New<PathData>(getMovingPathStartPos(), getLineEndPos(_endPos));
        movingPath->initParamForGalaxy();
        movingPath->color = GalaxyColor::GetColor(info, instance);
        ShowLine(true);
        refreshEndIndicator();
    } else {
        ShowLine(false);
    }
    if (lineless) ShowLine(false);

    if (info.status == kFighting) toogleAttackMove(true);
    Setvisible(info.status != kHiddenAtStart && info.status != kHidden);
    if (info.status == kFighting && m_pView && m_pView->ActiveSelf()) m_pView->SetActive(false);

    const bool follows =
        info.type == kFollower && info.status == kHalted && info.total_time == 0 && !info.target_army.empty();
    // Only this adds a fleet's follower, so a fleet that never followed does not look for one among its components.
    if (follows) {
        if (!m_Following) m_Following = GetNode()->GetOrAddComponent<GalaxyFollowingArmy>();
        m_Following->SetTargetArmy(info.target_army);
    } else if (m_Following) {
        m_Following->Remove();
        m_Following = {};
    }
    if (instance) ApplyInstanceLook();
    if (m_pSmallIconImage && IsbuffArmy()) {
        m_pSmallIconImage->SetAlpha(0.5f);
        m_PaintedIcon.reset();
    }
}

void GalaxyObjectArmy::ApplyInstanceLook() {
    if (_data->status == kFrozen) {
        if (m_pSmallIconImage) m_pSmallIconImage->SetColor(kFrozenIcon);
        m_PaintedIcon.reset();
        if (!m_InsFreezeObj && m_FreezeObj) {
            m_InsFreezeObj = m_FreezeObj->Instantiate(GetNode());
            m_InsFreezeObj->SetLocalPosition({});
            m_InsFreezeObj->SetLocalScale(kFrozenMarkerScale);
        }
        return;
    }
    if (m_pSmallIconImage) m_pSmallIconImage->SetColor(IconColor());
    m_PaintedIcon.reset();
    if (m_InsFreezeObj) m_InsFreezeObj->Destroy();
    m_InsFreezeObj = {};
}

bool GalaxyObjectArmy::InFirstLesson() {
    constexpr int kFirstLessonsDone = 101;
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return false;
    // Each refresh of a fleet asks: the finished steps are read in one plain run, without a check at each.
    const List<int>& steps = login->BaseInfo()->step_list;
    const std::span<const int> done(steps.Data(), size_t(steps.Count()));
    return std::ranges::find(done, kFirstLessonsDone) == done.end();
}

void GalaxyObjectArmy::tutoChange() {
    // The lesson's second pirate band shows a moment after the first.
    constexpr int kFirstPirates = 99999, kSecondPirates = 99998;
    constexpr float kSecondDelay = 0.25f;
    if (!_data || !m_pSmallIconImage) return;
    const auto show = [this] {
        if (m_pSmallIconImage) m_pSmallIconImage->GetNode()->SetActive(TutoSession::GetInstance()->setGalaxyArmyFlag());
    };
    if (_data->ani_param == kFirstPirates) show();
    if (_data->ani_param == kSecondPirates) CallLater(kSecondDelay, show);
}

void GalaxyObjectArmy::Setvisible(bool value) {
    // A fleet that stays in view has nothing hidden: only its own hiding ever moves its nodes out of sight, and
    // what joins it comes from templates in view. A hidden one looks again for ships that joined it meanwhile.
    if (!value || !_visible) {
        const int shown = Layers::kDefault;
        const int hidden = Layers::Index("Invisible");
        SwapLayer(*GetNode(), value ? hidden : shown, value ? shown : hidden);
    }
    _visible = value;
    const bool panel = value && !isInFight();
    if (m_pView && m_pView->ActiveSelf() != panel) m_pView->SetActive(panel);
}

void GalaxyObjectArmy::onClick() {
    GalaxyCutlineView::CloseOpen();
    const Ref<Node> camera = Scene::FindWithTag("MainCamera");
    const Ref<CamControler> controler = camera ? camera->GetComponent<CamControler>() : Ref<CamControler>();
    if (!_visible || _draging || (controler && controler->zooming())) return;
    if (Input::IsKeyHeld(Key::Shift)) {
        if (controler) controler->zoomIn(GetNode()->Position());
        return;
    }
    CP::Record("GalaxyObjectArmy", "", "");
    TutoSession::GetInstance()->CustomAnalytics("GalaxyObjectArmy");
    GalaxyArmyView::Create(_data, GetNode()->Position(), false);
    IdletutoManager::DropGuidePointer();
}

void GalaxyObjectArmy::showAppearEffect() {
    Log::Warning("showAppearEffect");
    StartTask(realShowAppearEffect());
}

Task GalaxyObjectArmy::realShowAppearEffect() {
    if (appearEffect) {
        const Ref<Node> effect = appearEffect->Instantiate();
        effect->SetPosition(GetNode()->Position());
        effect->DestroyAfter(kEffectSeconds);
    }
    co_return;
}

void GalaxyObjectArmy::showDisappearEffect() {
    Log::Warning("showDisappearEffect");
    if (!disapperEffect) return;
    const Ref<Node> effect = disapperEffect->Instantiate();
    effect->SetPosition(GetNode()->Position());
    effect->DestroyAfter(kEffectSeconds);
}

void GalaxyObjectArmyMini::OnCreate() {
    m_Circle = GetNode()->GetComponentInChildren<GalaxyObjectArmyCircle>(Search::All);
    m_ArmyBuffMini = GetNode()->GetComponentInChildren<GalaxyObjectArmyBuffMini>(Search::All);
}

Ref<Sprite> GalaxyObjectArmyMini::Graphic() const {
    const Ref<Node> graphic = GetNode()->Find("graphic");
    return graphic ? graphic->GetComponent<Sprite>() : Ref<Sprite>();
}

void GalaxyObjectArmyMini::refreshView() {
    GalaxyObjectArmy::refreshView();
    if (_data && _data->status == kFighting) Setvisible(false);
}

void GalaxyObjectArmyMini::refreshUI() {
    if (!_data) return;
    if (m_ArmyBuffMini) m_ArmyBuffMini->SetData(_data->buff_end_time);
    const Ref<Sprite> graphic = Graphic();
    if (!graphic) return;
    graphic->SetPicture(IconSet()[GalaxyColor::getArmyIconByArmyShow(*_data)]);
    graphic->SetColor(IconColor());
}

bool GalaxyObjectArmyMini::visible() const {
    const Ref<Sprite> graphic = Graphic();
    return graphic && graphic->Enabled();
}

void GalaxyObjectArmyMini::Setvisible(bool value) {
    if (const Ref<Sprite> graphic = Graphic()) graphic->SetEnabled(value);
}

void GalaxyObjectArmyCircle::OnCreate() {
    sprite = GetNode()->GetComponentInChildren<Sprite>(Search::All);
    if (sprite) {
        render = sprite->GetNode();
        orgScale = render->LocalScale();
    }
}

void GalaxyObjectArmyCircle::setData(const ArmyShowInfo& info) { SetIconColor(GalaxyColor::GetIconColor(info)); }

void GalaxyObjectArmyCircle::SetIconColor(const Color& color) {
    if (sprite) sprite->SetColor(color);
}

void GalaxyObjectArmyCircle::setBoatsNum(int n) {
    if (!render) return;
    render->SetLocalScale(orgScale * std::sqrt(float(n)));
    radius = sprite->WorldBounds().Size().x / 2;
}

void GalaxyObjectArmyCircle::SetResting(bool resting) {
    m_Resting = resting;
    if (resting) return;
    if (m_TickResting) {
        CatchUp();
        RestTick(*this, TickKind::Update, false);
    }
    if (m_TurnsOwed == 0) return;
    const float owed = std::fmod(kRingTurnPerFrame * float(std::exchange(m_TurnsOwed, 0)), 360.0f);
    GetNode()->Rotate({0, owed, 0});
}

void GalaxyObjectArmyCircle::CatchUp() {
    m_TickResting = false;
    m_TurnsOwed += static_cast<int>(TicksReached(*this, TickKind::Update) - m_RestedAt);
}

void GalaxyObjectArmyCircle::OnDisable() {
    if (m_TickResting) CatchUp();
}

void GalaxyObjectArmyCircle::OnUpdate() {
    if (m_Resting) {
        ++m_TurnsOwed;
        // Until it is woken each tick would only count.
        m_TickResting = true;
        m_RestedAt = TicksReached(*this, TickKind::Update);
        RestTick(*this, TickKind::Update, true);
        return;
    }
    // The turn of a frame is the same for every ring and every frame: worked out once, it turns the ring as Rotate
    // would.
    static const Quat kTurn = FromEuler({0, kRingTurnPerFrame, 0});
    Node& node = *GetNode();
    node.SetLocalRotation(node.LocalRotation() * kTurn);
}

} // namespace zen
