/*
 * Draws the rows for plans, for the versions inside them and for hulls. Plan and version rows meet
 * in ShipDesignSession: a chosen version stores its id and design there, and the rows listen to
 * the session's events to update their marks and looks. A tap on a plan row is passed on, after a
 * short delay, to its first version row. Drawing the default version's row also chooses it, so a
 * redraw can change the session's current design.
 */
#include "ships/design/ShipDPlanRender.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipPlanVO.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/model/AdvancedBuildingVO.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr float kSelectFirstDelay = 0.1f;
/// The stock plans of a new account, which may never be deleted from a plan row.
constexpr int kLastStockInst = 8;

Ptr<ShipDesignSession> Session() { return ShipDesignSession::GetInstance(); }

} // namespace

// A plan and its versions.

void ShipDPlanRender::Describe(Type<ShipDPlanRender>& type) {
    type.Field("m_BG", &ShipDPlanRender::m_BG)
        .Field("m_PressBG", &ShipDPlanRender::m_PressBG)
        .Field("m_Names", &ShipDPlanRender::m_Names)
        .Field("m_Ranks", &ShipDPlanRender::m_Ranks)
        .Field("m_DefaultMark", &ShipDPlanRender::m_DefaultMark)
        .Field("SVList", &ShipDPlanRender::SVList)
        .Handler("selectFirstPaper", &ShipDPlanRender::selectFirstPaper);
}

void ShipDPlanRender::OnCreate() {
    ARender::OnCreate();
    Session()->Listen(ShipDesignSession::SET_DEFAULT_DESIGN, {this, &ShipDPlanRender::UpdateSetDefault});
}

void ShipDPlanRender::RefreshView() {
    const auto group = m_pData.As<ShipPlanVO>();
    if (!group) return;
    // A rarity below 1 is raised to 1 for both the colour and the text key: 0 gives
    // "com@buleprint_rare1".
    const int rank = std::max(group->OriginalPlan->rare, 1);
    const Color color = SourceConfig::getRankColorByRank(rank);
    const std::string name = PlanDisplayName(group->OriginalPlan->name);
    const std::string rankText = LM::GetText(fmt::format("com@buleprint_rare{}", rank));
    for (const Ref<TText>& text : m_Names) {
        text->SetText(name);
        text->SetColor(color);
    }
    for (const Ref<TText>& rare : m_Ranks) {
        rare->SetText(rankText);
        rare->SetColor(color);
    }
    SVList->SetDataProvider(group->dataList);
    // Whether the row is drawn open follows isDefault alone: the default plan shows its versions
    // and the others are drawn closed, whatever was open before the redraw.
    if (group->isDefault)
        OnSelect();
    else
        OnDisSelect();
    m_DefaultMark->SetActive(group->isDefault);
}

// selectFirstPaper works on the row nodes beneath SVList and not on the plan's data, so it runs a
// moment after the tap and not within it.
void ShipDPlanRender::OnClickRender(const Vec3&) { Reschedule(kSelectFirstDelay, &ShipDPlanRender::selectFirstPaper); }

void ShipDPlanRender::selectFirstPaper() {
    // Child(0) needs at least one row, so a list that has none yet ends the step here.
    if (!SVList || SVList->GetNode()->ChildCount() == 0) return;
    const Ref<PaperRender> first = SVList->GetNode()->Child(0)->GetComponent<PaperRender>();
    const auto current = Session()->currentShipDesignVO();
    if (!first || !first->Plan() || !current) return;
    // Versions of one plan share first_inst_id. If the current design has 12 there and so does the
    // first row, nothing is clicked and the version already chosen stays; with 20 against 12 the
    // first row is clicked.
    if (current->warShipPlanningInfo->first_inst_id != first->Plan()->first_inst_id) first->OnClickRender({});
}

void ShipDPlanRender::OnSelect() {
    m_BG->SetActive(false);
    m_PressBG->SetActive(true);
    SVList->GetNode()->SetActive(true);
}

void ShipDPlanRender::OnDisSelect() {
    m_BG->SetActive(true);
    m_PressBG->SetActive(false);
    SVList->GetNode()->SetActive(false);
}

void ShipDPlanRender::UpdateSetDefault(int inst) {
    const auto group = m_pData.As<ShipPlanVO>();
    if (!group) return;
    if (inst == group->first_ID) {
        m_DefaultMark->SetActive(true);
    } else if (!group->dataList.Any([&](const Ptr<WarShipPlanningInfo>& plan) { return plan->inst_id == inst; })) {
        // The search covers all versions of the plan, so the mark goes off only when the new
        // default belongs to a different plan.
        m_DefaultMark->SetActive(false);
    }
}

// A version.

void PaperRender::Describe(Type<PaperRender>& type) {
    type.Field("m_BG", &PaperRender::m_BG)
        .Field("m_PressBG", &PaperRender::m_PressBG)
        .Field("m_NameText", &PaperRender::m_NameText)
        .Field("m_CountText", &PaperRender::m_CountText)
        .Field("m_DefaultMark", &PaperRender::m_DefaultMark)
        .Handler("delDesign", &PaperRender::delDesign);
}

