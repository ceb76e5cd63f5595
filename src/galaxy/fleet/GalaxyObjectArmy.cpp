#include "galaxy/fleet/GalaxyObjectArmy.h"

#include "galaxy/interface/GalaxyCutlineView.h"

#include "galaxy/interface/GalaxyArmyView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/CP.h"
#include "core/LM.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "fleet/model/ArmyService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fleet/GalaxyArmyCompanions.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "galaxy/fleet/GalaxyObjectArmyFight.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/interface/GalaxyArmyView.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/MovingPath.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "map/scene/StarAndSourcePos.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/NodeProxy.h"
#include "tutorial/idle/IdletutoManager.h"
#include "tutorial/model/TutoSession.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

constexpr int kHalted = 2;
constexpr int kHiddenAtStart = 3;
constexpr int kFighting = 4;
constexpr int kNoLine = 5;
constexpr int kHidden = 7;
constexpr int kNoLineMoving = 8;
constexpr int kFrozen = 10;
constexpr int kFollower = 22;
constexpr int kEliteMonster = 2;
constexpr int kRevengeMonster = 3;
constexpr int kRevengeMonster2 = 25;
constexpr int kSpecialMonster = 26;
constexpr int kRankBoss = 27;
/// A fleet that has no formation target to head for after arriving turns this way.
constexpr float kRestingYaw = 225;
constexpr float kRingTurnPerFrame = 1.55f;
constexpr float kEffectSeconds = 2.5f;
constexpr float kFrozenMarkerScale = 0.8f;
constexpr Color kFrozenIcon{0.5f, 0.5f, 0.5f, 1};

int Now() { return LoginService::GetInstance()->ServerTimeInt32(); }

bool Monster(const ArmyShowInfo& info) { return info.ani_param >= 1; }

bool ReferSet(const ArmyShowInfo& info) { return info.refer_pos && info.refer_pos->k != 0; }

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

void SwapLayer(Node& node, int from, int to) {
    if (node.Layer() == from) node.SetLayer(to);
    for (const Ptr<Node>& child : node.Children()) SwapLayer(*child, from, to);
}

bool InInstanceGalaxy() {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud && cloud->isInstanceNode(GalaxyCreator::S());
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
}

void GalaxyObjectArmy::Setdata(const Ptr<ArmyShowInfo>& value) {
    _data = value;
    _needRefresh = true;
}

bool GalaxyObjectArmy::isInFight() const { return _data && _data->status == kFighting; }

bool GalaxyObjectArmy::IsbuffArmy() const { return _data && int64_t{_data->buff_end_time} > int64_t{Now()}; }

bool GalaxyObjectArmy::IsSelfRankEventMonster() const {
    if (!_data || _data->type != kRankBoss || !Monster(*_data)) return false;
    if (!PvPService::HasInstance() || !PvPService::GetInstance()->IsBossRankEventOpen()) return false;
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    if (!home || !home->game_event_info || !home->game_event_info->rank_event_info) return false;
    const Ptr<RankMonsterInfo>& boss = home->game_event_info->rank_event_info->rank_monster_info;
    return boss && _data->index == fmt::format("{}_{}", boss->show_id, boss->show_inst_id);
}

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

Ref<GalaxyObjectArmyFight> GalaxyObjectArmy::fight() const { return GetNode()->GetComponent<GalaxyObjectArmyFight>(); }

Vec3 GalaxyObjectArmy::ToWorld(const Position& pos) const { return Vec3(pos.x, 0, pos.y) + offset; }

void GalaxyObjectArmy::OnCreate() {
    m_Circle = GetNode()->GetComponentInChildren<GalaxyObjectArmyCircle>(Search::All);
    posDelegate = GetNode()->Find("posDelegate");
    gfts = GetNode()->GetComponentsInChildren<GalaxyFightTarget>(Search::All);
    if (posDelegate) boatDelegates = posDelegate->GetComponentsInChildren<GalaxyBoatPosDelegate>(Search::All);
    m_ArmyBuff = GetNode()->GetComponentInChildren<GalaxyObjectArmyBuff>(Search::All);
}

