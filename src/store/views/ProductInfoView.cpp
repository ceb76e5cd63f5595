#include "store/views/ProductInfoView.h"

#include "core/LM.h"
#include "core/TExtensionMethods.h"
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

constexpr char kContent[] = "Panel/Panel/Panel/Scroll View/Viewport/Content/";
constexpr int kGiftModulus = 1000;
/// Between the alliance gift's row and the contents below it.
constexpr float kGiftRowGap = 8;

Ref<SimpleVList> ListAt(const Node& root, std::string_view name) {
    const Ref<Node> node = root.Find(std::string(kContent) + std::string(name));
    return node ? node->GetComponentInChildren<SimpleVList>(Search::All) : Ref<SimpleVList>();
}

void Tint(const Ref<Image>& image, const List<Color>& colors, int fromOne) {
    if (image && colors.HasIndex(fromOne - 1)) image->SetColor(colors[fromOne - 1]);
}

/// A list's section: the list's own node, or the section that holds it.
Ref<Node> SectionOf(const Ref<SimpleVList>& list) {
    if (!list) return {};
    Ref<Node> node = list->GetNode();
    while (node->Parent() && !node->Name().starts_with("Panel_")) node = node->Parent();
    return node;
}

} // namespace

void ProductInfoView::Describe(Type<ProductInfoView>& type) {
    type.Field("m_GiftColors", &ProductInfoView::m_GiftColors)
        .Handler("OnBuyBtnClick", &ProductInfoView::OnBuyBtnClick)
        .Handler("OnGiftBtnClick", &ProductInfoView::OnGiftBtnClick);
}

Ref<ProductInfoView> ProductInfoView::Create(const Ptr<ProductVO>& product, bool bShowBuyButton) {
    const auto view = Instantiate<ProductInfoView>(kTemplate);
    view->m_ProductVO = product;
    view->m_ShowBuyButton = bShowBuyButton;
    return view;
}

int ProductInfoView::GiftColorIndex(int giftID, int colors) { return std::clamp(giftID % kGiftModulus, 1, colors); }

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
    const Node& root = *GetNode();
    m_BGImage = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel/UIEffect");
    m_NameText = TExtensionMethods::FindTUI<TText>(GetNode(), "Panel/Panel/Panel_Title/Text");
    if (const Ref<Node> title = root.Find("Panel/Panel/Panel_Title"))
        m_ProductCountDown = title->GetComponent<ProductCountDown>();
    m_GiftPanel = root.Find("Panel/Panel/Panel_UnionGift");
    m_GiftIconImage = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel/Panel/Panel_UnionGift/Image_Icon");
    m_GiftBGImage = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel/Panel/Panel_UnionGift/Image_BG");
    m_GiftText = TExtensionMethods::FindTUI<TText>(GetNode(), "Panel/Panel/Panel_UnionGift/Text_Name");
    m_AwardSimpleVList = ListAt(root, "Panel_Award");
    m_HeroSimpleVList = ListAt(root, "Panel_Hero");
    m_SpecialSimpleVList = ListAt(root, "Panel_Special");
    m_FuncSimpleVList = ListAt(root, "Panel_Func");
    if (const Ref<Node> button = root.Find("Panel/Panel/Button")) m_Button = button->GetComponent<Button>();
    m_ButtonText = TExtensionMethods::FindTUI<TText>(GetNode(), "Panel/Panel/Button/Text");
    if (m_ProductCountDown) m_ProductCountDown->CallBack().Add({this, [this] { DestroyCanvas(); }});
    if (const auto store = PurchasingManager::Existing()) {
        store->Listen(PurchasingManager::ON_PURCHASE_SUCCESS, {this, &ProductInfoView::OnEvent});
        store->Listen(PurchasingManager::ON_PURCHASE_FAIL, {this, &ProductInfoView::OnEvent});
    }
}

void ProductInfoView::ShowList(const Ref<SimpleVList>& list, const List<Ptr<AwardVO>>& entries) {
    const Ref<Node> section = SectionOf(list);
    if (section) section->SetActive(!entries.Empty());
    if (list && !entries.Empty()) list->SetDataProvider(entries);
}

