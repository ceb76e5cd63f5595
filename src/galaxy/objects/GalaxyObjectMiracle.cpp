/*
 * Shows the structure at the centre of a galaxy, with its holder's name and colours, and estimates
 * its bars between server records. Data changes and PvP events lead to refreshView, which repaints
 * everything and then restarts a task that refills the bars twice a second. Each pass works from
 * the last record and the time since it was measured, so nothing adds up from pass to pass. The
 * flat-map variant shares the record and the ring tests, but draws one sprite and runs neither the
 * task nor the listeners.
 */
#include "galaxy/objects/GalaxyObjectMiracle.h"

#include "galaxy/fight/GalaxyObjectBuildingFight.h"
#include "galaxy/interface/GalaxyUnionBuildingView.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "core/CP.h"
#include "core/LM.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/objects/GalaxyObjectFightArea.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "radar/model/RadarService.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/pools/ObjectPool.h"
#include "ui/view/PartHelpers.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kHeight = -110;
constexpr float kBarsEvery = 0.5f;
constexpr double kFlashGap = 0.95;
constexpr float kLeastShieldShare = 0.01f;
// This one status both stops the regrowth in BarsAt and hides the four bars in refreshView.
constexpr int kInCombat = 4;
constexpr int kGateRing = 0;
constexpr int kBesideGateRing = 1;

int RingOf(const MapCenterNode& node) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    // Without a star cloud or a position the answer is -1, which matches neither ring constant, so
    // isPivot and isMiracle are both false.
    return cloud && node.position ? cloud->getPvPNodeRing(node.position->s) : -1;
}

/// Time, in seconds, turned into the points gained at `perHour`; nothing for a time before the measure.
uint64_t Regrown(float elapsed, int perHour) {
    // At 500 points an hour, 1800 seconds give 250; fractions of a point are dropped by the
    // conversion below.
    const float points = elapsed * float(perHour) / 3600.0f;
    // The sign is tested before the conversion, because turning a negative float into an unsigned
    // integer is undefined in C++.
    return points > 0 ? uint64_t(points) : 0;
}

// A table maximum of zero or less gives an empty bar instead of a division by zero.
float Share(uint64_t part, int whole) { return whole > 0 ? std::min(1.0f, float(part) / float(whole)) : 0; }

} // namespace

void GalaxyObjectMiracle::Describe(Type<GalaxyObjectMiracle>& type) {
    type.Field("m_PivotTemplate", &GalaxyObjectMiracle::m_PivotTemplate)
        .Field("m_MiracleTemplate", &GalaxyObjectMiracle::m_MiracleTemplate)
        .Field("ScoutGalaxyEff", &GalaxyObjectMiracle::ScoutGalaxyEff)
        .Handler("onBeginDrag", &GalaxyObjectMiracle::onBeginDrag)
        .Handler("onMouseDown", &GalaxyObjectMiracle::onMouseDown);
}

GalaxyObjectMiracle::Bars GalaxyObjectMiracle::BarsAt(const MapCenterNode& node, const SpaceBuildingVO& row,
                                                      float elapsed) {
    // Local copies, so the record keeps the measured values and the next pass starts from them
    // again.
    uint64_t hp = node.hp;
    uint64_t shield = node.shiled;
    if (node.fight_status != kInCombat) {
        hp += Regrown(elapsed, row.HPRecoverySpeed);
        shield += Regrown(elapsed, row.ShieldRegain);
    }
    // Regrowth is not capped before this point; Share does it. With 900 of 1000 hit points, 360 an
    // hour and 1800 seconds gone, hp reaches 1080 and the bar shows 1.
    return {Share(hp, row.HP), Share(shield, row.ShieldPoint)};
}

const Ptr<MapCenterNode>& GalaxyObjectMiracle::buildInfo() const {
    static const Ptr<MapCenterNode> kNone;
    return _data ? _data->miracleNode() : kNone;
}

bool GalaxyObjectMiracle::isPivot() const { return buildInfo() && RingOf(*buildInfo()) == kBesideGateRing; }

bool GalaxyObjectMiracle::isMiracle() const { return buildInfo() && RingOf(*buildInfo()) == kGateRing; }

bool GalaxyObjectMiracle::PvPEventOpen() { return PvPService::GetInstance()->isPvPOpen(); }