void GalaxyObjectArmy::initUI() {
    const Ref<GlobalCanvasDelegate> label = GetNode()->GetComponentInChildren<GlobalCanvasDelegate>(Search::All);
    if (!label) return;
    m_pView = label->view();
    if (!m_pView) return;
    if (const Ref<Node> icon = m_pView->Find("Image_SmallIcon")) m_pSmallIconImage = icon->GetComponent<Image>();
    if (const Ref<Node> text = m_pView->Find("Panel_N/Text")) m_pNText = text->GetComponent<Label>();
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
    if (ArmyService::HasInstance())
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
    _data = nullptr;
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
    if (_needRefresh) refreshView();
    if (Input::WasPointerPressed()) _draging = false;
    if (!movingPath || !movingPath->data) return;
    const Vec3 start = getMovingPathStartPos();
    const Vec3 centre = m_Circle ? m_Circle->GetNode()->Position() : GetNode()->Position();
    const Vec3 target = movingPath->data->targetPos;
    const Vec3 ahead = Normalized(Flat(start - centre));
    const Vec3 toTarget = Normalized(Flat(target - centre));
    // Once the target no longer lies ahead of the ring the line shrinks away.
    movingPath->setPath(glm::dot(ahead, toTarget) > 0.95f ? start : target, getLineEndPos(target));
}

void GalaxyObjectArmy::ShowLine(bool show) {
    if (movingPathObj && movingPathObj->ActiveSelf() != show) movingPathObj->SetActive(show);
}

void GalaxyObjectArmy::refreshView() {
    _needRefresh = false;
    if (!_data) return;
    const ArmyShowInfo& info = *_data;
    if (m_Circle) m_Circle->setData(info);
    if (m_ArmyBuff) m_ArmyBuff->SetData(info.buff_end_time);
    refreshUI();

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
        movingPath->color = GalaxyColor::GetColor(info);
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
    if (follows) {
        GetNode()->GetOrAddComponent<GalaxyFollowingArmy>()->SetTargetArmy(info.target_army);
    } else if (const Ref<GalaxyFollowingArmy> following = GetNode()->GetComponent<GalaxyFollowingArmy>()) {
        following->Remove();
    }
    if (InInstanceGalaxy()) ApplyInstanceLook();
    if (m_pSmallIconImage && IsbuffArmy()) m_pSmallIconImage->SetAlpha(0.5f);
}

void GalaxyObjectArmy::ApplyInstanceLook() {
    if (_data->status == kFrozen) {
        if (m_pSmallIconImage) m_pSmallIconImage->SetColor(kFrozenIcon);
        if (!m_InsFreezeObj && m_FreezeObj) {
            m_InsFreezeObj = m_FreezeObj->Instantiate(GetNode());
            m_InsFreezeObj->SetLocalPosition({});
            m_InsFreezeObj->SetLocalScale(kFrozenMarkerScale);
        }
        return;
    }
    if (m_pSmallIconImage) m_pSmallIconImage->SetColor(IconColor());
    if (m_InsFreezeObj) m_InsFreezeObj->Destroy();
    m_InsFreezeObj = {};
}

Quat GalaxyObjectArmy::FacingOf(const Vec3& direction) const { return Facing(direction, kUp); }

void GalaxyObjectArmy::resetPath(const Vec3& nowPos) {
    const ArmyShowInfo& info = *_data;
    const float duration = float(std::max<int64_t>(0, int64_t{info.begin_time} + info.total_time - Now()));
    GetNode()->SetPosition(nowPos);
    _arrived = false;
    const bool inPlace = PositionUtil::isTheSame(info.from, info.target);
    if (inPlace && info.total_time != 0) {
        regroupUnits(FacingOf(offset - nowPos));
    } else if (glm::length(_endPos - nowPos) > 0) {
        regroupUnits(FacingOf(_endPos - nowPos));
    }
    _moveTween.Kill();
    if (duration > 0) {
        _moveTween = Tween::Move(GetNode(), _endPos, duration)
                         .SetEase(Ease::Linear)
                         .OnUpdate({this, &GalaxyObjectArmy::updateMovingPath})
                         .OnComplete({this, &GalaxyObjectArmy::onArrive});
    } else {
        updateMovingPath();
        onArrive();
    }
}

void GalaxyObjectArmy::onArrive() {
    if (!_data) return;
    ShowLine(false);
    _arrived = true;
    const ArmyShowInfo& info = *_data;
    const bool facesReferPos = info.status == kHiddenAtStart || info.status == kNoLine || info.status == kHidden;
    if (info.refer_pos && facesReferPos) {
        const Vec3 position = GetNode()->Position();
        const Vec3 direction = Vec3(info.refer_pos->x, position.y, info.refer_pos->y) - position;
        if (glm::length(direction) == 0) return;
        regroupUnits(FacingOf(direction));
        return;
    }
    regroupUnits(AroundAxis(kUp, kRestingYaw));
}

