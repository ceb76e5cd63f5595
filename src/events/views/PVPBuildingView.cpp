/*
 * Shows one building of the PvP zone: its owner, hull and shield, blueprints, reinforcing fleets
 * and suppression countdown, along with the row renderer of the blueprint list. InitView stores
 * the map node and looks up the records that belong to it, and must run before the delayed
 * RefreshView, which draws nothing without them. Two answers arrive separately, the owner's name
 * and the centre data with the fleets, and each fills its own part of the view. Callbacks check
 * m_Destroyed, since they may come after the view has closed.
 */
#include "events/views/PVPBuildingView.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/build/SpaceBuildingFigures.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "base/Date.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "events/tables/EventBuffProxy.h"
#include "events/tables/EventProxy.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SimpleTab.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kFillDelay = 0.085f;
/// The stored hull and shield are shown as they are: the building is in combat.
constexpr int kInCombat = 4;
constexpr int kCoreRing = 0;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt32(); }

// The test is stricter than the one in ShowOwner, which treats only ids of 0 or less as neutral.
// An id above 0 but not above kFirstUnionID would show an emblem, yet start no countdown and open
// no alliance info.
bool HeldByAlliance(int unionId) { return unionId > PvPService::kFirstUnionID; }

// Takes a share between 0 and 1: 0.25 is formatted as 25.
std::string Percent(float share) { return LM::GetText("com@Percent", LM::GetFormat(share * 100, 2)); }

} // namespace

void PVPBuildingView::Describe(Type<PVPBuildingView>& type) {
    type.Field("buildingIcon", &PVPBuildingView::buildingIcon)
        .Field("buildingText", &PVPBuildingView::buildingText)
        .Field("unionNameText", &PVPBuildingView::unionNameText)
        .Field("RepressTimeText", &PVPBuildingView::RepressTimeText)
        .Field("PaperSVList", &PVPBuildingView::PaperSVList)
        .Field("ReinforceSVList", &PVPBuildingView::ReinforceSVList)
        .Field("InfoSVList", &PVPBuildingView::InfoSVList)
        .Field("HPTProgressBar", &PVPBuildingView::HPTProgressBar)
        .Field("SPTProgressBar", &PVPBuildingView::SPTProgressBar)
        .Field("HPText", &PVPBuildingView::HPText)
        .Field("SPText", &PVPBuildingView::SPText)
        .Field("ReinforceNumText", &PVPBuildingView::ReinforceNumText)
        .Field("m_Tabs", &PVPBuildingView::m_Tabs)
        .Field("m_Emblem", &PVPBuildingView::m_Emblem)
        .Field("m_UnionIconButton", &PVPBuildingView::m_UnionIconButton)
        .Field("m_GuardsTab", &PVPBuildingView::m_GuardsTab)
        .Field("m_NoGuards", &PVPBuildingView::m_NoGuards)
        .Handler("OnUnionIconClick", &PVPBuildingView::OnUnionIconClick);
}

Ref<PVPBuildingView> PVPBuildingView::Create() { return Instantiate<PVPBuildingView>(kTemplate); }

void PVPBuildingView::OnCreate() {
    BaseCanvas::OnCreate();
    m_RepressTime = ParamConfProxy::GetInstance()->GetParam<int64_t>("pvp_suppress_time");
    unionIcon = m_UnionIconButton->GetComponentInChildren<UnionIcon>();
    PvPService::GetInstance()->Listen(PvPService::RSP_GET_CENTER_DATA, {this, &PVPBuildingView::OnCenterData});
}

void PVPBuildingView::OnStart() {
    BaseCanvas::OnStart();
    m_Tabs->OnTabChangeEvent.Add({this, &PVPBuildingView::OnTabChange});
    // The short delay leaves the creator time to call InitView after the view is created.
    Reschedule(kFillDelay, &PVPBuildingView::RefreshView);
}

void PVPBuildingView::OnDestroy() {
    // Set before anything else, so that a late answer or a pending refresh returns without
    // touching the widgets.
    m_Destroyed = true;
    m_RepressTask.Stop();
    m_Tabs->OnTabChangeEvent.Remove({this, &PVPBuildingView::OnTabChange});
    if (const auto pvp = PvPService::Existing())
        pvp->RemoveEventListener(PvPService::RSP_GET_CENTER_DATA, {this, &PVPBuildingView::OnCenterData});
    BaseCanvas::OnDestroy();
}

// The node must not be null. It is stored first because isSelfUnion reads it further down.
void PVPBuildingView::InitView(const Ptr<MapCenterNode>& node) {
    m_pMapCenterNode = node;
    const Position at = node->position ? *node->position : Position{};
    // The zone's record for this building is found by comparing all four coordinates.
    // SuppressionCountdown later takes the start time and the holder from it, and ends at once if
    // none was found.
    m_hexinHingeStatus = PvPService::GetInstance()->KeLaKenHingStatusList().Find([&](const Ptr<HingeStatus>& hinge) {
        return hinge && hinge->pos && hinge->pos->k == at.k && hinge->pos->s == at.s && hinge->pos->x == at.x &&
               hinge->pos->y == at.y;
    });
    FindEventRow();
    m_pSpaceBuildingVO = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(node->build_id);
    // Centre data is requested only for a building of the player's own alliance; its answer fills
    // the guards tab.
    if (isSelfUnion()) PvPService::GetInstance()->reqGetCenterData(at.k, at.s);
}