void GalaxyObjectMiracle::OnStart() {
    FindPanelParts(GetNode());
    m_sheildBar = view_parts::Part<Slider>(m_pView, "Panel_M/sheildBar");
    n_sheildBar = view_parts::Part<Slider>(m_pView, "Panel_N/sheildBar");
    const auto pvp = PvPService::GetInstance();
    pvp->Listen(PvPService::PVP_EVENT_STATUS_CHANGE, {this, &GalaxyObjectMiracle::onEventChange});
    pvp->Listen(PvPService::PVP_EVENT_CHANGE, {this, &GalaxyObjectMiracle::onEventChange});
    RadarService::GetInstance()->Listen(RadarService::RSP_SCOUT_SUCCESS,
                                        {this, &GalaxyObjectMiracle::ScoutGalaxySuccess});
    // Tells OnDestroy that there are listeners to remove. The flat-map variant has its own
    // OnStart, which adds none, so its flag stays false.
    _listening = true;
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectMiracle::OnDestroy() {
    if (!_listening) return;
    // Existing may give nothing, hence the tests. Each Listen in OnStart has its removal here with
    // the same object and method; a new listener needs both.
    if (const auto pvp = PvPService::Existing()) {
        pvp->RemoveEventListener(PvPService::PVP_EVENT_STATUS_CHANGE, {this, &GalaxyObjectMiracle::onEventChange});
        pvp->RemoveEventListener(PvPService::PVP_EVENT_CHANGE, {this, &GalaxyObjectMiracle::onEventChange});
    }
    if (const auto radar = RadarService::Existing()) {
        radar->RemoveEventListener(RadarService::RSP_SCOUT_SUCCESS, {this, &GalaxyObjectMiracle::ScoutGalaxySuccess});
    }
}

void GalaxyObjectMiracle::OnEnable() {
    // The base refreshes a started object, and every refresh starts the bar task afresh.
    GalaxyObjectBase::OnEnable();
}

void GalaxyObjectMiracle::OnDisable() { cor.Stop(); }

void GalaxyObjectMiracle::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    if (Input::WasPointerReleased()) draging = false;
}

// A full refresh also reads the open state of the war again, which updateGraphic needs for the
// marked part of the model.
void GalaxyObjectMiracle::onEventChange() { refreshView(); }

void GalaxyObjectMiracle::refreshView() {
    _needRefresh = false;
    // The pointer is held by value, so the whole refresh works on one record even if a call below
    // replaces the one in _data.
    const Ptr<MapCenterNode> centre = buildInfo();
    if (!centre) return;
    pSpaceBuildingVO = SpaceBuildingConfProxy::GetInstance()->FindDataVO(centre->build_id);
    if (centre->position) GetNode()->SetPosition({centre->position->x, kHeight, centre->position->y});
    updateGraphic();

    const Position at = centre->position ? *centre->position : Position{};
    SetBarFills(GalaxyColor::GetIconColor(0, centre->union_id, at));
    if (m_pUnionIcon) {
        m_pUnionIcon->GetNode()->SetActive(centre->union_id >= 1);
        if (centre->union_id >= 1) m_pUnionIcon->SetData(centre->union_id);
    }
    if (m_pNText) {
        // An alliance id below 1 means that nobody holds the centre: the emblem is hidden and the
        // neutral text is shown.
        if (centre->union_id < 1) {
            m_pNText->SetText(LM::GetText("com@Neutral"));
        } else {
            // The name comes through the callback; until then the label keeps the text it had.
            SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(centre->union_id,
                                                                  {this, &GalaxyObjectMiracle::getunionSimpleinfo});
        }
        m_pNText->SetColor(GalaxyColor::GetColor(0, centre->union_id, at, 0));
    }
    showBuildingBars(false);
    // Set after showBuildingBars, so the fight status has the last word on whether these four
    // sliders show.
    for (const Ref<Slider>& bar : {m_pMSlider, m_pNSlider, m_sheildBar, n_sheildBar}) {
        if (bar) bar->GetNode()->SetActive(centre->fight_status != kInCombat);
    }
    if (const auto fight = GetComponent<GalaxyObjectBuildingFight>()) fight->onBuildingChange();
    restartTick();
}

void GalaxyObjectMiracle::updateGraphic() {
    // The model is made while there is none and then kept, so later refreshes touch just the
    // marker inside it.
    if (!graphic) {
        // A ring that matches neither constant also ends up with m_MiracleTemplate.
        const Ptr<Template>& model = isPivot() ? m_PivotTemplate : m_MiracleTemplate;
        const Ref<Node> holder = GetNode()->Find("graphic");
        if (model && holder) {
            graphic = model->Instantiate(holder);
            graphic->SetLocalPosition(Vec3(0));
        }
    }
    if (!graphic) return;
    if (const auto marker = graphic->GetComponentInChildren<PvPOpenScript>(Search::All)) {
        marker->GetNode()->SetActive(PvPEventOpen());
    }
}

void GalaxyObjectMiracle::getunionSimpleinfo(const Ptr<UnionSimpleInfo>& info) {
    // Only the alliance that holds the centre on show now names it.
    const Ptr<MapCenterNode>& centre = buildInfo();
    // The answer may arrive after the centre has changed hands or the object has lost its data, so
    // the ids are compared at the time of arrival.
    if (!info || !m_pNText || !centre || info->union_id != centre->union_id) return;
    m_pNText->SetText(LM::GetText("com@NameLable", info->union_nick, info->union_name));
}

void GalaxyObjectMiracle::restartTick() {
    // The old loop is stopped first, or each refresh would leave one more running. An inactive
    // node starts none and gets its loop from the refresh after the next enable.
    cor.Stop();
    if (GetNode()->IsActive()) cor = StartTask(tick());
}