Vec3 GalaxyObjectArmy::getMovingPathStartPos() const {
    Vec3 direction = GetNode()->Forward();
    if (movingPath && movingPath->data && movingPath->data->targetPos != movingPath->data->startPos)
        direction = movingPath->data->targetPos - movingPath->data->startPos;
    direction = Normalized(Flat(direction));
    const Vec3 centre = m_Circle ? m_Circle->GetNode()->Position() : GetNode()->Position();
    return centre + direction * (m_Circle ? m_Circle->radius : 0.0f);
}

Vec3 GalaxyObjectArmy::getLineEndPos(const Vec3& endPos) const {
    if (!_data) return endPos;
    const ArmyShowInfo& info = *_data;
    if (ReferSet(info) && info.target && info.refer_pos->s == info.target->s && info.target_army.empty()) {
        const Ref<StarAndSourcePos> heights = StarAndSourcePos::instance();
        const float height = heights ? heights->getY(info.refer_pos->x, info.refer_pos->y) : 0;
        return {info.refer_pos->x, height, info.refer_pos->y};
    }
    return endPos;
}

void GalaxyObjectArmy::updateMovingPath() {
    if (!_data || _data->total_time <= 0 || _arrived || _data->target_army.empty()) return;
    if (!Monster(*_data) && _data->status == kHalted && _data->end_time != 0) return;
    if (!movingPath) return;
    ShowLine(true);
    const Vec3 start = getMovingPathStartPos();
    const Ref<RefreshGalaxyArmyManager> manager = refreshGalaxyArmyManager();
    const Ref<GalaxyObjectArmy> chased =
        manager ? manager->getArmyObjectByDex(_data->target_army) : Ref<GalaxyObjectArmy>();
    if (!chased) return movingPath->setPath(start, _endPos);
    const Vec3 there = chased->GetNode()->Position();
    movingPath->setPath(start, {there.x, start.y, there.z});
}

void GalaxyObjectArmy::refreshEndIndicator() {
    if (!_data || _data->id != LoginService::GetInstance()->UID()) return;
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    if (!home || !home->army_info) return;
    const Ptr<ArmyInfo> own = home->army_info->out_army_list.Find([&](const Ptr<ArmyInfo>& fleet) {
        return fleet && fleet->show_info && fleet->show_info->index == _data->index;
    });
    if (!movingPath) return;
    movingPath->showEndIndicator = bool(own);
    movingPath->armyInfo = own;
}

void GalaxyObjectArmy::regroupUnits(const Quat& rotation) {
    if (!_data || _data->status == kFighting || !posDelegate) return;
    posDelegate->SetLocalRotation(rotation);
    List<Ref<GalaxyFightTarget>> ships =
        gfts.Where([](const Ref<GalaxyFightTarget>& ship) { return ship && ship->GetNode()->ActiveSelf(); });
    ships.Sort([](const Ref<GalaxyFightTarget>& a, const Ref<GalaxyFightTarget>& b) { return a->CompareTo(&*b) < 0; });
    const bool near = GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear();
    const bool immediately = !(_rotateUnitsBefore && near);
    const bool arrive = _data->status == kHalted;
    for (int i = 0; i < ships.Count() && i < boatDelegates.Count(); ++i)
        ships[i]->followTrans(boatDelegates[i]->GetNode(), _endPos, immediately, arrive);
    _rotateUnitsBefore = true;
}

void GalaxyObjectArmy::toogleAttackMove(bool value) {
    if (!value) {
        regroupUnits(GetNode()->Rotation());
        return;
    }
    for (int i = 0; i < gfts.Count() && i < boatDelegates.Count(); ++i) {
        if (gfts[i]->GetNode()->IsActive()) gfts[i]->attackMove(boatDelegates[i]->GetNode()->Position());
    }
}

const List<Ptr<Picture>>& GalaxyObjectArmy::IconSet() const {
    const ArmyShowInfo& info = *_data;
    if (!Monster(info)) return m_ArmySprites;
    switch (info.type) {
    case kEliteMonster: return m_EliteArmySpritesIcon;
    case kRevengeMonster:
    case kRevengeMonster2: return m_RevengeArmySpritesIcon;
    case kSpecialMonster: return m_SpecialArmySpritesIcon;
    case kRankBoss: return m_BoosRankArmySpritesIcon;
    default: break;
    }
    return info.army_show == 0 ? m_PirateWorkingShipSpritesIcon : m_ArmySpritesMonster;
}