// Without a current star node the row stays as it was, which is why OnCenterData tries again when
// it is still missing.
void PVPBuildingView::FindEventRow() {
    if (const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode())
        m_pEventVO = EventProxy::GetInstance()->GetEventVOByStarNodeSysName(shown->sysName);
}

bool PVPBuildingView::isSelfUnion() const {
    return m_pMapCenterNode && m_pMapCenterNode->union_id == LoginService::GetInstance()->UnionID();
}

// Works out the points at this moment from the stored value and the hourly recovery since
// charge_time. With 1000 stored, 7200 an hour and half an hour passed, the gain is 3600 and the
// result 4600. In combat the stored value is returned unchanged. A charge_time ahead of now gives
// a negative gain, which is dropped before the cast to an unsigned type. The result has no upper
// limit here; BarShare sets it.
uint64_t PVPBuildingView::CurrentPoints(uint64_t atCharge, int perHour, const MapCenterNode& node, int64_t now) {
    if (node.fight_status == kInCombat) return atCharge;
    const float elapsed = float(now - int64_t(node.charge_time));
    const float gain = elapsed * float(perHour) / float(kSecondsPerHour);
    return atCharge + (gain > 0 ? uint64_t(gain) : 0);
}

// 500 of 2000 gives 0.25, and 2500 of 2000 is cut to 1. A full value of 0 or less gives an empty
// bar instead of a division by zero.
float PVPBuildingView::BarShare(uint64_t points, int64_t full) {
    return full > 0 ? std::min(1.0f, float(points) / float(full)) : 0;
}

void PVPBuildingView::RefreshView() {
    // Everything drawn below follows the node and the building row without further checks, so both
    // must be present.
    if (m_Destroyed || !m_pMapCenterNode || !m_pSpaceBuildingVO) return;
    m_GuardsTab->SetActive(isSelfUnion());
    ShowFigures();
    ShowOwner();
    const SpaceBuildingVO& row = *m_pSpaceBuildingVO;
    buildingIcon->SetPicture(TResources::LoadSprite(row.Icon(), "png"));
    buildingText->SetText(row.Name);
    ShowPoints();
    ShowBlueprints();
    ShowSuppression();
}

void PVPBuildingView::ShowFigures() { InfoSVList->SetDataProvider(SpaceBuildingFigures(*m_pSpaceBuildingVO, true)); }

void PVPBuildingView::ShowOwner() {
    const int owner = m_pMapCenterNode->union_id;
    if (owner <= 0) {
        m_Emblem->SetActive(false);
        unionNameText->SetText(LM::GetText("com@Neutral"));
        return;
    }
    if (unionIcon) unionIcon->SetData(owner);
    // The name is emptied before the request, so the view does not show an older name while it
    // waits, and an immediate answer is not wiped out.
    unionNameText->SetText("");
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(owner, {this, &PVPBuildingView::OnOwner});
    m_Emblem->SetActive(true);
}

void PVPBuildingView::OnOwner(const Ptr<UnionSimpleInfo>& info) {
    if (m_Destroyed || !info) return;
    // A nick of ABC and a name of Star give "(ABC) Star".
    unionNameText->SetText("(" + info->union_nick + ") " + info->union_name);
}

void PVPBuildingView::ShowPoints() {
    const MapCenterNode& node = *m_pMapCenterNode;
    const SpaceBuildingVO& row = *m_pSpaceBuildingVO;
    // The time is read once, so that both bars describe the same moment.
    const int64_t now = Now();
    const float hp = BarShare(CurrentPoints(node.hp, row.HPRecoverySpeed, node, now), row.HP);
    const float shield = BarShare(CurrentPoints(node.shiled, row.ShieldRegain, node, now), row.ShieldPoint);
    HPTProgressBar->SetFillAmount(hp);
    SPTProgressBar->SetFillAmount(shield);
    HPText->SetText(Percent(hp));
    SPText->SetText(Percent(shield));
}

void PVPBuildingView::ShowBlueprints() {
    if (!PaperSVList || !m_pEventVO || m_pEventVO->DesignList.Empty()) return;
    // The shared zone has its own design list in the same event row.
    const bool shared = PvPService::GetInstance()->isServerPvPOpen();
    PaperSVList->SetDataProvider(shared ? m_pEventVO->ServerDesignList : m_pEventVO->DesignList);
}

