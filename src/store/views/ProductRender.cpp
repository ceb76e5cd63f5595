/*
 * Fills a shop row from its pack and uses the buy button's text as price, countdown or notice that
 * a card is active. Render sets up the whole row: new data, a month card change and the end of
 * Countdown all lead to it. The card or limit record it finds is kept for Countdown to read.
 * Pressing the buy button puts a block on it, which ReleaseBuyButton lifts on the purchase
 * callback, the failure event or the next Render.
 */
#include "store/views/ProductRender.h"

#include "core/LM.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SizeFitter.h"
#include "items/bag/ItemSelectSession.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/social/FacebookManager.h"
#include "startup/ABLoader.h"
#include "store/model/MonthCardService.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/tables/PurchasingIDConfProxy.h"
#include "store/views/ProductCountDown.h"
#include "store/views/ProductInfoView.h"
#include "store/views/ProductText.h"
#include "ui/block/DisableButton.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

// Relies on the card types being consecutive values from kMonthCard to kPlatinumCard; CardOf
// counts on the same order.
bool IsCard(const ProductVO& product) {
    return product.Type >= ProductVO::kMonthCard && product.Type <= ProductVO::kPlatinumCard;
}

} // namespace

void ProductRender::Describe(Type<ProductRender>& type) {
    type.Field("m_ProductCountDown", &ProductRender::m_ProductCountDown)
        .Field("m_AspectRatioFitter", &ProductRender::m_AspectRatioFitter)
        .Field("m_BGImage", &ProductRender::m_BGImage)
        .Field("m_TitleText", &ProductRender::m_TitleText)
        .Field("m_BannerPanel", &ProductRender::m_BannerPanel)
        .Field("m_BannerText", &ProductRender::m_BannerText)
        .Field("m_Desc1Text", &ProductRender::m_Desc1Text)
        .Field("m_Desc2Text", &ProductRender::m_Desc2Text)
        .Field("m_Item1T_Text", &ProductRender::m_Item1T_Text)
        .Field("m_Item1B_Text", &ProductRender::m_Item1B_Text)
        .Field("m_Item2T_Text", &ProductRender::m_Item2T_Text)
        .Field("m_Item2B_Text", &ProductRender::m_Item2B_Text)
        .Field("m_Item3T_Text", &ProductRender::m_Item3T_Text)
        .Field("m_Item3B_Text", &ProductRender::m_Item3B_Text)
        .Field("m_BuyButton", &ProductRender::m_BuyButton)
        .Field("m_DiscountText", &ProductRender::m_DiscountText)
        .Field("m_PriceText", &ProductRender::m_PriceText)
        .Handler("OnDetailButtonClick", &ProductRender::OnDetailButtonClick)
        .Handler("OnBuyButtonClick", &ProductRender::OnBuyButtonClick);
}

// For example, the symbol $, a price of 4.99 and a discount of 500 give 4.99 * 500 * 0.01, shown
// as $24.95. The discount is thus the former price as a percentage of the present one, not the
// percentage taken off.
std::string ProductRender::FormerPrice(std::string_view symbol, double price, int discount) {
    const double former = price * discount * double(0.01f);
    const std::string fixed = FormatFixed(former, 2);
    // Only the whole part is grouped; the point and the decimals are appended as they are. The
    // split needs a point in the text, since substr would throw without one.
    const size_t point = fixed.find('.');
    const int64_t whole = std::stoll(fixed.substr(0, point));
    return fmt::format("{}{}{}", symbol, FormatGrouped(whole), fixed.substr(point));
}

Ptr<CardInfo> ProductRender::CardOf(const ProductVO& product) {
    if (!IsCard(product)) return nullptr;
    const Ptr<DBCardInfo>& cards = LoginService::GetInstance()->Home()->db_card_info;
    if (!cards) return nullptr;
    // The card records number their types from 1 in the order of the product types, so kMonthCard
    // becomes 1 and the product type after it 2.
    const int type = product.Type - ProductVO::kMonthCard + 1;
    return cards->card_list.FindBy(&CardInfo::type, type);
}

Ptr<LimitPay> ProductRender::LimitOf(const ProductVO& product) {
    const Ptr<DBPay>& pay = LoginService::GetInstance()->Home()->pay;
    if (!pay) return nullptr;
    const uint32_t now = LoginService::GetInstance()->ServerTimeUInt32();
    const Ptr<LimitPay> limit = pay->limit_pay_list.FindBy(&LimitPay::product_id, product.ID);
    // A limit still counts in the second of its clear_time, the same edge as in Countdown and in
    // ProductPanel::DropExpiredLimits.
    return limit && limit->clear_time >= now ? limit : nullptr;
}

