/*
 * Draws a player's station on the galaxy map and answers clicks on it. Events from the services
 * only set _needRefresh; refreshView then rebuilds the look from cityInfo() and restarts the timed
 * work. Between refreshes, recover grows the bars and swaps the model when the damage stage
 * changes, while checkSpy and checkShield follow the scouted status and the protection. The object
 * is pooled and may change stations or rest with its listeners kept, so the handlers look at the
 * present state before they act.
 */
#include "galaxy/objects/GalaxyObjectCity.h"

#include "galaxy/fight/GalaxyObjectBuildingFight.h"

#include "galaxy/interface/GalaxyCityView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/scene/SpaceBuildingRangeUtil.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "core/CP.h"
#include "core/TResources.h"
#include "engine/input/Input.h"
#include "engine/render/Particles.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fleet/WrapSpeedEffect.h"
#include "galaxy/objects/GalaxyBuildingEffect.h"
#include "galaxy/objects/GalaxySolarStormEffect.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "rules/model/BuffService.h"
#include "social/model/SimpleInfoManager.h"
#include "social/tables/PowerIconConfProxy.h"
#include "startup/ABLoader.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/model/BuildingService.h"

#include "tutorial/model/TutoSession.h"
#include <algorithm>
#include <array>

namespace zen {
namespace {

// Type of the MapCityStatus entry for which checkSpy shows the spy effect.
constexpr int kScouted = 6;
/// The story instance in which the own station cannot be entered from the map.
constexpr int kFirstStoryInstance = 1;
// Least time between two shield flashes, measured on Time::Real, so that rapid hits do not start a
// flash apiece.
constexpr float kFlashGap = 0.35f;
constexpr float kRecoverEvery = 1;
constexpr float kSpyEvery = 0.5f;
constexpr float kShieldEvery = 1;

// Brings a level into the range that has models and shield looks: 0 becomes 1 and 9 becomes 6.
int ClampedLevel(int level) { return std::clamp(level, 1, 6); }

// The scale given to the particle systems of the shield effect, and where the effect sits relative
// to the station model.
struct ShieldLook {
    float particles;
    Vec3 offset;
};

ShieldLook ShieldFor(int level) {
    static constexpr std::array<ShieldLook, 6> kLooks{{{1.0f, {0, 0, 0}},
                                                       {1.3f, {0, 0, 0}},
                                                       {1.3f, {0, 3, 0}},
                                                       {1.6f, {0, 5, 0}},
                                                       {1.8f, {0, 5, 0}},
                                                       {2.0f, {0, 5, 0}}}};
    // The clamped level keeps the index within 0 to 5: level 3 reads entry 2, particles 1.3 raised
    // by 3, and level 9 reads the last entry.
    return kLooks[size_t(ClampedLevel(level) - 1)];
}

bool HasStatus(const MapCityNode& city, int type) {
    const uint32_t now = LoginService::GetInstance()->ServerTimeUInt32();
    // An entry counts while its end lies strictly after the server's time, so an expired one still
    // in the list has no effect.
    return city.status.Any([&](const Ptr<MapCityStatus>& s) { return s && s->type == type && s->end_time > now; });
}

// A whole of zero or less gives 0 and avoids the division. There is no upper limit here: 50 of 200
// gives 0.25, but 300 of 200 gives 1.5.
float Share(double part, double whole) { return whole <= 0 ? 0 : float(part / whole); }

} // namespace

void GalaxyObjectCity::Describe(Type<GalaxyObjectCity>& type) {
    type.Field("m_StationSprites", &GalaxyObjectCity::m_StationSprites)
        .Field("m_SpyEffect", &GalaxyObjectCity::m_SpyEffect)
        .Handler("onBeginDrag", &GalaxyObjectCity::onBeginDrag)
        .Handler("onMouseDown", &GalaxyObjectCity::onMouseDown);
}

// A level outside 1 to 6 gets 3.0 and not the nearest entry, unlike ClampedLevel: level 6 gives
// 5.5, level 7 gives 3.0.
float GalaxyObjectCity::shieldScaleFor(int level) {
    static constexpr std::array<float, 6> kScales{2.8f, 3.2f, 3.5f, 3.8f, 4.5f, 5.5f};
    return level >= 1 && level <= 6 ? kScales[size_t(level - 1)] : 3.0f;
}

// Level 3 without damage gives "SB_3"; a damage string is added after another underscore.
// refreshGraphic uses the result as asset name, as part of the bundle name and as the mark by
// which it knows the model already shown.
std::string GalaxyObjectCity::modelName(int level, const std::string& damage) {
    std::string name = fmt::format("SB_{}", ClampedLevel(level));
    if (!damage.empty()) name += "_" + damage;
    return name;
}

const Ptr<MapCityNode>& GalaxyObjectCity::cityInfo() const {
    // The static empty pointer gives the returned reference something lasting to refer to when
    // there is no data.
    static const Ptr<MapCityNode> kNone;
    return _data ? _data->cityInfo() : kNone;
}

float GalaxyObjectCity::shieldScale() const { return cityInfo() ? shieldScaleFor(cityInfo()->level) : 3.0f; }

void GalaxyObjectCity::OnStart() {
    const Ref<Node> node = GetNode();
    m_pGraphicTrans = node->Find("graphic");
    m_pView = node->Find("Panel");
    const auto image = [&](std::string_view path) {
        const Ref<Node> found = node->Find(path);
        return found ? found->GetComponent<Image>() : Ref<Image>();
    };
    const auto slider = [&](std::string_view path) {
        const Ref<Node> found = node->Find(path);
        return found ? found->GetComponent<Slider>() : Ref<Slider>();
    };
    m_pSmallIconImage = image("Panel/Image_SmallIcon");
    m_pMSlider = slider("Panel/Panel_M/Slider");
    m_pMSliderImage = image("Panel/Panel_M/Slider/Fill Area/Fill/Image");
    m_pNSlider = slider("Panel/Panel_N/Slider");
    m_pNSliderImage = image("Panel/Panel_N/Slider/Fill Area/Fill/Image");
    m_sheildBar = slider("Panel/Panel_M/sheildBar");
    n_sheildBar = slider("Panel/Panel_N/sheildBar");
    FleetPowerImage = image("Panel/Panel_N/PowerImage");
    if (const Ref<Node> text = node->Find("Panel/Panel_N/Text")) m_pNText = text->GetComponent<Label>();
    // The base starts after the lookups, so whatever it sets off finds the parts filled in.
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectCity::OnEnable() {
    GalaxyObjectBase::OnEnable();
    // A resting object keeps its listeners through OnDisable, and the flag keeps a waking one from
    // adding them twice.
    if (!std::exchange(m_Listening, true)) {
        BuildingService::GetInstance()->Listen(BuildingService::ON_BASE_LEVEL_UPDATE,
                                               {this, &GalaxyObjectCity::onCityUpgrade});
        GalaxyService::GetInstance()->Listen(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyObjectCity::onMapChange});
        const auto unions = UnionCreateAndJoinService::GetInstance();
        unions->Listen(UnionCreateAndJoinService::ON_CREATE_UNION, {this, &GalaxyObjectCity::onUnionChange});
        unions->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION, {this, &GalaxyObjectCity::onUnionChange});
    }
    // Whether the lessons are heard is asked at each enabling, a waking one's too.
    const bool lessons = InFirstLesson();
    if (lessons && !m_HearsLessons) {
        TutoSession::GetInstance()->Listen(TutoSession::GALAXY_CITY_FLAG_CHANGE,
                                           {this, &GalaxyObjectCity::onLessonFlag});
    } else if (!lessons && m_HearsLessons) {
        if (const auto tutorial = TutoSession::Existing())
            tutorial->RemoveEventListener(TutoSession::GALAXY_CITY_FLAG_CHANGE,
                                          {this, &GalaxyObjectCity::onLessonFlag});
    }
    m_HearsLessons = lessons;
}

