/*
 * Lists the alliance buildings that may go up at a touched star or empty place, and draws the
 * small building row used by other lists. InitView puts the place, fleet and owner into
 * SpaceBuildingSession and keeps the place type; OnStart filters the building table by that type,
 * so InitView has to come first. Each row reads the owner back from the session, runs it through
 * Check and, when no rule refuses, weighs the cost against the player's stock. A click on an
 * allowed row hands the building to the session and destroys the list.
 */
#include "alliance/views/build/ChooseSpaceBuildingView.h"

#include "alliance/model/UnionMemberService.h"
#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "station/model/BuildingService.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

// Matched against Type, not BuildType, so a kind named here stays out of the choice for stars and
// empty places alike.
constexpr int kHiddenKinds[] = {4, 5};

} // namespace

void ChooseSpaceBuildingView::Describe(Type<ChooseSpaceBuildingView>& type) {
    type.Field("m_pSimpleVList", &ChooseSpaceBuildingView::m_pSimpleVList);
}

Ref<ChooseSpaceBuildingView> ChooseSpaceBuildingView::Create() {
    return Instantiate<ChooseSpaceBuildingView>(kTemplate);
}

void ChooseSpaceBuildingView::InitView(const Ptr<StarVO>& star, const Ptr<Position>& position,
                                       const Ptr<ArmyPosVO>& fleet, int owner) {
    InitView(position, fleet, owner);
    // The call above resets the type to 0, so the star's type must be written after it. A null
    // star leaves the list on type 0, the same as an empty place.
    m_nBuildType = star ? star->type : 0;
}

void ChooseSpaceBuildingView::InitView(const Ptr<Position>& position, const Ptr<ArmyPosVO>& fleet, int owner) {
    m_nBuildType = 0;
    const Ref<SpaceBuildingSession> session = SpaceBuildingSession::GetInstance();
    session->SetPosition(position);
    session->ArmyPosVO = fleet;
    // The rows pass this value to Check, which compares it with the player's own alliance id, so
    // it must be set before the list is filled.
    session->BelongsToUnion = owner;
}

List<Ptr<SpaceBuildingVO>> ChooseSpaceBuildingView::Choices(int buildType) {
    return SpaceBuildingConfProxy::GetInstance()->GetDataVOList().Where([&](const Ptr<SpaceBuildingVO>& row) {
        // With buildType 0, a level 1 alliance row of BuildType 0 and Type 3 is kept; the same row
        // at level 2, or with Type 4, is dropped.
        return row->IsUnionBuilding && row->Level == 1 && row->BuildType == buildType &&
               std::ranges::find(kHiddenKinds, row->Type) == std::end(kHiddenKinds);
    });
}

void ChooseSpaceBuildingView::OnStart() {
    BaseCanvas::OnStart();
    m_pSimpleVList->SetDataProvider(Choices(m_nBuildType));
}

void ChooseSpaceBuildingView::OnDestroy() {
    const Ref<CamControler> camera = CamControler::Main();
    // A near camera goes back out however the list ends, also after a choice, since OnClickRender
    // finishes by destroying the view. The session is asked for its zoom only when one exists.
    if (camera && GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear()) camera->zoomOut();
    BaseCanvas::OnDestroy();
}

void ChooseSpaceBuildingRender::Describe(Type<ChooseSpaceBuildingRender>& type) {
    type.Field("m_Image", &ChooseSpaceBuildingRender::m_Image)
        .Field("m_NameText", &ChooseSpaceBuildingRender::m_NameText)
        .Field("m_TitleText", &ChooseSpaceBuildingRender::m_TitleText)
        .Field("m_AlertText", &ChooseSpaceBuildingRender::m_AlertText);
}

const std::string& ChooseSpaceBuildingRender::TitleText() const { return m_TitleText->Text(); }
const std::string& ChooseSpaceBuildingRender::AlertText() const { return m_AlertText->Text(); }

// The tests run in a fixed order and the first failure is the one shown: membership, rank, area,
// prerequisite, remaining number. Cost is left to ShowCost, because it can change while the row is
// on screen.
std::optional<ChooseSpaceBuildingRender::Refusal> ChooseSpaceBuildingRender::Check(const SpaceBuildingVO& row,
                                                                                   int belongsToUnion) {
    const auto login = LoginService::GetInstance();
    if (row.IsUnionBuilding) {
        if (!login->HasUnion()) return Refusal{"", LM::GetText("com@NeedUnion")};
        const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
        // A missing member record counts as level 0 and so fails a requirement of 1 or more. With
        // a requirement of 3, level 2 is refused and level 3 passes.
        if ((me ? me->user_level : 0) < row.RequireUnionAuthority)
            return Refusal{LM::GetText("com@NeedUnionAuthority", ""),
                           LM::GetText("com@UnionRank") + std::to_string(row.RequireUnionAuthority)};
    }
    // Only buildings placed in open space are tied to the owner of the area; other place types
    // skip this test.
    if (row.BuildType == SpaceBuildingVO::kInSpace && belongsToUnion != login->UnionID())
        return Refusal{"", LM::GetText("com@NeedUnionArea")};
    if (!row.FillPreBuilding()) {
        const Ptr<TDataVO> needed = row.PreBuildingVO();
        // The cast gives null when the prerequisite is not a space building, and the sentence is
        // then built with an empty name.
        const auto* space = dynamic_cast<const SpaceBuildingVO*>(needed.Get());
        // The station's wording takes the name, so the reason line carries the whole sentence.
        return Refusal{"", LM::GetText("com@NeedBuilding", space ? space->FullName : "")};
    }
    // One remaining building is enough to pass; 0 is refused.
    if (BuildingService::GetInstance()->GetSpaceBuildingRemainCount(row.Type) < 1)
        return Refusal{"", LM::GetText("com@NoBuildNumber")};
    return std::nullopt;
}

