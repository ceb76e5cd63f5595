/*
 * Fills a pack's detail window and the rows of its lists. Create stores the pack, and OnStart then
 * shows its texts, gift, contents and price, with Split sorting the contents into the lists that
 * ShowList fills or hides. FitToContents comes last, because it measures the filled sections. The
 * buy button starts a purchase through PurchasingManager, whose success and failure events both
 * close the view. The row classes below take one entry each and recycle themselves when it is not
 * of the type they expect.
 */
#include "store/views/ProductInfoView.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SizeFitter.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "heroes/tables/HeroRows.h"
#include "heroes/views/HeroSkillAlert.h"
#include "items/awards/AwardInfoView.h"
#include "items/awards/AwardVO.h"
#include "items/awards/DropConfProxy.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "platform/social/FacebookManager.h"
#include "rules/tables/FuncDescVO.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/tables/PurchasingIDConfProxy.h"
#include "store/views/ProductCountDown.h"
#include "ui/block/DisableButton.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr int kGiftModulus = 1000;
/// Between the alliance gift's row and the contents below it.
constexpr float kGiftRowGap = 8;

// The tables are counted from 1, so value 1 takes entry 0. A value outside the table, such as 0,
// leaves the image's colour as it is.
void Tint(const Ref<Image>& image, const List<Color>& colors, int fromOne) {
    if (colors.HasIndex(fromOne - 1)) image->SetColor(colors[fromOne - 1]);
}

/// A list's section: the list's own node, or the section that holds it.
Ref<Node> SectionOf(const Ref<SimpleVList>& list) {
    // The climb starts at the list itself and ends at the first node whose name begins with
    // "Panel_". Without such a node it ends at the topmost one, and hiding that would hide
    // everything, so each list in the template needs a section named this way.
    Ref<Node> node = list->GetNode();
    while (node->Parent() && !node->Name().starts_with("Panel_")) node = node->Parent();
    return node;
}

} // namespace

void ProductInfoView::Describe(Type<ProductInfoView>& type) {
    type.Field("m_GiftColors", &ProductInfoView::m_GiftColors)
        .Field("m_BGImage", &ProductInfoView::m_BGImage)
        .Field("m_NameText", &ProductInfoView::m_NameText)
        .Field("m_ProductCountDown", &ProductInfoView::m_ProductCountDown)
        .Field("m_GiftPanel", &ProductInfoView::m_GiftPanel)
        .Field("m_GiftIconImage", &ProductInfoView::m_GiftIconImage)
        .Field("m_GiftBGImage", &ProductInfoView::m_GiftBGImage)
        .Field("m_GiftText", &ProductInfoView::m_GiftText)
        .Field("m_AwardSimpleVList", &ProductInfoView::m_AwardSimpleVList)
        .Field("m_HeroSimpleVList", &ProductInfoView::m_HeroSimpleVList)
        .Field("m_SpecialSimpleVList", &ProductInfoView::m_SpecialSimpleVList)
        .Field("m_FuncSimpleVList", &ProductInfoView::m_FuncSimpleVList)
        .Field("m_Button", &ProductInfoView::m_Button)
        .Field("m_ButtonText", &ProductInfoView::m_ButtonText)
        .Field("m_Window", &ProductInfoView::m_Window)
        .Field("m_Contents", &ProductInfoView::m_Contents)
        .Field("m_Viewport", &ProductInfoView::m_Viewport)
        .Field("m_Content", &ProductInfoView::m_Content)
        .Field("m_SizeCaps", &ProductInfoView::m_SizeCaps)
        .Handler("OnBuyBtnClick", &ProductInfoView::OnBuyBtnClick)
        .Handler("OnGiftBtnClick", &ProductInfoView::OnGiftBtnClick);
}

Ref<ProductInfoView> ProductInfoView::Create(const Ptr<ProductVO>& product, bool bShowBuyButton) {
    const auto view = Instantiate<ProductInfoView>(kTemplate);
    // The pack is stored only after the template is instantiated, so work that needs it belongs in
    // OnStart, not in OnCreate.
    view->m_ProductVO = product;
    view->m_ShowBuyButton = bShowBuyButton;
    return view;
}

// With 5 colours, id 12003 gives 3, 12000 gives 0 and is raised to 1, and 12009 gives 9 and is
// lowered to 5. The table must hold at least one colour, since std::clamp needs a lower bound no
// greater than the upper; OnStart checks for that first.
int ProductInfoView::GiftColorIndex(int giftID, int colors) { return std::clamp(giftID % kGiftModulus, 1, colors); }

// Each award lands in exactly one list and keeps its order there. A type with no section of its
// own falls into the plain awards, so a new type still shows up.
ProductInfoView::Contents ProductInfoView::Split(const List<Ptr<AwardVO>>& awards) {
    Contents contents;
    for (const Ptr<AwardVO>& award : awards) {
        const AwardType type = award->AwardInfo->type;
        if (type == AwardType::AWARD_HERO) {
            contents.heroes.Add(award);
        } else if (type == AwardType::AWARD_UNION_SHIP || type == AwardType::AWARD_UNION_ITEM) {
            contents.specials.Add(award);
        } else {
            contents.awards.Add(award);
        }
    }
    return contents;
}

void ProductInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    m_ProductCountDown->CallBack().Add({this, [this] { DestroyCanvas(); }});
    if (const auto store = PurchasingManager::Existing()) {
        store->Listen(PurchasingManager::ON_PURCHASE_SUCCESS, {this, &ProductInfoView::OnEvent});
        store->Listen(PurchasingManager::ON_PURCHASE_FAIL, {this, &ProductInfoView::OnEvent});
    }
}

void ProductInfoView::ShowList(const Ref<SimpleVList>& list, const List<Ptr<AwardVO>>& entries) {
    // An empty list is hidden together with its whole section, so no heading stands over nothing,
    // and the list is then given no data.
    SectionOf(list)->SetActive(!entries.Empty());
    if (!entries.Empty()) list->SetDataProvider(entries);
}

void ProductInfoView::OnStart() {
    BaseCanvas::OnStart();
    if (const Ptr<ProductVO>& pack = m_ProductVO) {
        if (const auto art = ProductResourceConfProxy::GetInstance()->GetDataVOByID(*pack))
            TResources::LoadSprite(m_BGImage, art->InfoBackgroundIcon());
        m_NameText->SetText(pack->Name);
        m_ProductCountDown->SetProduct(pack);
        // An id of 0 means no gift. An id the item table does not know ends the same way, with the
        // row hidden.
        const Ptr<ItemVO> gift =
            pack->UnionGiftID != 0 ? ItemConfProxy::GetInstance()->FindDataVO(pack->UnionGiftID) : nullptr;
        m_GiftPanel->SetActive(bool(gift));
        // Without an alliance gift the contents take the place of its row.
        if (!gift) {
            // Only the top edge moves, so the area grows instead of shifting: a gift row 92 high
            // raises it by 92 + 8 = 100.
            const Vec2 raise{0, m_GiftPanel->Size().y + kGiftRowGap};
            m_Contents->SetOffsets(m_Contents->OffsetMin(), m_Contents->OffsetMax() + raise);
        }
        if (gift) {
            TResources::LoadSprite(m_GiftIconImage, gift->Icon());
            m_GiftText->SetText(gift->Name + " " + LM::GetText("com@NumValue", pack->UnionGiftCount));
            if (!m_GiftColors.Empty()) {
                // GiftColorIndex counts from 1, hence the step back to a list index.
                const Color color = m_GiftColors[GiftColorIndex(pack->UnionGiftID, m_GiftColors.Count()) - 1];
                m_GiftText->SetColor(color);
                m_GiftBGImage->SetColor(color);
            }
        }
        const Ptr<PackageVO> contents = pack->HasPackage() ? pack->GetPackageVO() : nullptr;
        // A pack without a package gives three empty lists, which hides all three sections below.
        const Contents split = contents ? Split(contents->AwardVOList) : Contents{};
        ShowList(m_AwardSimpleVList, split.awards);
        ShowList(m_HeroSimpleVList, split.heroes);
        ShowList(m_SpecialSimpleVList, split.specials);
        SectionOf(m_FuncSimpleVList)->SetActive(pack->HasFuncDesc());
        if (pack->HasFuncDesc()) m_FuncSimpleVList->SetDataProvider(pack->FuncDescVOList());
        // Without a store entry the button keeps the text it already has.
        if (const Ptr<PurchasingIDVO> price = pack->GetPurchasingIDVO()) m_ButtonText->SetText(price->PriceString());
    }
    // When buying is not offered, the button stays visible with its price but does not react.
    m_Button->SetInteractable(m_ShowBuyButton);
    FitToContents();
}

void ProductInfoView::FitToContents() {
    // The lists have only just been filled, so the pending layout must be applied before the sizes
    // are read; otherwise they would describe the window before its contents arrived.
    Layout::Flush();
    // A pack of a few awards would leave the lower half of a full window empty: the window gives up what its
    // sections do not fill, and the backdrop behind it follows.
    const float spare = m_Viewport->Size().y - m_Content->Size().y;
    // Contents as tall as the viewport or taller leave nothing to give up, and the window keeps
    // its full height.
    if (spare <= 0) return;
    // With a viewport of 900 and contents of 600, 300 is spare, and a window 1200 high is capped
    // at 900. The width does not change.
    const Vec2 size{m_Window->Size().x, m_Window->Size().y - spare};
    for (const Ref<SizeCap>& cap : m_SizeCaps) cap->SetMax(size);
}