// True for a logged-in player whose step list lacks step 101; without a login it is false.
bool GalaxyObjectCity::InFirstLesson() {
    constexpr int kFirstLessonsDone = 101;
    const auto login = LoginService::Existing();
    return login && login->IsLogined() && !login->BaseInfo()->step_list.Contains(kFirstLessonsDone);
}

void GalaxyObjectCity::tutoChange() {
    if (m_pSmallIconImage) m_pSmallIconImage->GetNode()->SetActive(TutoSession::GetInstance()->setGalaxyCityFlag());
}

void GalaxyObjectCity::OnDisable() {
    // The tasks end with the object; a reused or woken one starts them again at its refresh.
    CancelCalls();
    // A resting object stops here: its timed calls are gone, but listeners and both flags stay, in
    // step with each other. Clearing the flags without removing the listeners would make the next
    // OnEnable register a second set.
    if (resting()) return;
    m_Listening = false;
    m_HearsLessons = false;
    if (const auto buildings = BuildingService::Existing()) {
        buildings->RemoveEventListener(BuildingService::ON_BASE_LEVEL_UPDATE, {this, &GalaxyObjectCity::onCityUpgrade});
    }
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_MAP_INFO_CHANGE, {this, &GalaxyObjectCity::onMapChange});
    }
    if (const auto unions = UnionCreateAndJoinService::Existing()) {
        unions->RemoveEventListener(UnionCreateAndJoinService::ON_CREATE_UNION,
                                    {this, &GalaxyObjectCity::onUnionChange});
        unions->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                    {this, &GalaxyObjectCity::onUnionChange});
    }
    if (const auto tutorial = TutoSession::Existing())
        tutorial->RemoveEventListener(TutoSession::GALAXY_CITY_FLAG_CHANGE, {this, &GalaxyObjectCity::onLessonFlag});
}