void ChooseSpaceBuildingRender::RefreshView() {
    m_SpaceBuildingVO = data().As<SpaceBuildingVO>();
    const SpaceBuildingVO& row = *m_SpaceBuildingVO;
    m_Image->SetPicture(TResources::LoadSprite(row.Icon(), "png"));
    view_parts::SetText(m_NameText, row.Name);
    m_CanBuild = true;
    // Both flags are reset because the row may be refreshed with other data. ShowCost returns at
    // once while m_Refused is set, so a stale value would leave the old cost on screen.
    m_Refused = false;
    const Ref<SpaceBuildingSession> session = SpaceBuildingSession::GetInstance();
    if (const auto refusal = Check(row, session->BelongsToUnion)) {
        m_CanBuild = false;
        m_Refused = true;
        view_parts::SetText(m_TitleText, refusal->title);
        view_parts::SetText(m_AlertText, refusal->reason);
    } else {
        ShowCost();
    }
    Redraw();
}

void ChooseSpaceBuildingRender::ShowCost() {
    // A row refused for want of resources is tested again as they come; one refused by a rule is not.
    if (m_Refused || !m_SpaceBuildingVO) return;
    const SpaceBuildingVO& row = *m_SpaceBuildingVO;
    const int64_t have = ResourceUtil::GetValue(row.ResourceType);
    view_parts::SetText(m_TitleText,
                        LM::GetText(fmt::format("com@Consume{}", ResourceUtil::ResourceWord(row.ResourceType))));
    view_parts::SetText(m_AlertText, LM::GetText("com@Slash", ResourceUtil::GetShortFormated(int64_t(row.ResourceCost)),
                                                 ResourceUtil::GetShortFormated(have)));
    // An exact match is enough: at a cost of 500, a stock of 500 allows the building and 499 does
    // not. Callers run Redraw afterwards so that the colour follows this flag.
    m_CanBuild = have >= row.ResourceCost;
}

void ChooseSpaceBuildingRender::Redraw() {
    // Only a TText takes the colour; any other label type is left as it is.
    if (const auto text = m_AlertText.As<TText>()) text->SetFontColor(m_CanBuild ? FontColor::WHITE : FontColor::RED);
}

void ChooseSpaceBuildingRender::OnEnable() {
    ARender::OnEnable();
    // Paired with the removal in OnDisable, so a row follows resource changes only while it is
    // enabled.
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE,
                                        {this, &ChooseSpaceBuildingRender::OnResourceChange});
}

void ChooseSpaceBuildingRender::OnDisable() {
    // A row may be disabled when no login service exists any more; there is then nothing to
    // unregister from.
    if (const auto login = LoginService::Existing())
        login->RemoveEventListener(LoginService::ON_RESOURCE_CHANGE,
                                   {this, &ChooseSpaceBuildingRender::OnResourceChange});
    ARender::OnDisable();
}

void ChooseSpaceBuildingRender::OnResourceChange(ResourceEnum changed) {
    // Changes that do not cover this row's resource are skipped, as is a change that comes before
    // the row has data.
    if (!m_SpaceBuildingVO || !ResourceExtension::ContentValue(changed, m_SpaceBuildingVO->ResourceType)) return;
    ShowCost();
    Redraw();
}

void ChooseSpaceBuildingRender::OnClickRender(const Vec3&) {
    if (!m_CanBuild || !m_SpaceBuildingVO) return;
    SpaceBuildingSession::GetInstance()->ChooseBuildingPosition(m_SpaceBuildingVO);
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("alliance_building", m_SpaceBuildingVO->ID, m_SpaceBuildingVO->Type);
    // The row sits inside the view it destroys, so this comes last, after the session and the
    // analytics have used the row's building.
    GetComponentInParent<ChooseSpaceBuildingView>()->Destroy();
}

void BaseSpaceBuildingRender::Describe(Type<BaseSpaceBuildingRender>& type) {
    type.Field("m_BuildingIcon", &BaseSpaceBuildingRender::m_BuildingIcon)
        .Field("m_BuildingName", &BaseSpaceBuildingRender::m_BuildingName)
        .Field("m_BuildingLevel", &BaseSpaceBuildingRender::m_BuildingLevel);
}

void BaseSpaceBuildingRender::RefreshView() {
    const auto proxy = SpaceBuildingConfProxy::GetInstance();
    Ptr<SpaceBuildingVO> row;
    // A plain id and a placed building both go through the table lookup; only a table row is used
    // directly.
    if (data().Is<int>())
        row = proxy->GetDataVOByID(data().As<int>());
    else if (const auto placed = data().As<ExBuildingInfo>())
        row = proxy->GetDataVOByID(placed->bulid_id);
    else
        row = data().As<SpaceBuildingVO>();
    // An id the table does not know ends here too, not only data of a foreign type.
    if (!row) return GetNode()->Destroy();
    if (m_BuildingIcon) m_BuildingIcon->SetPicture(TResources::LoadSprite(row->Icon(), "png"));
    // Without a level label in the template, the name label shows FullName instead of Name.
    view_parts::SetText(m_BuildingName, m_BuildingLevel ? row->Name : row->FullName);
    view_parts::SetText(m_BuildingLevel, LM::GetText("com@Lv", row->Level));
}

} // namespace zen
