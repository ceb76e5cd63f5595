/*
 * Draws one row whose content depends on the type of its data: a pair of numbers, an award, a hero
 * result or a ship loss. RefreshView tries these in turn and hands over to the matching Show
 * method. Resources, awards and lost ships share ShowPlain, while heroes set up the rank,
 * experience and capture parts themselves. A tap opens the item details for awards and resource
 * pairs only.
 */
#include "mail/views/MailResourceRender.h"

#include "base/Log.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "items/awards/AwardVO.h"
#include "items/awards/ShowItemDetailView.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

// Numbers 3 and 4 are mapped by name, and the others are cast directly. Only the name lookup uses
// this mapping; the icon path keeps the raw number, so resource 3 loads "icon/resource/3" and is
// named as Crystal.
ResourceEnum KindOf(int nResource) {
    switch (nResource) {
    case 3: return ResourceEnum::Crystal;
    case 4: return ResourceEnum::Alloy;
    default: return static_cast<ResourceEnum>(nResource);
    }
}

} // namespace

void MailResourceRender::Describe(Type<MailResourceRender>& type) {
    type.Field("m_IconImage", &MailResourceRender::m_IconImage)
        .Field("m_RankImage", &MailResourceRender::m_RankImage)
        .Field("m_ThirdImage", &MailResourceRender::m_ThirdImage)
        .Field("m_NameText", &MailResourceRender::m_NameText)
        .Field("m_NumText", &MailResourceRender::m_NumText)
        .Field("rankSpriteList", &MailResourceRender::rankSpriteList)
        .Field("m_CaptureMask", &MailResourceRender::m_CaptureMask)
        .Field("m_ExpText", &MailResourceRender::m_ExpText)
        .Field("m_CapturedText", &MailResourceRender::m_CapturedText);
}

void MailResourceRender::RefreshView() {
    // The count is checked before the two elements are read. A shorter list matches none of the
    // branches and draws nothing.
    if (const auto pair = m_pData.As<List<int>>(); pair && pair->Count() >= 2) {
        return ShowResource((*pair)[0], (*pair)[1]);
    }
    if (const auto award = m_pData.As<AwardInfo>()) return ShowAward(award);
    if (const auto hero = m_pData.As<HeroResult>()) return ShowHero(*hero);
    if (const auto lost = m_pData.As<DesArmyResult>()) return ShowLostShips(*lost);
}

// The rank, third image and capture marks are switched off here because these rows have no hero to
// fill them.
void MailResourceRender::ShowPlain(const std::string& strIcon, const std::string& strName, int64_t nAmount) {
    Show(m_RankImage, false);
    Show(m_ThirdImage, false);
    m_CaptureMask->SetActive(false);
    m_CapturedText->SetActive(false);
    TResources::LoadSprite(m_IconImage, strIcon);
    m_NameText->SetText(strName);
    m_NumText->SetText(LM::GetText("com@NumValue", LM::GetFormat(nAmount)));
}

void MailResourceRender::ShowResource(int nResource, int nAmount) {
    ShowPlain(fmt::format("icon/resource/{}", nResource), ResourceUtil::GetName(KindOf(nResource)), nAmount);
}

void MailResourceRender::ShowAward(const Ptr<AwardInfo>& pAwardInfo) {
    const AwardVO award(pAwardInfo);
    ShowPlain(award.Icon(), award.Text(), pAwardInfo->param);
}

void MailResourceRender::ShowHero(const HeroResult& pHeroResult) {
    // An id below 1 stands for no hero, so the row removes itself rather than stay blank.
    if (pHeroResult.hero_id < 1) return GetNode()->Destroy();
    const Ptr<HeroVO> hero = DrawCardService::GetInstance()->getOwnHeroVOByInstID(pHeroResult.hero_id);
    // The hero is looked up among the player's own. If it is not found, the error is logged and
    // the row's parts stay as they were.
    if (!hero || hero->instID < 1) {
        Log::Error("已招募列表里没有这个instID ： {}", pHeroResult.hero_id);
        return;
    }
    Show(m_ThirdImage, false);
    // Ranks count from 1 and the list from 0, so rank 3 takes rankSpriteList[2]. The index check
    // keeps a rank without a picture from reading outside the list.
    if (rankSpriteList.HasIndex(hero->rank() - 1)) {
        m_RankImage->GetNode()->SetActive(true);
        m_RankImage->SetPicture(rankSpriteList[hero->rank() - 1]);
    }
    TResources::LoadSprite(m_IconImage, hero->iconStr());
    m_NameText->SetText(hero->nameStr());
    m_NumText->SetText(LM::GetText("com@GetHeroEXP", LM::GetFormat(pHeroResult.hero_exp)));
    // The capture marks and the experience text exclude each other: a hero_capture of 1 shows the
    // mask and the captured text and hides the experience.
    const bool captured = pHeroResult.hero_capture == 1;
    m_CaptureMask->SetActive(captured);
    m_CapturedText->SetActive(captured);
    m_ExpText->SetActive(!captured);
}

// The result's type is used as the design's instance id. When no such design is found, the icon
// and name are empty but the number lost is still set.
void MailResourceRender::ShowLostShips(const DesArmyResult& pResult) {
    const Ptr<ShipDesignVO> design = ShipDesignService::GetInstance()->GetDesignVOByInstID(pResult.type);
    ShowPlain(design ? design->iconStr() : std::string(), design ? design->nameStr() : std::string(), pResult.des_num);
}

void MailResourceRender::OnClickRender(const Vec3& /*position*/) {
    if (const auto award = m_pData.As<AwardInfo>()) {
        ShowItemDetailView::Creat(New<AwardVO>(award));
        return;
    }
    // The award is built from the raw resource number and amount, with the same length check as in
    // RefreshView.
    if (const auto pair = m_pData.As<List<int>>(); pair && pair->Count() >= 2) {
        ShowItemDetailView::Creat(New<AwardVO>(AwardType::AWARD_RES, (*pair)[0], (*pair)[1]));
    }
}

} // namespace zen