void ProductInfoView::OnStart() {
    BaseCanvas::OnStart();
    if (const Ptr<ProductVO>& pack = m_ProductVO) {
        if (const auto art = ProductResourceConfProxy::GetInstance()->GetDataVOByID(*pack); art && m_BGImage)
            TResources::LoadSprite(m_BGImage, art->InfoBackgroundIcon());
        if (m_NameText) m_NameText->SetText(pack->Name);
        if (m_ProductCountDown) m_ProductCountDown->SetProduct(pack);
        const Ptr<ItemVO> gift =
            pack->UnionGiftID != 0 ? ItemConfProxy::GetInstance()->FindDataVO(pack->UnionGiftID) : nullptr;
        if (m_GiftPanel) m_GiftPanel->SetActive(bool(gift));
        // Without an alliance gift the contents take the place of its row.
        if (const Ref<Node> contents = GetNode()->Find("Panel/Panel/Panel"); contents && m_GiftPanel && !gift) {
            const Vec2 raise{0, m_GiftPanel->Size().y + kGiftRowGap};
            contents->SetOffsets(contents->OffsetMin(), contents->OffsetMax() + raise);
        }
        if (gift) {
            if (m_GiftIconImage) TResources::LoadSprite(m_GiftIconImage, gift->Icon());
            if (m_GiftText) m_GiftText->SetText(gift->Name + " " + LM::GetText("com@NumValue", pack->UnionGiftCount));
            if (!m_GiftColors.Empty()) {
                const Color color = m_GiftColors[GiftColorIndex(pack->UnionGiftID, m_GiftColors.Count()) - 1];
                if (m_GiftText) m_GiftText->SetColor(color);
                if (m_GiftBGImage) m_GiftBGImage->SetColor(color);
            }
        }
        const Ptr<PackageVO> contents = pack->HasPackage() ? pack->GetPackageVO() : nullptr;
        const Contents split = contents ? Split(contents->AwardVOList) : Contents{};
        ShowList(m_AwardSimpleVList, split.awards);
        ShowList(m_HeroSimpleVList, split.heroes);
        ShowList(m_SpecialSimpleVList, split.specials);
        const Ref<Node> bonuses = SectionOf(m_FuncSimpleVList);
        if (bonuses) bonuses->SetActive(pack->HasFuncDesc());
        if (m_FuncSimpleVList && pack->HasFuncDesc()) m_FuncSimpleVList->SetDataProvider(pack->FuncDescVOList());
        const Ptr<PurchasingIDVO> price = pack->GetPurchasingIDVO();
        if (m_ButtonText && price) m_ButtonText->SetText(price->PriceString());
    }
    if (m_Button) m_Button->SetInteractable(m_ShowBuyButton);
    FitToContents();
}

void ProductInfoView::FitToContents() {
    const Ref<Node> window = GetNode()->Find("Panel/Panel");
    const Ref<Node> viewport = GetNode()->Find("Panel/Panel/Panel/Scroll View/Viewport");
    const Ref<Node> content = viewport ? viewport->Find("Content") : Ref<Node>();
    if (!window || !content) return;
    Layout::Flush();
    // A pack of a few awards would leave the lower half of a full window empty: the window gives up what its
    // sections do not fill, and the backdrop behind it follows.
    const float spare = viewport->Size().y - content->Size().y;
    if (spare <= 0) return;
    const Vec2 size{window->Size().x, window->Size().y - spare};
    for (const char* path : {"Panel/Panel", "Panel/UIEffect"})
        if (const Ref<Node> node = GetNode()->Find(path))
            if (const Ref<SizeCap> cap = node->GetComponent<SizeCap>()) cap->SetMax(size);
}

void ProductInfoView::OnBuyBtnClick() {
    if (!m_ProductVO || !m_Button) return;
    const Ref<DisableButton> lock = DisableButton::Show(m_Button);
    lock->time = DisableButton::kUntilClosed;
    PurchasingManager::GetInstance()->Purchase(m_ProductVO, {this, [lock] {
                                                                 if (lock) lock->forceClose();
                                                             }});
    FacebookManager::LogInitiatedCheckout(m_ProductVO->ID);
}