void ProductRender::OnCreate() {
    ARender::OnCreate();
    MonthCardService::GetInstance()->Listen(MonthCardService::ON_MONTH_CARD_CHANGE, {this, [this] { Render(); }});
    if (const auto store = PurchasingManager::Existing())
        store->Listen(PurchasingManager::ON_PURCHASE_FAIL, {this, [this] { ReleaseBuyButton(); }});
}

void ProductRender::OnEnable() {
    ARender::OnEnable();
    // OnDisable removes this same handler, which keeps the two in balance as the row is switched
    // on and off.
    m_ProductCountDown->CallBack().Add({this, &ProductRender::OnCountDown});
}

void ProductRender::OnDisable() {
    m_ProductCountDown->CallBack().Remove({this, &ProductRender::OnCountDown});
    ARender::OnDisable();
}

// The row does not reload anything itself; it leaves that to a node above it that handles
// LoadProduct.
void ProductRender::OnCountDown() { GetNode()->SendMessageUpwards("LoadProduct", true); }

// Several paths lead here, so a row without a block returns at once, and the reference is dropped
// after closing so that the same block is not closed twice.
void ProductRender::ReleaseBuyButton() {
    if (!m_DisableButton) return;
    m_DisableButton->forceClose();
    m_DisableButton = {};
}

void ProductRender::OnSetData() {
    ARender::OnSetData();
    Render();
}

void ProductRender::SetPriceCentred(bool centred) {
    m_PriceText->SetAlign(centred ? TextAlign::Center : TextAlign::Top);
}

bool ProductRender::BuyButtonPressable() const { return m_BuyButton->Interactable(); }

void ProductRender::Render() {
    // The old state is cleared before the check for a pack, so a row that is given none does not
    // go on counting down for the last one.
    ReleaseBuyButton();
    m_CardInfo = nullptr;
    m_LimitPay = nullptr;
    m_Routine.Stop();
    const auto pack = data().As<ProductVO>();
    if (!pack) return;
    m_ProductVO = pack;
    ProductText::Show(m_TitleText, pack->Title, pack->TitleColor);
    const bool banner = !pack->Banner.empty() && FirebaseRemoteConfigManager::GetABPackDiscountText() != 0;
    // The panel is switched on before its text is styled, because ProductText ignores a style
    // while it is inactive.
    m_BannerPanel->SetActive(banner);
    if (banner) ProductText::Show(m_BannerText, pack->Banner, pack->Desc3Color);
    ProductText::Show(m_Desc1Text, pack->Desc1, pack->Desc1Color);
    ProductText::Show(m_Desc2Text, pack->Desc2, pack->Desc2Color);
    ProductText::Show(m_Item1T_Text, pack->ItemDesc1, pack->ItemDesc1Color);
    ProductText::Show(m_Item2T_Text, pack->ItemDesc2, pack->ItemDesc2Color);
    ProductText::Show(m_Item3T_Text, pack->ItemDesc3, pack->ItemDesc3Color);
    // The lower lines are hidden when empty, whereas the upper ones are just set to empty text.
    // Showing comes before styling here for the same reason as with the banner.
    const auto lower = [](const Ref<TText>& text, const std::string& content, int style) {
        Show(text, !content.empty());
        if (!content.empty()) ProductText::Show(text, content, style);
    };
    lower(m_Item1B_Text, pack->ItemDesc4, pack->ItemDesc4Color);
    lower(m_Item2B_Text, pack->ItemDesc5, pack->ItemDesc5Color);
    lower(m_Item3B_Text, pack->ItemDesc6, pack->ItemDesc6Color);
    if (const auto art = ProductResourceConfProxy::GetInstance()->GetDataVOByID(*pack)) {
        const Ref<ProductRender> self = this;
        ABLoader::loadAssetAsync<Picture>(art->ResID, "icon/shop/" + art->DirectoryName,
                                          {this, [self](const Ptr<Picture>& picture) {
                                               // The picture arrives later, so both a failed load
                                               // and a row that has gone in the meantime are ruled
                                               // out before the members are touched.
                                               if (!picture || !self) return;
                                               self->m_BGImage->SetPicture(picture);
                                               self->m_AspectRatioFitter->SetRatio(
                                                   Divide(picture->Size().x, picture->Size().y, 1.0f));
                                           }});
    }
    m_ProductCountDown->SetProduct(pack);

    const uint32_t now = LoginService::GetInstance()->ServerTimeUInt32();
    if (IsCard(*pack)) {
        m_CardInfo = CardOf(*pack);
        // A running card does not return early: the code goes on to the price part below, so the
        // button stays pressable and the card can be bought again while its time runs.
        if (m_CardInfo && now < m_CardInfo->end_time) {
            m_Routine = StartTask(Countdown());
        } else if (m_CardInfo && pack->Type == ProductVO::kLifetimeCard && m_CardInfo->end_time == 0) {
            // For a lifetime card an end_time of 0 stands for no end, so the button is switched
            // off and says that the card is active. For the other card types 0 is simply a time in
            // the past, and the price is shown.
            m_BuyButton->SetInteractable(false);
            Show(m_DiscountText, false);
            SetPriceCentred(true);
            m_PriceText->SetText(LM::GetText("com@isActive"));
            return;
        }
    } else if (pack->RecycleTime != 0 || pack->RecycleCount != 0) {
        // With a RecycleCount of 2, a record with num 2 switches the button off and counts down to
        // the reset, while num 1 still shows the price. A RecycleCount of 0 sets no cap.
        m_LimitPay = LimitOf(*pack);
        if (m_LimitPay && pack->RecycleCount != 0 && m_LimitPay->num >= pack->RecycleCount) {
            m_BuyButton->SetInteractable(false);
            Show(m_DiscountText, false);
            SetPriceCentred(true);
            m_Routine = StartTask(Countdown());
            return;
        }
    }
    m_BuyButton->SetInteractable(true);
    // The price record may be null. The former price is then left out whatever the discount, and
    // the button's text gets an empty price.
    const Ptr<PurchasingIDVO> price = pack->GetPurchasingIDVO();
    if (pack->Discount != 0 && price) {
        Show(m_DiscountText, true);
        m_DiscountText->SetText(FormerPrice(price->CurrencySymbol(), price->Price(), pack->Discount));
        SetPriceCentred(false);
    } else {
        Show(m_DiscountText, false);
        SetPriceCentred(true);
    }
    m_PriceText->SetText(LM::GetText("com@BuyWithParam", price ? price->PriceString() : ""));
}