Task GalaxyObjectMiracle::tick() {
    while (true) {
        const Ptr<MapCenterNode> centre = buildInfo();
        const Ptr<SpaceBuildingVO> row =
            centre ? SpaceBuildingConfProxy::GetInstance()->FindDataVO(centre->build_id) : nullptr;
        if (centre && row) {
            // Subtracted as 64-bit integers and only then made a float, which holds whole numbers
            // exactly only up to 16,777,216.
            const float elapsed =
                float(int64_t(LoginService::GetInstance()->ServerTimeInt32()) - int64_t(centre->charge_time));
            const Bars bars = BarsAt(*centre, *row, elapsed);
            for (const Ref<Slider>& bar : {m_pMSlider, m_pNSlider}) {
                if (bar) bar->SetFraction(bars.hp);
            }
            for (const Ref<Slider>& bar : {m_sheildBar, n_sheildBar}) {
                if (bar) bar->SetFraction(bars.shield);
            }
        }
        // Stands outside the test above: a pass without a record or table row must still wait, or
        // the loop would spin without giving up the thread.
        co_await Wait::Seconds(kBarsEvery);
    }
}

void GalaxyObjectMiracle::onClick() {
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    if (draging || (camera && camera->zooming())) return;
    CP::Record("GalaxyObjectMiracle", "", "");
    // The star cloud on show is the shown galaxy's server.
    const int k = NodeProxy::K();
    // On another server's map the menu opens only during the war between servers, and only if that
    // war's open_k is the server shown.
    if (k != LoginService::GetInstance()->BaseK()) {
        const auto& war = PvPService::GetInstance()->ServerPVPInstanceEventInfo();
        if (!PvPService::GetInstance()->isServerPvPOpen() || !war || war->open_k != k) return;
    }
    if (buildInfo()) GalaxyUnionBuildingView::Create(buildInfo(), GetNode()->Position());
}

void GalaxyObjectMiracle::onHit() {
    const double now = Time::Real();
    if (now - lastHitTime < kFlashGap) return;
    const Ptr<MapCenterNode>& centre = buildInfo();
    const auto row = centre ? SpaceBuildingConfProxy::GetInstance()->FindDataVO(centre->build_id) : nullptr;
    // Judged by the recorded shield, not the regrown one. With a maximum of 10,000, a shield of 99
    // gives no flash and 100 does.
    if (!centre || !row || centre->shiled == 0 || Share(centre->shiled, row->ShieldPoint) < kLeastShieldShare) return;
    // Noted before the pool is asked, so a hit that gets no effect node still starts the gap.
    lastHitTime = now;
    const Ref<ObjectPool> pool = ObjectPool::GetInstance();
    const Ref<Node> flash = pool ? pool->getObject("ShieldEffect") : Ref<Node>();
    if (!flash) return;
    // Attached before it is placed, so the zero position and the scale are relative to this
    // structure.
    flash->SetParent(GetNode(), Keep::Local);
    flash->SetLocalPosition(Vec3(0));
    flash->SetLocalScale(Vec3(shieldScale()));
    flash->SetActive(true);
}

void GalaxyObjectMiracle::ScoutGalaxySuccess(const Ptr<CmdRspScout>& scout) {
    const Ref<Node> ui = Scene::Find("UICamera");
    // The effect needs a reply of type 0 and both cameras in the scene; it is then hung under
    // UICamera.
    if (!scout || scout->type != 0 || !Scene::Find("SkyBoxCamera") || !ui || !ScoutGalaxyEff) return;
    if (!InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S())) return;
    ScoutGalaxyEff->Instantiate(ui);
}

void GalaxyObjectMiracleMini::Describe(Type<GalaxyObjectMiracleMini>& type) {
    type.Field("m_PivotSprite", &GalaxyObjectMiracleMini::m_PivotSprite)
        .Field("m_MiracleSprite", &GalaxyObjectMiracleMini::m_MiracleSprite);
}

void GalaxyObjectMiracleMini::OnStart() {
    // Skips the parent class's OnStart and goes straight to the base, so no panel parts are looked
    // up and no events are listened to.
    if (const Ref<Node> look = GetNode()->Find("graphic")) m_SpriteRenderer = look->GetComponent<Sprite>();
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectMiracleMini::refreshView() {
    _needRefresh = false;
    const Ptr<MapCenterNode>& centre = buildInfo();
    if (!centre || !centre->position) return;
    GetNode()->SetPosition({centre->position->x, kHeight, centre->position->y});
    if (!m_SpriteRenderer) return;
    // Unlike the model of the full view, the picture is chosen again at each refresh.
    m_SpriteRenderer->SetPicture(isPivot() ? m_PivotSprite : m_MiracleSprite);
    m_SpriteRenderer->SetColor(GalaxyColor::GetIconColor(0, centre->union_id, *centre->position));
}

} // namespace zen