void PaperRender::OnCreate() {
    ARender::OnCreate();
    Session()->Listen(ShipDesignSession::SET_DEFAULT_DESIGN, {this, &PaperRender::UpdateSetDefault});
    Session()->Listen(ShipDesignSession::CLICK_PAPERRENDER_EVENT, {this, &PaperRender::UpdateSelectStatus});
}

void PaperRender::OnSetData() {
    ARender::OnSetData();
    m_Plan = m_pData.As<WarShipPlanningInfo>();
    // Usable ids start at 1: a row without a plan, or with an id of 0 or less, removes itself.
    if (!m_Plan || m_Plan->inst_id < 1) GetNode()->Destroy();
}

void PaperRender::RefreshView() {
    if (!m_Plan) return;
    const auto hull = ShipDesignProxy::GetInstance()->getDesignBaseShipVOByShip_id(m_Plan->start_ship_id);
    const auto center = ShipDesignService::DesignCenter();
    // A bureau below the hull's required level hides the row: level 3 hides a hull that needs 4
    // and leaves one that needs 3. Without a bureau or a table entry for the hull, nothing is
    // hidden here.
    if (center && hull && center->BuildingBaseInfo->level < hull->buildingLv) GetNode()->SetActive(false);
    m_NameText->SetText(PlanDisplayName(m_Plan->name));
    m_CountText->SetText(
        FormatGrouped(ShipDesignService::GetInstance()->GetHowManyShipsUseThisDesignByInst(m_Plan->inst_id)));
    const bool isDefault = m_Plan->default_build == 1;
    m_DefaultMark->SetActive(isDefault);
    // Other versions end here with the resting look. The default one goes on to make itself the
    // current design and to run its own click, which also loads its model.
    if (!isDefault) return OnDisSelect();
    OnSelect();
    Session()->SetcurrentShipDesignVO(New<ShipDesignVO>(m_Plan));
    OnClickRender({});
}

void PaperRender::OnClickRender(const Vec3&) {
    if (!m_Plan) return;
    Session()->SetOnClickPaperInstID(m_Plan->inst_id);
    Session()->SetcurrentShipDesignVO(New<ShipDesignVO>(m_Plan));
    // The design is read back from the session. Without a viewer or a design only the model is
    // skipped; the choice itself is already stored.
    const auto design = Session()->currentShipDesignVO();
    if (const auto viewer = ShipModelCamera::GetInstance(); viewer && design)
        viewer->loadModel(design->ShipModleID(), design->warShipPlanningInfo);
}

void PaperRender::OnSelect() {
    m_PressBG->SetActive(true);
    m_BG->SetActive(false);
}

void PaperRender::OnDisSelect() {
    m_PressBG->SetActive(false);
    m_BG->SetActive(true);
}

void PaperRender::UpdateSetDefault(int plan) {
    if (!m_Plan) return;
    const bool isDefault = plan == m_Plan->inst_id;
    m_DefaultMark->SetActive(isDefault);
    // The plan record is changed along with the mark, because RefreshView reads default_build and
    // would otherwise draw the old default again.
    m_Plan->default_build = isDefault ? 1 : 0;
}

// Each row compares the announced id with its own, so the matching row takes the chosen look and
// the others drop it without anyone keeping track of the previous choice.
void PaperRender::UpdateSelectStatus(int plan) {
    if (m_Plan && plan == m_Plan->inst_id)
        OnSelect();
    else
        OnDisSelect();
}

void PaperRender::delDesign() {
    if (!m_Plan) return;
    // The range includes both ends: 0 and 8 are refused at once, while 9 goes on to the
    // confirmation, whose answer arrives in okFunc.
    if (m_Plan->inst_id >= 0 && m_Plan->inst_id <= kLastStockInst) {
        Alert::Show(nullptr, LM::GetText("com@CantDelDefaultPaper"));
        return;
    }
    Alert::Show(LM::GetText("com@ConfirmToDel"), Callback<Value>(this, &PaperRender::okFunc), nullptr);
}

void PaperRender::okFunc(const Value&) {
    // Deleting is the design list's: it checks use, default and stock first.
    if (m_Plan && m_Plan->first_inst_id == m_Plan->inst_id)
        Alert::Show(nullptr, LM::GetText("com@CantDelDefaultPaper"));
}

// A hull.

void BaseShipTypeRender::Describe(Type<BaseShipTypeRender>& type) {
    type.Field("m_ShipIconImage", &BaseShipTypeRender::m_ShipIconImage)
        .Field("m_ShipNameText", &BaseShipTypeRender::m_ShipNameText);
}

void BaseShipTypeRender::OnSetData() {
    ARender::OnSetData();
    const auto hull = m_pData.As<DesignBaseShipVO>();
    if (!hull) {
        GetNode()->Destroy();
        // Destroy does not leave this method, so the return is what keeps the null hull from being
        // read below.
        return;
    }
    if (m_ShipIconImage) TResources::LoadSprite(m_ShipIconImage, hull->iconMiniStr(), {}, true);
    if (m_ShipNameText) m_ShipNameText->SetText(hull->name);
}

} // namespace zen