Color GalaxyObjectArmy::IconColor() const {
    return IsSelfRankEventMonster() ? GalaxyColor::enemeyIconColor : GalaxyColor::GetIconColor(*_data);
}

void GalaxyObjectArmy::refreshUI() {
    if (!_data) return;
    const ArmyShowInfo& info = *_data;
    const int tier = GalaxyColor::getArmyIconByArmyShow(info);
    const Color color = IconColor();
    if (m_pSmallIconImage) {
        m_pSmallIconImage->SetPicture(IconSet()[tier]);
        m_pSmallIconImage->SetColor(color);
    }
    if (InFirstLesson() && m_pSmallIconImage) {
        m_pSmallIconImage->GetNode()->SetActive(TutoSession::GetInstance()->setGalaxyArmyFlag());
    }
    UpdateHpProgress(info);
    if (FleetPowerImage) {
        FleetPowerImage->SetPicture((Monster(info) ? m_VoidPowerNearIcon : m_FleetPowerNearIcon)[tier]);
        FleetPowerImage->SetColor(color);
    }
    RefreshLabel(color);
}

void GalaxyObjectArmy::RefreshLabel(const Color& color) {
    if (!m_pNText) return;
    const ArmyShowInfo& info = *_data;
    m_pNText->SetColor(color);
    if (Monster(info)) return m_pNText->SetText(LM::GetText(info.name));
    if (unionsi && unionsi->union_id > 0 && unionsi->union_id == info.union_id)
        return m_pNText->SetText(fmt::format("({}) {}", unionsi->union_nick, info.name));
    if (!unionsi && info.union_id > 0) {
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(info.union_id,
                                                              {this, &GalaxyObjectArmy::OnGetUnionSimpleInfo});
        return;
    }
    m_pNText->SetText(info.name);
}

void GalaxyObjectArmy::OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info) {
    if (m_Destroyed || !info) return;
    unionsi = info;
    if (m_pNText && _data) m_pNText->SetText(fmt::format("({}){}", info->union_nick, _data->name));
}

void GalaxyObjectArmy::UpdateHpProgress(const ArmyShowInfo& info) {
    const Color color = _data ? IconColor() : GalaxyColor::GetIconColor(info);
    const auto fraction = [](uint64_t part, uint64_t whole) {
        return whole == 0 ? 0.0f : float(double(part) / double(whole));
    };
    for (const Ref<TProgressBar>& bar : m_SheildBars) {
        if (bar) bar->SetNormalizedValue(fraction(info.shiled, info.total_shiled));
    }
    for (const Ref<TProgressBar>& bar : m_LifeBar1s) {
        if (!bar) continue;
        bar->SetNormalizedValue(fraction(uint64_t(std::max<int64_t>(0, info.total_hp)), info.begin_hp));
        if (bar->forwardFillImage()) bar->forwardFillImage()->SetColor((color * 0.33f).WithAlpha(1));
    }
    for (const Ref<TProgressBar>& bar : m_LifeBar2s) {
        if (!bar) continue;
        bar->SetNormalizedValue(fraction(uint64_t(std::max<int64_t>(0, info.hp)), info.begin_hp));
        if (bar->forwardFillImage()) bar->forwardFillImage()->SetColor(color);
    }
}

bool GalaxyObjectArmy::InFirstLesson() {
    constexpr int kFirstLessonsDone = 101;
    const auto login = LoginService::Existing();
    return login && login->IsLogined() && !login->BaseInfo()->step_list.Contains(kFirstLessonsDone);
}

void GalaxyObjectArmy::tutoChange(const TEvent&) {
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
    const int shown = Layers::kDefault;
    const int hidden = Layers::Index("Invisible");
    const int from = value ? hidden : shown;
    const int to = value ? shown : hidden;
    SwapLayer(*GetNode(), from, to);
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

void GalaxyObjectArmyCircle::setData(const ArmyShowInfo& info) {
    if (sprite) sprite->SetColor(GalaxyColor::GetIconColor(info));
}

void GalaxyObjectArmyCircle::setBoatsNum(int n) {
    if (!render) return;
    render->SetLocalScale(orgScale * std::sqrt(float(n)));
    radius = sprite->WorldBounds().Size().x / 2;
}

void GalaxyObjectArmyCircle::OnUpdate() { GetNode()->Rotate({0, kRingTurnPerFrame, 0}); }

} // namespace zen