void GalaxyObjectCity::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    // Cleared after the base's update, so anything the base does in the frame of the release still
    // finds the drag set. onClick relies on this flag to ignore the end of a drag.
    if (Input::WasPointerReleased()) _draging = false;
}

void GalaxyObjectCity::onLessonFlag() {
    // The listener outlives a rest, so the event can reach an object that is not shown; the
    // handlers below ask the same for that reason.
    if (IsActiveAndEnabled()) tutoChange();
}

void GalaxyObjectCity::onCityUpgrade() {
    // Marking instead of refreshing at once lets several events end in a single refresh.
    if (IsActiveAndEnabled()) _needRefresh = true;
}

void GalaxyObjectCity::onUnionChange() {
    if (IsActiveAndEnabled()) _needRefresh = true;
}

void GalaxyObjectCity::onMapChange(const List<std::string>& keys) {
    // The keys are positions in the string form of PositionUtil::getStr; a change elsewhere on the
    // map leaves this station alone.
    if (IsActiveAndEnabled() && cityInfo() && keys.Contains(PositionUtil::getStr(cityInfo()->position)))
        _needRefresh = true;
}

// Brings everything shown in line with cityInfo(). The damage string has to be known before
// refreshGraphic, which builds the model name from it, and restartTasks has to come after
// refreshGraphic, because it cancels the calls and sets them up anew. A city without a position
// leaves the view as it was.
void GalaxyObjectCity::refreshView() {
    _needRefresh = false;
    const Ptr<MapCityNode> city = cityInfo();
    if (!city || !city->position) return;
    if (const auto ranges = GetNode()->GetComponentInChildren<SpaceBuildingRangeUtil>(Search::All)) {
        const Ptr<SpaceBuildingVO> row = SpaceBuildingConfProxy::GetInstance()->GetStationVO(city->level);
        ranges->AttackRange = row->AttackRange;
        ranges->CoverRange = row->CoverRange;
        ranges->TrapRange = row->TrapRange;
        ranges->ProtectRange = row->ProtectRange;
        ranges->UpdateMesh();
    }
    GetNode()->SetPosition({city->position->x, 0, city->position->y});
    m_strDamageString = GalaxyBuildingEffect::GetDamageString(city->hp, int64_t(city->hp_max), 1);
    refreshGraphic();

    const auto [iconColor, sprite] = iconLook(*city);
    // The GalaxyColor type doubles as the index into m_StationSprites; a type beyond the list
    // keeps the present picture.
    if (m_pSmallIconImage && sprite < m_StationSprites.Count()) m_pSmallIconImage->SetPicture(m_StationSprites[sprite]);
    if (InFirstLesson()) tutoChange();
    for (const Ref<Image>& fill : {m_pMSliderImage, m_pNSliderImage}) {
        if (fill) fill->SetColor(iconColor);
    }

    if (FleetPowerImage) {
        // The icon for value 1 stands in until the player's summary arrives, and stays if none
        // does.
        FleetPowerImage->SetPicture(
            TResources::LoadSprite(PowerIconConfProxy::GetInstance()->GetDataVOByValue(int64_t(1))->Icon(), "png"));
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(city->id, {this, &GalaxyObjectCity::getSimpleInfoSuccess});
    }
    if (m_pNText) {
        // The tag needs both a name and an id: union "ABC" and player "Nova" give "(ABC) Nova",
        // while union id 0 gives plain "Nova".
        const bool inUnion = !city->unionname.empty() && city->union_id != 0;
        m_pNText->SetText(inUnion ? "(" + city->unionname + ") " + city->name : city->name);
        m_pNText->SetColor(GalaxyColor::GetColor(city->id, city->union_id, *city->position, 0));
    }
    // These are the stored figures; the recover call started just below replaces them with the
    // regenerated ones.
    showBars(city->hp, city->shield);
    restartTasks();
    if (const auto fight = GetComponent<GalaxyObjectBuildingFight>()) fight->onBuildingChange();
}

