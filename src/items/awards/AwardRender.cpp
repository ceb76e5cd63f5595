/*
 * Turns the data of a list row into an AwardVO and draws it, in a configurable row and in a plain
 * one that finds its parts by path. AwardRender keeps the AwardVO from OnSetData so that a later
 * touch can open its details or contents; SquareAwardRender uses its own only while drawing.
 */
#include "items/awards/AwardRender.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardInfoView.h"
#include "items/awards/AwardVO.h"
#include "items/awards/DropConfProxy.h"
#include "items/awards/ShowItemDetailView.h"

namespace zen {
namespace {

// An empty list gives null, just as unknown data does, and OnSetData then destroys the row.
Ptr<AwardVO> AwardOf(const Value& data) {
    if (const auto info = data.As<AwardInfo>()) return New<AwardVO>(info);
    if (const auto award = data.As<AwardVO>()) return award;
    if (const auto awards = data.As<List<Ptr<AwardVO>>>()) return awards->GetOr(0);
    return nullptr;
}

} // namespace

void AwardRender::Describe(Type<AwardRender>& type) {
    type.Field("m_RankColors", &AwardRender::m_RankColors)
        .Field("m_NameWithNum", &AwardRender::m_NameWithNum)
        .Field("m_ShortFormated", &AwardRender::m_ShortFormated)
        .Field("m_ShowDetailView", &AwardRender::m_ShowDetailView)
        .Field("RankImage", &AwardRender::RankImage)
        .Field("IconImage", &AwardRender::IconImage)
        .Field("NameText", &AwardRender::NameText)
        .Field("NumText", &AwardRender::NumText)
        .Field("m_TypeText", &AwardRender::m_TypeText);
    // These three may be missing from a template, so OnSetData tests them before use. IconImage
    // and NumText are used untested and must be present.
    type.Optional({"NameText", "RankImage", "m_TypeText"});
}

void AwardRender::OnSetData() {
    ARender::OnSetData();
    m_AwardVO = AwardOf(m_pData);
    if (!m_AwardVO) return GetNode()->Destroy();
    const int quality = m_AwardVO->Quality();
    // Quality runs from 1 to 5 and is used as the index unchanged, so a list that colours them all
    // needs six entries, the first of them unused. A quality beyond the list leaves the colour as
    // it was.
    if (RankImage && m_RankColors.HasIndex(quality)) RankImage->SetColor(m_RankColors[quality]);
    IconImage->SetPicture(TResources::LoadSprite(m_AwardVO->Icon()));
    if (NameText) NameText->SetText(m_NameWithNum ? m_AwardVO->TextWithNum() : m_AwardVO->Text());
    const int64_t count = m_AwardVO->AwardInfo->param;
    const std::string number = m_ShortFormated ? ResourceUtil::GetShortFormated(count) : LM::GetFormat(count);
    // With m_NameWithNum the count is already part of the name, so this label is emptied.
    NumText->SetText(m_NameWithNum ? std::string() : "x " + number);
    if (m_TypeText) m_TypeText->SetText(m_AwardVO->Type());
}

void AwardRender::OnClickRender(const Vec3& pClickPosition) {
    if (!m_AwardVO) return;
    if (m_ShowDetailView) {
        ShowItemDetailView::Creat(m_AwardVO)->SetClickPoint(pClickPosition.x, pClickPosition.y, pClickPosition.z);
        return;
    }
    // Reached only when the detail view is switched off. Only items are looked up in the drop
    // table, and one without contents opens nothing.
    if (m_AwardVO->AwardInfo->type != AwardType::AWARD_ITEM) return;
    const List<Ptr<AwardVO>> contents = DropConfProxy::GetInstance()->GetDropVoListByType(m_AwardVO->AwardInfo->id);
    if (!contents.Empty()) AwardInfoView::Creat()->InitView(contents, false);
}

void SquareAwardRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AwardInfo> info = m_pData.As<AwardInfo>();
    if (!info) return;
    const auto award = New<AwardVO>(info);
    if (const Ref<Node> icon = GetNode()->Find("Image/Img_1")) {
        if (const auto image = icon->GetComponent<Image>()) image->SetPicture(TResources::LoadSprite(award->Icon()));
    }
    if (const Ref<Node> name = GetNode()->Find("NameText")) name->GetComponent<Label>()->SetText(award->Text());
    if (const Ref<Node> count = GetNode()->Find("Text")) {
        count->GetComponent<Label>()->SetText(LM::GetText("com@NumValue", LM::GetFormat(info->param)));
    }
}

} // namespace zen
