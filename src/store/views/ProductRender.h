#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"

namespace zen {

class AspectFitter;
class Button;
class DisableButton;
class Image;
class ProductCountDown;
class TText;
struct CardInfo;
struct LimitPay;
struct ProductVO;

/// One row of the gift pack shop: the pack's art, title, banner, lines and info blocks, its former price and the
/// price on its buy button. A running card or a used-up purchase limit counts down on the button instead.
class ProductRender : public ARender {
public:
    static void Describe(Type<ProductRender>& type);

    /// The former price: the symbol, then the price times the discount in percent, with two decimals.
    static std::string FormerPrice(std::string_view symbol, double price, int discount);
    /// The player's first record of the card that a card pack sells; none for other packs.
    static Ptr<CardInfo> CardOf(const ProductVO& product);
    /// The player's purchase limit of the pack, unless its cycle has ended.
    static Ptr<LimitPay> LimitOf(const ProductVO& product);

    void OnSetData() override;
    void OnDetailButtonClick();
    void OnBuyButtonClick();
    bool BuyButtonPressable() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Render();
    void OnCountDown();
    void ReleaseBuyButton();
    void SetPriceCentred(bool centred);
    Task Countdown();

    Ref<AspectFitter> m_AspectRatioFitter;
    Ref<Image> m_BGImage;
    Ref<TText> m_TitleText;
    Ref<Node> m_BannerPanel;
    Ref<TText> m_BannerText;
    Ref<TText> m_Desc1Text;
    Ref<TText> m_Desc2Text;
    Ref<TText> m_Item1T_Text, m_Item1B_Text, m_Item2T_Text, m_Item2B_Text, m_Item3T_Text, m_Item3B_Text;
    Ref<Button> m_BuyButton;
    Ref<TText> m_DiscountText;
    Ref<TText> m_PriceText;
    Ref<ProductCountDown> m_ProductCountDown;
    Ptr<ProductVO> m_ProductVO;
    Ptr<CardInfo> m_CardInfo;
    Ptr<LimitPay> m_LimitPay;
    Ref<DisableButton> m_DisableButton;
    TaskHandle m_Routine;
};

} // namespace zen