void ProductInfoView::OnGiftBtnClick() {
    if (!m_ProductVO || m_ProductVO->UnionGiftID == 0) return;
    AwardInfoView::Creat()->InitView(DropConfProxy::GetInstance()->GetDropVoListByType(m_ProductVO->UnionGiftID), true);
}

void ProductInfoView::OnEvent() { GetNode()->Destroy(); }

// A hero of the pack.

void ProductInfoHeroRender::Describe(Type<ProductInfoHeroRender>& type) {
    type.Field("m_HeroColors", &ProductInfoHeroRender::m_HeroColors)
        .Handler("OnSkillClick", &ProductInfoHeroRender::OnSkillClick);
}

void ProductInfoHeroRender::OnSetData() {
    ARender::OnSetData();
    const Node& root = *GetNode();
    m_HeroBGImage1 = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel_BG");
    m_HeroBGImage2 = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel_BG/Image");
    m_HeroIconImage = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel_BG/Image/Image");
    m_HeroNameText = TExtensionMethods::FindTUI<TText>(GetNode(), "Panel_BG/Panel_T/Text");
    if (const Ref<Node> skills = root.Find("Panel_BG/Panel_B"))
        m_SimpleVList = skills->GetComponentInChildren<SimpleVList>(Search::All);
    const auto award = data().As<AwardVO>();
    if (!award || award->AwardInfo->type != AwardType::AWARD_HERO) return Recycle();
    m_HeroVO = DrawCardService::GetInstance()->getHeroVOByGiftHeroID(award->AwardInfo->id);
    if (!m_HeroVO) return;
    const int rank = std::max(1, m_HeroVO->rank());
    Tint(m_HeroBGImage1, m_HeroColors, rank);
    Tint(m_HeroBGImage2, m_HeroColors, rank);
    if (m_HeroIconImage) TResources::LoadSprite(m_HeroIconImage, m_HeroVO->iconStr());
    if (m_HeroNameText) m_HeroNameText->SetText(m_HeroVO->nameStr());
    if (m_SimpleVList) m_SimpleVList->SetDataProvider(m_HeroVO->_skillVOList);
}

void ProductInfoHeroRender::OnSkillClick() {
    if (m_HeroVO) HeroSkillAlert::create()->InitView(m_HeroVO->_skillVOList);
}

void ProductInfoHeroSkillRender::Describe(Type<ProductInfoHeroSkillRender>&) {}

void ProductInfoHeroSkillRender::OnSetData() {
    ARender::OnSetData();
    if (!m_Image) m_Image = GetComponent<Image>();
    const auto skill = data().As<HeroSkillVO>();
    if (!skill) return Recycle();
    if (m_Image) TResources::LoadSprite(m_Image, skill->iconStr());
}

// An alliance special of the pack.

void ProductInfoSpecialRender::Describe(Type<ProductInfoSpecialRender>& type) {
    type.Field("m_RankColors", &ProductInfoSpecialRender::m_RankColors);
}

void ProductInfoSpecialRender::OnSetData() {
    ARender::OnSetData();
    m_BGImage1 = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel_BG");
    m_BGImage2 = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel_BG/Image");
    m_IconImage = TExtensionMethods::FindTUI<Image>(GetNode(), "Panel_BG/Image/Image");
    m_NameText = TExtensionMethods::FindTUI<TText>(GetNode(), "Panel_BG/Text_Name");
    m_DescText = TExtensionMethods::FindTUI<TText>(GetNode(), "Panel_BG/Text_Desc");
    m_AwardVO = data().As<AwardVO>();
    if (!m_AwardVO) return Recycle();
    Tint(m_BGImage1, m_RankColors, m_AwardVO->Quality());
    Tint(m_BGImage2, m_RankColors, m_AwardVO->Quality());
    if (m_IconImage) TResources::LoadSprite(m_IconImage, m_AwardVO->Icon());
    if (m_NameText) m_NameText->SetText(m_AwardVO->TextWithNum());
    if (m_DescText) m_DescText->SetText(m_AwardVO->Desc());
}

} // namespace zen