// Render sets a card or a limit, not both, and with neither the task ends. Each pass reads the
// server time afresh, so late ticks do not add up. Render stops this very task, which is why it is
// called later and not from inside the loop.
Task ProductRender::Countdown() {
    while (true) {
        const int64_t now = LoginService::GetInstance()->ServerTimeUInt32();
        if (m_CardInfo) {
            // A card is over at end_time itself, but a limit lasts through clear_time: with both
            // at 100 and the time at 100, the card ends and the limit shows zero left. Render and
            // LimitOf use the same edges; if they differed, Render could start a countdown that
            // ends at once, over and over.
            if (now >= m_CardInfo->end_time) break;
            m_PriceText->SetText(
                LM::GetText("com@LeftTimeValue", TimeUtil::GetTimeString(int64_t(m_CardInfo->end_time) - now)));
        } else if (m_LimitPay) {
            if (m_LimitPay->clear_time < now) break;
            m_PriceText->SetText(
                LM::GetText("com@ResetTimeValue", TimeUtil::GetTimeString(int64_t(m_LimitPay->clear_time) - now)));
        } else {
            co_return;
        }
        co_await Wait::Seconds(1);
    }
    // The card or the cycle has run out while the row was shown.
    CallLater(0, [this] { Render(); });
}

void ProductRender::OnDetailButtonClick() {
    if (!m_ProductVO) return;
    if (const auto selection = ItemSelectSession::Existing()) selection->SelectProduct(m_ProductVO, m_ProductVO->ID);
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_pack_details", m_ProductVO->ID);
    // The details view is told whether the button could be pressed at the moment of opening.
    ProductInfoView::Create(m_ProductVO, BuyButtonPressable());
}

void ProductRender::OnBuyButtonClick() {
    if (!m_ProductVO || !m_BuyButton) return;
    // The block and its duration are set before the purchase starts, so a callback that comes
    // straight away finds a block to close.
    m_DisableButton = DisableButton::Show(m_BuyButton);
    m_DisableButton->time = DisableButton::kUntilClosed;
    PurchasingManager::GetInstance()->Purchase(m_ProductVO, {this, &ProductRender::ReleaseBuyButton});
    FacebookManager::LogInitiatedCheckout(m_ProductVO->ID);
}

} // namespace zen