void ProductInfoView::OnBuyBtnClick() {
    if (!m_ProductVO) return;
    const Ref<DisableButton> lock = DisableButton::Show(m_Button);
    // A store purchase has no known length, so the lock does not run out by itself; the purchase's
    // callback releases it.
    lock->time = DisableButton::kUntilClosed;
    PurchasingManager::GetInstance()->Purchase(m_ProductVO, {this, [lock] {
                                                                 // The purchase events may already have destroyed
                                                                 // this view and the lock with it, so the reference
                                                                 // is tested before use.
                                                                 if (lock) lock->forceClose();
                                                             }});
    FacebookManager::LogInitiatedCheckout(m_ProductVO->ID);
}

void ProductInfoView::OnGiftBtnClick() {
    if (!m_ProductVO || m_ProductVO->UnionGiftID == 0) return;
    // The gift's item id also serves as the drop type under which its possible contents are looked
    // up.
    AwardInfoView::Creat()->InitView(DropConfProxy::GetInstance()->GetDropVoListByType(m_ProductVO->UnionGiftID), true);
}

// It is not told which pack or outcome the event was for, so the end of any purchase closes the
// view.
void ProductInfoView::OnEvent() { GetNode()->Destroy(); }

// A hero of the pack.

void ProductInfoHeroRender::Describe(Type<ProductInfoHeroRender>& type) {
    type.Field("m_HeroColors", &ProductInfoHeroRender::m_HeroColors)
        .Field("m_HeroBGImage1", &ProductInfoHeroRender::m_HeroBGImage1)
        .Field("m_HeroBGImage2", &ProductInfoHeroRender::m_HeroBGImage2)
        .Field("m_HeroIconImage", &ProductInfoHeroRender::m_HeroIconImage)
        .Field("m_HeroNameText", &ProductInfoHeroRender::m_HeroNameText)
        .Field("m_SimpleVList", &ProductInfoHeroRender::m_SimpleVList)
        .Handler("OnSkillClick", &ProductInfoHeroRender::OnSkillClick);
}

void ProductInfoHeroRender::OnSetData() {
    ARender::OnSetData();
    const auto award = data().As<AwardVO>();
    // This row can only draw heroes, so any other kind of award gives the row back instead of
    // looking up a hero by an unrelated id.
    if (!award || award->AwardInfo->type != AwardType::AWARD_HERO) return Recycle();
    m_HeroVO = DrawCardService::GetInstance()->getHeroVOByGiftHeroID(award->AwardInfo->id);
    if (!m_HeroVO) return;
    // A rank below 1 takes the first colour. One above the table's size is not lowered, and Tint
    // then changes nothing.
    const int rank = std::max(1, m_HeroVO->rank());
    Tint(m_HeroBGImage1, m_HeroColors, rank);
    Tint(m_HeroBGImage2, m_HeroColors, rank);
    TResources::LoadSprite(m_HeroIconImage, m_HeroVO->iconStr());
    m_HeroNameText->SetText(m_HeroVO->nameStr());
    // The skills go to a list nested inside the row, and the same list of skills is what a tap
    // opens in the alert.
    m_SimpleVList->SetDataProvider(m_HeroVO->_skillVOList);
}

void ProductInfoHeroRender::OnSkillClick() {
    // The hero may not have been found for this row's award, in which case a tap does nothing.
    if (m_HeroVO) HeroSkillAlert::create()->InitView(m_HeroVO->_skillVOList);
}

void ProductInfoHeroSkillRender::Describe(Type<ProductInfoHeroSkillRender>& type) {
    type.Field("m_Image", &ProductInfoHeroSkillRender::m_Image);
}

void ProductInfoHeroSkillRender::OnSetData() {
    ARender::OnSetData();
    const auto skill = data().As<HeroSkillVO>();
    if (!skill) return Recycle();
    TResources::LoadSprite(m_Image, skill->iconStr());
}

// An alliance special of the pack.

void ProductInfoSpecialRender::Describe(Type<ProductInfoSpecialRender>& type) {
    type.Field("m_RankColors", &ProductInfoSpecialRender::m_RankColors)
        .Field("m_BGImage1", &ProductInfoSpecialRender::m_BGImage1)
        .Field("m_BGImage2", &ProductInfoSpecialRender::m_BGImage2)
        .Field("m_IconImage", &ProductInfoSpecialRender::m_IconImage)
        .Field("m_NameText", &ProductInfoSpecialRender::m_NameText)
        .Field("m_DescText", &ProductInfoSpecialRender::m_DescText);
}

void ProductInfoSpecialRender::OnSetData() {
    ARender::OnSetData();
    m_AwardVO = data().As<AwardVO>();
    if (!m_AwardVO) return Recycle();
    // Quality is counted from 1 like a hero's rank but is not raised to 1, so a quality of 0 keeps
    // the template's colours.
    Tint(m_BGImage1, m_RankColors, m_AwardVO->Quality());
    Tint(m_BGImage2, m_RankColors, m_AwardVO->Quality());
    TResources::LoadSprite(m_IconImage, m_AwardVO->Icon());
    m_NameText->SetText(m_AwardVO->TextWithNum());
    m_DescText->SetText(m_AwardVO->Desc());
}

} // namespace zen