// Chooses the icon's colour and sprite, the first match winning: the player's own station, then
// one of an enemy server, then one of the own server while that server is in a fight. Hence a
// station of the own server shows as a friend during the fight whatever its union. Outside these
// cases the union relation decides through GalaxyColor, or neutral when there is no position.
GalaxyObjectCity::IconLook GalaxyObjectCity::iconLook(const MapCityNode& city) {
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    if (city.id == login->UID()) return {GalaxyColor::selfIconColor, GalaxyColor::kSelf};
    if (pvp->IsEnemyServer(city.base_k)) return {GalaxyColor::enemeyIconColor, GalaxyColor::kEnemy};
    if (pvp->IsSelfInFight() && city.base_k == login->BaseK())
        return {GalaxyColor::friendIconColor, GalaxyColor::kFriend};
    if (!city.position) return {GalaxyColor::neutralIconColor, GalaxyColor::kNeutral};
    return {GalaxyColor::GetIconColor(city.id, city.union_id, *city.position),
            GalaxyColor::GetType(city.id, city.union_id, 0)};
}

void GalaxyObjectCity::getSimpleInfoSuccess(const Ptr<UserSimpleInfo>& info) {
    // A pooled object may show another station by the time the summary comes.
    const Ptr<MapCityNode>& city = cityInfo();
    if (!info || !FleetPowerImage || !city || info->uin != city->id) return;
    const auto row = PowerIconConfProxy::GetInstance()->GetDataVOByValue(info->score);
    FleetPowerImage->SetPicture(TResources::LoadSprite(row->Icon(), "png"));
}

// Needs a city; both callers have checked for one. A negative shield counts as empty, and a shield
// maximum below 1 empties the bar: 30 of 120 gives 0.25, 30 of 0 gives 0.
void GalaxyObjectCity::showBars(uint64_t hp, int64_t shield) {
    const Ptr<MapCityNode>& city = cityInfo();
    const float health = Share(double(hp), double(city->hp_max));
    const float cover = city->shiled_max >= 1 ? Share(double(std::max<int64_t>(shield, 0)), city->shiled_max) : 0;
    for (const Ref<Slider>& bar : {m_pMSlider, m_pNSlider}) {
        if (bar) bar->SetFraction(health);
    }
    for (const Ref<Slider>& bar : {m_sheildBar, n_sheildBar}) {
        if (bar) bar->SetFraction(cover);
    }
}

void GalaxyObjectCity::restartTasks() {
    // Everything is cancelled first, or each refresh would add another set of periodic calls.
    CancelCalls();
    checkIsTelportingAppearCor.Stop();
    checkIsTelportingAppearCor = StartTask(checkIsTelportingAppear());
    CallEvery(0, kRecoverEvery, &GalaxyObjectCity::recover);
    CallEvery(0, kSpyEvery, &GalaxyObjectCity::checkSpy);
    // Needed only while the protection lasts, as checkShield does nothing but notice its end.
    if (isProtected()) CallEvery(kShieldEvery, kShieldEvery, &GalaxyObjectCity::checkShield);
}

// Hides the model frame by frame while the arrival effect plays at this station's position, then
// shows it. The city is read again on each pass, since the object may be given another one
// meanwhile. restartTasks stops the previous run, so two never work on the same model.
Task GalaxyObjectCity::checkIsTelportingAppear() {
    while (true) {
        const Ref<ListenTelport> telport = ListenTelport::instance();
        const Ptr<MapCityNode>& city = cityInfo();
        if (!telport || !city || !city->position || !telport->isShowing(*city->position)) break;
        Setvisible(false);
        co_await Wait::NextFrame();
    }
    // The arrival effect is over: the station shows, facing as a new one does.
    if (!visible() && m_pGraphicTrans) m_pGraphicTrans->SetLocalRotation(Quat{1, 0, 0, 0});
    Setvisible(true);
}