void PVPBuildingView::ShowSuppression() {
    // The old countdown is stopped first, so that it cannot write over the text set below.
    m_RepressTask.Stop();
    const Ptr<NodeProxy> home = NodeProxy::getProxyByK(LoginService::GetInstance()->BaseK());
    const Ptr<Position>& at = m_pMapCenterNode->position;
    // When the home proxy or the position is missing, the ring is -1, which never equals
    // kCoreRing, so no countdown starts.
    const int ring = home && at ? home->getPvPNodeRing(at->s) : -1;
    if (PvPService::GetInstance()->isPVPEventBeginFight() && ring == kCoreRing &&
        HeldByAlliance(m_pMapCenterNode->union_id)) {
        m_RepressTask = StartTask(SuppressionCountdown());
    } else {
        RepressTimeText->SetText("");
    }
}

// Counts from the hinge record's begin_time: with a start at 1000, a suppression time of 3600 and
// now at 4000, 600 seconds are left. The record is read again on each pass, so a holder that no
// longer counts as an alliance ends the loop.
Task PVPBuildingView::SuppressionCountdown() {
    while (m_hexinHingeStatus && HeldByAlliance(m_hexinHingeStatus->union_id)) {
        const int64_t left = int64_t(m_hexinHingeStatus->begin_time) + m_RepressTime - Now();
        if (left <= 0) {
            // Once the time is up the text stays at zero instead of going negative, and the task
            // ends.
            RepressTimeText->SetText(LM::GetText("com@EventDetailRepressTime", TimeUtil::GetTimeString(int64_t(0))));
            co_return;
        }
        RepressTimeText->SetText(LM::GetText("com@EventDetailRepressTime", TimeUtil::GetTimeString(left)));
        co_await Wait::Seconds(1);
    }
}

void PVPBuildingView::OnCenterData(const Ptr<CenterData>& data) {
    if (m_Destroyed || !data) return;
    m_GuardsTab->SetActive(true);
    if (!m_pEventVO) FindEventRow();
    // Three fleets in a row that allows ten read "3 / 10"; without an event row the second number
    // is 0.
    const int room = m_pEventVO ? m_pEventVO->Fleets : 0;
    ReinforceNumText->SetText(fmt::format("{} / {}", data->army_list.Count(), room));
    ReinforceSVList->SetDataProvider(data->army_list);
    m_NoGuards->SetActive(data->army_list.Empty());
}

void PVPBuildingView::OnTabChange(int index) { SendAnalyticsEvent("btn_fracture_blueprint", index); }

void PVPBuildingView::OnUnionIconClick() {
    if (m_pMapCenterNode && HeldByAlliance(m_pMapCenterNode->union_id))
        PlayerUnionInfoView::Create()->InitView(m_pMapCenterNode->union_id);
}

void PVPBuildingPaperRender::Describe(Type<PVPBuildingPaperRender>& type) {
    type.Field("m_NameText", &PVPBuildingPaperRender::m_NameText)
        .Field("m_RankText", &PVPBuildingPaperRender::m_RankText)
        .Field("m_IconImage", &PVPBuildingPaperRender::m_IconImage);
}

// Shared by the buff and ship design branches of RefreshView, so both fill the same three widgets.
void PVPBuildingPaperRender::Show(std::string_view name, std::string_view rank, std::string_view icon) {
    m_NameText->SetText(name);
    m_RankText->SetText(rank);
    m_IconImage->SetPicture(TResources::LoadSprite(icon, "png"));
}

// A row's data is either a buff or the id of an initial ship design; anything else, or an id
// without a design, recycles the row. Both pointers are cleared first, so a row reused for a buff
// does not keep the design of its earlier data and open it on a click.
void PVPBuildingPaperRender::RefreshView() {
    m_pDesignInitialShipVO = nullptr;
    m_sdVO = nullptr;
    if (const auto buff = data().As<EventBuffBaseVO>()) return Show(buff->NameStr(), buff->DescStr(), buff->IconStr());
    if (!data().Is<int>()) return Recycle();
    m_pDesignInitialShipVO = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(data().As<int>());
    if (!m_pDesignInitialShipVO) return Recycle();
    m_sdVO = m_pDesignInitialShipVO->shipDesignVO();
    // A rarity below 1 is raised to 1, so a value of 0 takes the colour and the text key of rarity
    // 1.
    const int rarity = std::max(m_sdVO->warShipPlanningInfo->rare, 1);
    const Color color = SourceConfig::getRankColorByRank(rarity);
    Show(m_sdVO->nameStr(), LM::GetText(fmt::format("com@buleprint_rare{}", rarity)), m_sdVO->iconStr());
    m_RankText->SetColor(color);
}

void PVPBuildingPaperRender::OnClickRender(const Vec3&) {
    // Only ship designs set m_sdVO, so a click on a buff does nothing.
    if (!m_sdVO) return;
    ShipDesignSubStepView::create()->initView(m_sdVO, {}, true);
    // The building view is destroyed last, because this row sits inside it and its design is still
    // needed for the view opened above.
    if (const Ref<PVPBuildingView> view = GetNode()->GetComponentInParent<PVPBuildingView>()) view->Destroy();
}

} // namespace zen
