/*
 * Shows one alliance mission in the legion room, draws its reward entries and reports the result
 * when a mission is finished. A mission instance names its table row by id, and the row leads to
 * its kind, which supplies the texts and rewards; a missing row or kind therefore ends a refresh
 * early. The static helpers at the top work from a kind alone and keep no state. The detail panel
 * holds one instance and swaps it when the legion service reports an update with the same instance
 * id. The pop-up is filled from a score notice and clears the service's stored completion notice
 * when it is destroyed.
 */
#include "alliance/views/legion/MissionDetailPanel.h"

#include "alliance/model/UnionLegionService.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/tables/UnionMissionProxy.h"
#include "alliance/tables/UnionShipConfProxy.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyColor.h"
#include "heroes/tables/PieceProxy.h"
#include "items/awards/AwardInfoView.h"
#include "items/awards/AwardVO.h"
#include "items/awards/DropConfProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "login/LoginService.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"

#include <cmath>

namespace zen {
namespace {

using view_parts::SetText;

constexpr int kMineral = 2;
constexpr int kCrystal = 3;
// Compared with a kind's eventID; eventParam0 is read as a workshop row id only when the two
// match.
constexpr int kItemEvent = 1;

} // namespace

// The shared pieces of a mission's rewards.

float MissionDetailPanel::LevelBonus(int nResPoint) {
    const float percent = static_cast<float>(ParamConfProxy::GetInstance()->GetParam<int>("union_level_ addition"));
    // Stays 0 without a login reply, alliance data or a matching level row, and the bonus then
    // comes to 0.
    int level = 0;
    const Ptr<CmdRspLogin>& login = LoginService::GetInstance()->LoginInfo();
    if (login && login->union_data)
        if (const Ptr<UnionLevelVO> row =
                UnionLevelConfProxy::GetInstance()->GetUnionLevelVO(login->union_data->union_exp))
            level = row->ID;
    const float yield = static_cast<float>(nResPoint);
    // With 5 percent, level 3 and a yield of 1000 this is (0.05 * 3 + 1) * 1000 - 1000, about 150.
    // Keep the form and the float type: a shorter formula can round differently, and since
    // ResourceText cuts the fraction off, a tiny difference can move the shown number by one.
    return (percent / 100.0f * static_cast<float>(level) + 1.0f) * yield - yield;
}

std::string MissionDetailPanel::ResourceText(const UnionMissionTypeVO& kind) {
    // The fraction is dropped, not rounded: a bonus of 149.99 is shown as 149.
    const float bonus = std::trunc(LevelBonus(kind.ResPoint));
    return ResourceUtil::GetShortFormated(static_cast<int64_t>(kind.ResPoint)) + " + (" +
           ResourceUtil::GetShortFormated(static_cast<int64_t>(bonus)) + ")";
}

void MissionDetailPanel::ShowResourceIcon(const UnionMissionTypeVO& kind, const Ref<Node>& mineral,
                                          const Ref<Node>& crystal) {
    // Any other resource type leaves both icons as they are.
    if (kind.ResType != kMineral && kind.ResType != kCrystal) return;
    if (mineral) mineral->SetActive(kind.ResType == kMineral);
    if (crystal) crystal->SetActive(kind.ResType == kCrystal);
}

void MissionDetailPanel::ShowItemLine(const UnionMissionTypeVO& kind, const Ref<Node>& line, const Ref<Image>& icon,
                                      const Ref<Label>& text) {
    if (kind.eventID != kItemEvent) {
        if (line) line->SetActive(false);
        return;
    }
    // eventParam0 is the id of a workshop row, not of an item. The item's own id stands in that
    // row, hence the two look-ups.
    const Ptr<UnionItemVO> workshop = UnionItemConfProxy::GetInstance()->FindDataVO(kind.eventParam0);
    const Ptr<ItemVO> item = workshop ? ItemConfProxy::GetInstance()->FindDataVO(workshop->ItemID) : nullptr;
    if (!item) return;
    if (line) line->SetActive(true);
    if (icon) icon->SetPicture(TResources::LoadSprite(item->Icon(), "png"));
    SetText(text, LM::GetText("com@UnionLegionAwardPutAway", item->Name));
}

// The detail.

void MissionDetailPanel::Describe(Type<MissionDetailPanel>& type) {
    using P = MissionDetailPanel;
    type.Field("icons", &P::icons)
        .Field("m_DesText", &P::m_DesText)
        .Field("m_TitleText", &P::m_TitleText)
        .Field("m_MissionIcon", &P::m_MissionIcon)
        .Field("m_ProgressText", &P::m_ProgressText)
        .Field("m_AwardList", &P::m_AwardList)
        .Field("m_Tips", &P::m_Tips)
        .Field("m_ResItem", &P::m_ResItem)
        .Field("m_ResText", &P::m_ResText)
        .Field("iconmin", &P::iconmin)
        .Field("iconcry", &P::iconcry)
        .Field("m_ItemLine", &P::m_ItemLine)
        .Field("m_ItemIcon", &P::m_ItemIcon)
        .Field("m_ItemText", &P::m_ItemText)
        .Handler("OnGotoBtnClick", &P::OnGotoBtnClick);
}

void MissionDetailPanel::OnCreate() {
    UnionLegionService::GetInstance()->Listen(UnionLegionService::On_UNION_MISSION_UPDATE,
                                              {this, &MissionDetailPanel::OnMissionUpdate});
}

// Asks for the service with Existing() and tests the result, since there may be none left at
// teardown. Object and method must be the same pair as in OnCreate.
void MissionDetailPanel::OnDestroy() {
    if (const auto service = UnionLegionService::Existing())
        service->RemoveEventListener(UnionLegionService::On_UNION_MISSION_UPDATE,
                                     {this, &MissionDetailPanel::OnMissionUpdate});
}

void MissionDetailPanel::OnInitialized(const Ptr<UnionMissionInfo>& mission) {
    if (!mission) return;
    missionInfo = mission;
    RefreshView();
}

void MissionDetailPanel::OnMissionUpdate(const Ptr<UnionMissionInfo>& mission) {
    // Matched by inst_id, because id only names the table row. Updates that arrive before
    // OnInitialized has set a mission are dropped.
    if (!mission || !missionInfo || mission->inst_id != missionInfo->inst_id) return;
    missionInfo = mission;
    RefreshView();
}

// Without a mission the texts, the reward list and the tips are cleared and the other parts are
// left alone. With a mission whose row or kind is missing, nothing on the panel changes.
void MissionDetailPanel::RefreshView() {
    if (!missionInfo) {
        SetText(m_DesText, "");
        SetText(m_TitleText, "");
        SetText(m_ProgressText, "");
        m_AwardList->SetDataProvider(List<Value>());
        m_Tips->SetActive(false);
        return;
    }
    const Ptr<UnionMissionVO> row = UnionMissionProxy::GetInstance()->FindDataVO(missionInfo->id);
    const Ptr<UnionMissionTypeVO> kind = row ? row->TypeVO() : nullptr;
    if (!kind) return;
    ShowItemLine(*kind, m_ItemLine, m_ItemIcon, m_ItemText);
    SetText(m_DesText, LM::GetText(kind->Des));
    SetText(m_TitleText, LM::GetText(kind->Tittle));
    // The points reached come from the mission instance, the points required from its table row.
    SetText(m_ProgressText, LM::GetText("com@UnionMissionProgress") + " " +
                                LM::GetSlashText(static_cast<int64_t>(missionInfo->point), row->Point));
    m_AwardList->SetDataProvider(kind->AwardList);
    SetMisionIcon(row->ResID);
    m_ResItem->SetActive(true);
    SetText(m_ResText, ResourceText(*kind));
    ShowResourceIcon(*kind, iconmin, iconcry);
}

// Ids 1 to 3 take the first three sprites in white, 4 to 6 the next three in the monster colour,
// and 7 takes the first sprite again in the enemy colour. So 5 gives icons[4] with the monster
// tint. For another id, or when icons is too short, the picture and tint stay as they were.
void MissionDetailPanel::SetMisionIcon(int nResID) {
    m_MissionIcon->GetNode()->SetActive(true);
    int sprite = -1;
    Color tint = Color::White();
    if (nResID >= 1 && nResID <= 3) {
        sprite = nResID - 1;
    } else if (nResID >= 4 && nResID <= 6) {
        sprite = nResID - 1;
        tint = GalaxyColor::monsterColor;
    } else if (nResID == 7) {
        sprite = 0;
        tint = GalaxyColor::enemeyColor;
    }
    if (sprite < 0 || sprite >= icons.Count()) return;
    m_MissionIcon->SetPicture(icons[sprite]);
    m_MissionIcon->SetColor(tint);
}

// A reward.

void UnionMissionAwardRender::Describe(Type<UnionMissionAwardRender>& type) {
    type.Field("m_NameText", &UnionMissionAwardRender::m_NameText)
        .Field("m_CountText", &UnionMissionAwardRender::m_CountText)
        .Field("m_Icon", &UnionMissionAwardRender::m_Icon)
        .Field("m_BG", &UnionMissionAwardRender::m_BG)
        .Handler("OnItemClick", &UnionMissionAwardRender::OnItemClick);
}

// Only qualities 1 to 4 have a colour of their own; everything else, 0 included, gives white.
Color UnionMissionAwardRender::QualityColor(int nQuality) {
    switch (nQuality) {
    case 1: return Color::FromBytes(152, 221, 255);
    case 2: return Color::FromBytes(204, 255, 169);
    case 3: return Color::FromBytes(218, 169, 255);
    case 4: return Color::FromBytes(255, 179, 111);
    default: return Color::White();
    }
}

// Data that is not an award clears the name, count and picture but leaves the background tint.
// awardVo is then null, which also turns OnItemClick off.
void UnionMissionAwardRender::OnSetData() {
    ARender::OnSetData();
    awardVo = data().As<AwardVO>();
    if (!awardVo) {
        SetText(m_NameText, "");
        SetText(m_CountText, "");
        m_Icon->SetPicture(nullptr);
        return;
    }
    const AwardInfo& award = *awardVo->AwardInfo;
    SetText(m_NameText, awardVo->Text());
    SetText(m_CountText, " x " + LM::GetFormat(Value(static_cast<int64_t>(award.param))));
    m_Icon->SetPicture(TResources::LoadSprite(awardVo->Icon(), "png"));
    // White remains for other award types and for a missing row. Pieces and items are tinted on
    // different scales: pieces by Rare through the rank colours, items by Quality through
    // QualityColor.
    Color tint = Color::White();
    if (award.type == AwardType::AWARD_DEBRIS) {
        if (const Ptr<PieceVO> piece = PieceProxy::GetInstance()->FindDataVO(award.id))
            tint = SourceConfig::getRankColorByRank(piece->Rare);
    } else if (award.type == AwardType::AWARD_ITEM) {
        if (const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(award.id))
            tint = QualityColor(item->Quality);
    }
    m_BG->SetColor(tint);
}

void UnionMissionAwardRender::OnItemClick() {
    if (!awardVo || awardVo->AwardInfo->type != AwardType::AWARD_ITEM) return;
    // The award's id is used as the drop type, so the window lists the drops filed under that id.
    AwardInfoView::Creat()->InitView(DropConfProxy::GetInstance()->GetDropVoListByType(awardVo->AwardInfo->id), false);
}

// The completion pop-up.

void UnionMissionCompleteView::Describe(Type<UnionMissionCompleteView>& type) {
    type.Field("m_TitleText", &UnionMissionCompleteView::m_TitleText)
        .Field("m_ScoreText", &UnionMissionCompleteView::m_ScoreText)
        .Field("m_GradeImage", &UnionMissionCompleteView::m_GradeImage)
        .Field("m_AwardList", &UnionMissionCompleteView::m_AwardList);
}

Ref<UnionMissionCompleteView> UnionMissionCompleteView::Creat() {
    return Instantiate<UnionMissionCompleteView>(kTemplate);
}

// The expected share is floor(nMaxAttribute / nMaxPlayer). For 1000 and 3 it is 333: 332 points
// give grade 1, 333 give 2, 500 give 3 (the bound is 499.5) and 666 give 4. The highest bound is
// tested first, as a score that meets it meets the lower ones too. With nMaxPlayer 0 the share is
// 0 and a positive score gets 4.
int UnionMissionCompleteView::Grade(int nScore, int nMaxAttribute, int nMaxPlayer) {
    // Has to come first: with a share of 0, a score of 0 would pass the test for grade 4.
    if (nScore == 0) return 0;
    const double share =
        nMaxPlayer != 0 ? std::floor(static_cast<double>(nMaxAttribute) / static_cast<double>(nMaxPlayer)) : 0;
    const double score = nScore;
    if (score >= 2 * share) return 4;
    if (score >= 1.5 * share) return 3;
    if (score >= share) return 2;
    return 1;
}

// A null notice closes the pop-up at once. Score and rewards come from the notice itself and are
// set before the table look-up, so they appear even when the mission's row is missing; title and
// grade need the kind.
void UnionMissionCompleteView::InItView(const Ptr<CmdNoticeUnionScoreChange>& notice) {
    if (!notice) return Destroy();
    SetText(m_ScoreText,
            LM::GetText("com@UnionMissionCompeleteDes", FontColorExtensionMethods::GetColorRrichText(
                                                            FontColor::YELLOW, std::to_string(notice->add_score))));
    m_AwardList->SetDataProvider(AwardVO::Wrap(notice->award_list));
    const Ptr<UnionMissionVO> row = UnionMissionProxy::GetInstance()->FindDataVO(notice->mission_id);
    const Ptr<UnionMissionTypeVO> kind = row ? row->TypeVO() : nullptr;
    if (!kind) return;
    SetText(m_TitleText, LM::GetText(kind->Tittle));
    const int grade = Grade(notice->add_score, kind->MaxAttribute, kind->MaxPlaer);
    // The grade becomes part of the sprite's path, so a new grade in Grade() needs a picture of
    // that name.
    m_GradeImage->SetPicture(TResources::LoadSprite(fmt::format("icon/unionmission/grade_{}", grade), "png"));
}

void UnionMissionCompleteView::OnDestroy() {
    BaseCanvas::OnDestroy();
    // Closing the result uses it up. The notice strip offers a completion while this pointer is
    // set, so clearing it ends the offer.
    if (const auto service = UnionLegionService::Existing()) service->MissionCompeleteInfo = nullptr;
}

} // namespace zen