bool GalaxyObjectCity::isProtected() const {
    const Ptr<MapCityNode>& city = cityInfo();
    return city && BuffService::GetInstance()->isCityInInvincibleByMapCityNode(city);
}

// Shows the model for the present level and damage. If the name matches the one shown, the model
// stays and only the shield is brought up to date; otherwise a new model replaces it and takes
// over its rotation. It runs from refreshView and from recover, so it must cope with being called
// again for an unchanged state.
void GalaxyObjectCity::refreshGraphic() {
    const Ptr<MapCityNode>& city = cityInfo();
    if (!city || !m_pGraphicTrans) return;
    const std::string name = modelName(city->level, m_strDamageString);
    if (_currentSBGraphic && _currentSBGraphic->Name() == name) {
        _currentSBGraphic->SetActive(true);
        if (!isProtected()) {
            if (_currentShieldGraphic) _currentShieldGraphic->SetActive(false);
            return;
        }
        if (_currentShieldGraphic) {
            _currentShieldGraphic->SetLocalPosition(Vec3(0));
            _currentShieldGraphic->SetActive(true);
        } else {
            showShield();
        }
        // Cancelling first leaves a single periodic check however often this runs.
        CancelCall(&GalaxyObjectCity::checkShield);
        CallEvery(kShieldEvery, kShieldEvery, &GalaxyObjectCity::checkShield);
        return;
    }
    const auto model = ABLoader::loadAsset<Template>(name, "galaxy/bundle_sbs_" + ToLower(name));
    // The old model is still in place at this point, so a failed load keeps it on show.
    if (!model) return;
    const Ref<Node> graphic = model->Instantiate();
    // The name is what the comparison at the top tests on the next call.
    graphic->SetName(name);
    _currentSBGraphic = graphic;
    // The shield hangs under the model it was made for and goes with it, so the reference is
    // dropped before showShield makes one under the new model.
    _currentShieldGraphic = {};
    if (isProtected()) {
        showShield();
        CancelCall(&GalaxyObjectCity::checkShield);
        CallEvery(kShieldEvery, kShieldEvery, &GalaxyObjectCity::checkShield);
    }
    // A damaged form takes the place of the whole one, turned the same way.
    Quat turn{1, 0, 0, 0};
    // The loop destroys whatever hangs under the graphic node, so the new model is attached only
    // after it.
    for (const Ptr<Node>& old : m_pGraphicTrans->Children()) {
        turn = old->LocalRotation();
        old->Destroy();
    }
    graphic->SetActive(true);
    graphic->SetParent(m_pGraphicTrans, Keep::Local);
    graphic->SetLocalPosition(Vec3(0));
    graphic->SetLocalRotation(turn);
}

// Hangs a shield effect under the current model, sized and raised by level. _currentSBGraphic has
// to be set beforehand, and a city has to exist, which the callers' isProtected() test ensures.
void GalaxyObjectCity::showShield() {
    if (!_currentSBGraphic) return;
    const auto shield =
        ABLoader::loadAsset<Template>("SpaceStationShieldEffect2", "galaxy/bundle_galaxy_spacestationshieldeffect2");
    if (!shield) return;
    const ShieldLook look = ShieldFor(cityInfo()->level);
    _currentShieldGraphic = shield->Instantiate(_currentSBGraphic);
    _currentShieldGraphic->SetLocalPosition(look.offset);
    for (const Ref<Particles>& effect : _currentShieldGraphic->GetComponentsInChildren<Particles>(Search::All)) {
        effect->SetScale(look.particles);
    }
}

// Waits for the protection to end, then hides the shield and cancels its own call. Hiding keeps
// the effect for refreshGraphic to switch on again if protection returns.
void GalaxyObjectCity::checkShield() {
    if (isProtected()) return;
    CancelCall(&GalaxyObjectCity::checkShield);
    if (_currentShieldGraphic) _currentShieldGraphic->SetActive(false);
}

