/*
 * Fills a reward row from its AwardVO. Icon and name come straight from the reward, while the
 * background and the second line start from defaults that the switch replaces for some kinds.
 */
#include "items/awards/InfoItemRender.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/tables/PieceProxy.h"
#include "items/awards/AwardVO.h"
#include "ui/SourceConfig.h"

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
    // Each widget is checked on its own, so a row that lacks one still fills the others.
    if (icon) icon->SetPicture(TResources::LoadSprite(award->Icon()));
    if (nameLb) nameLb->SetText(award->Text());
    Color background = RankColor.First();
    std::string line = " x " + LM::GetFormat(award->AwardInfo->param);
    Color lineColor = Color::White();
    switch (award->AwardInfo->type) {
    // Quality counts from 1 and the list from 0, so quality 3 takes index 2.
    case AwardType::AWARD_KERNEL_MODEL: background = RankColor.GetOr(award->Quality() - 1, background); break;
    case AwardType::AWARD_DEBRIS:
        // A piece without a table row keeps the white count line. Otherwise Rare picks both text
        // and colour: 3 reads com@buleprint_rare3.
        if (const Ptr<PieceVO> piece = PieceProxy::GetInstance()->FindDataVO(award->AwardInfo->id)) {
            line = LM::GetText(fmt::format("com@buleprint_rare{}", piece->Rare));
            lineColor = SourceConfig::getRankColorByRank(piece->Rare);
        }
        break;
    case AwardType::AWARD_HERO: {
        const int rank = DrawCardService::GetInstance()->getHeroVOByGiftHeroID(award->AwardInfo->id)->rank();
        line = LM::GetText(fmt::format("com@HeroRarity{}", rank));
        lineColor = SourceConfig::getRankColorByRank(rank);
        break;
    }
    default: break;
    }
    if (rareBg) rareBg->SetColor(background);
    if (desLb) {
        desLb->SetText(line);
        desLb->SetColor(lineColor);
    }
}

} // namespace zen
