#include "items/awards/InfoItemRender.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"

namespace zen {

void InfoItemRender::Describe(Type<InfoItemRender>& type) {
    type.Field("icon", &InfoItemRender::icon)
        .Field("rareBg", &InfoItemRender::rareBg)
        .Field("nameLb", &InfoItemRender::nameLb)
        .Field("desLb", &InfoItemRender::desLb);
}

void InfoItemRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AwardVO> award = m_pData.As<AwardVO>();
    if (!award) return;
    if (icon) icon->SetPicture(TResources::LoadSprite(award->Icon()));
    if (nameLb) nameLb->SetText(award->Text());
    Color background = RankColor.First();
    std::string line = " x " + LM::GetFormat(award->AwardInfo->param);
    Color lineColor = Color::White();
    switch (award->AwardInfo->type) {
    case AwardType::AWARD_KERNEL_MODEL: background = RankColor.GetOr(award->Quality() - 1, background); break;
    case AwardType::AWARD_DEBRIS:
    case AwardType::AWARD_HERO:
        // TODO(heroes): "com@buleprint_rare" + the piece's Rare, or "com@HeroRarity" + the rank of DrawCardService
        // getHeroVOByGiftHeroID(id), coloured with SourceConfig getRankColorByRank of that number
        break;
    default: break;
    }
    if (rareBg) rareBg->SetColor(background);
    if (desLb) {
        desLb->SetText(line);
        desLb->SetColor(lineColor);
    }
}

} // namespace zen