void GalaxyObjectCity::checkSpy() {
    const Ptr<MapCityNode>& city = cityInfo();
    if (!city) return;
    if (!HasStatus(*city, kScouted)) {
        // Clearing the reference as well lets a later scouting create the effect anew.
        if (_currentSpyGraphic) _currentSpyGraphic->Destroy();
        _currentSpyGraphic = {};
        return;
    }
    // An effect already there is left running, so size and colour are set once, when it is made.
    if (_currentSpyGraphic || !m_SpyEffect) return;
    // Comes to 0.02, so a level 1 station with shield scale 2.8 gets 0.056 and a level 6 one with
    // 5.5 gets 0.11.
    constexpr float kSpySize = 0.28f * 0.2f / 2.8f;
    _currentSpyGraphic = m_SpyEffect->Instantiate(GetNode());
    _currentSpyGraphic->SetLocalPosition(Vec3(0));
    for (const Ref<Particles>& effect : _currentSpyGraphic->GetComponentsInChildren<Particles>(Search::All)) {
        effect->SetScale(shieldScale() * kSpySize);
    }
    if (const auto look = _currentSpyGraphic->GetComponentInChildren<GalaxyExploreEffect>(Search::All);
        look && city->position) {
        const Color color = GalaxyColor::GetColor(city->id, city->union_id, *city->position, 0);
        look->ChangeEffectColor(color.r, color.g, color.b, color.a);
    }
}

// Works out hit points and shield for the present server time from the stored figures. The city is
// not written to, so repeated runs start from the same base and do not add up. A station with a
// fight area keeps what it shows.
void GalaxyObjectCity::recover() {
    const Ptr<MapCityNode>& city = cityInfo();
    if (!city || city->fight_area != 0) return;
    // A begin_time ahead of the server's clock counts as no time passed, where a negative span
    // would take hit points away.
    const int64_t elapsed =
        std::max<int64_t>(0, int64_t(LoginService::GetInstance()->ServerTimeInt32()) - city->begin_time);
    // The rate is spread over 60 units of server time: after 30 units a speed of 120 adds 60, so
    // 500 becomes 560, or 540 if that is the maximum.
    const uint64_t hp = std::min<uint64_t>(city->hp + uint64_t(elapsed * city->speed / 60), city->hp_max);
    const int64_t shield =
        std::min<int64_t>(city->shield + elapsed * city->shiled_recover / 60, int64_t(city->shiled_max));
    showBars(hp, shield);
    const std::string damage = GalaxyBuildingEffect::GetDamageString(hp, int64_t(city->hp_max), 1);
    // The model is touched only when the damage stage changes; otherwise the bars alone move.
    if (damage != m_strDamageString) {
        m_strDamageString = damage;
        refreshGraphic();
    }
}

bool GalaxyObjectCity::visible() const {
    return m_pGraphicTrans && m_pGraphicTrans->ChildCount() > 0 && m_pGraphicTrans->Child(0)->ActiveSelf();
}

// Switches the model and not the station's node: disabling the node would run OnDisable and cancel
// the timed calls.
void GalaxyObjectCity::Setvisible(bool value) {
    if (m_pGraphicTrans && m_pGraphicTrans->ChildCount() > 0) m_pGraphicTrans->Child(0)->SetActive(value);
}

void GalaxyObjectCity::onHit() {
    const Ptr<MapCityNode>& city = cityInfo();
    const double now = Time::Real();
    if (now - _lastHitTime < kFlashGap || !city || city->shield <= 0) return;
    // Below one percent there is no flash: 5 of 1000 is too little, 20 of 1000 is enough.
    if (Share(city->shield, city->shiled_max) < 0.01f) return;
    // Set only when a flash is shown, so refused hits do not lengthen the gap.
    _lastHitTime = now;
    GalaxyBuildingEffect::FlashShield(GetNode(), shieldScale());
}

// Opens another player's station view, or leads into the own station: from the far view the first
// click zooms in, and a click in the near view loads the station scene. Clicks during a drag or a
// running zoom are dropped after the base has handled them.
void GalaxyObjectCity::onClick() {
    GalaxyObjectBase::onClick();
    const Ptr<MapCityNode>& city = cityInfo();
    const Ref<CamControler> camera = CamControler::Main();
    if (!city || _draging || (camera && camera->zooming())) return;
    const auto login = LoginService::GetInstance();
    if (city->id != login->UID()) {
        CP::Record("GalaxyObjectCity", "", "");
        GalaxyCityView::Create(city, GetNode()->Position());
        return;
    }
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    // Without a session the click goes on as in the near view.
    if (session && !session->isNear()) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    const auto& story = login->Home() ? login->Home()->instance_monster : nullptr;
    if (story && story->instance_id == kFirstStoryInstance) return;
    ThroughLoading::LoadScene(LevelNameEnum::StationScene);
}

} // namespace zen
