#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class Button;
class HeroVO;
class Image;
class ProductCountDown;
class SizeCap;
class SimpleVList;
class TEvent;
class TText;
struct ProductVO;

/// The details of one pack: its art, name and countdown, the alliance gift that comes with it, its contents as
/// awards, heroes and alliance specials, its bonuses, and the buy button with the store's price. It closes when the
/// purchase ends, well or not, and when the sale window runs out.
class ProductInfoView : public BaseCanvas {
public:
    static void Describe(Type<ProductInfoView>& type);

    static constexpr char kTemplate[] = "ui/product/ProductInfoView";

    static Ref<ProductInfoView> Create(const Ptr<ProductVO>& product, bool bShowBuyButton);
    /// The entry of a colour table, counted from 1, for the gift's id modulo 1000 kept within the table.
    static int GiftColorIndex(int giftID, int colors);

    struct Contents {
        List<Ptr<AwardVO>> awards;
        List<Ptr<AwardVO>> heroes;
        List<Ptr<AwardVO>> specials;
    };
    static Contents Split(const List<Ptr<AwardVO>>& awards);

    void OnBuyBtnClick();
    void OnGiftBtnClick();
    void OnEvent();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowList(const Ref<SimpleVList>& list, const List<Ptr<AwardVO>>& entries);
    /// Makes the window as tall as its sections need, up to its full height.
    void FitToContents();

    Ref<Image> m_BGImage;
    Ref<TText> m_NameText;
    Ref<ProductCountDown> m_ProductCountDown;
    Ref<Node> m_GiftPanel;
    Ref<Image> m_GiftIconImage;
    Ref<Image> m_GiftBGImage;
    Ref<TText> m_GiftText;
    List<Color> m_GiftColors;
    Ref<SimpleVList> m_AwardSimpleVList;
    Ref<SimpleVList> m_HeroSimpleVList;
    Ref<SimpleVList> m_SpecialSimpleVList;
    Ref<SimpleVList> m_FuncSimpleVList;
    Ref<Button> m_Button;
    Ref<TText> m_ButtonText;
    Ref<Node> m_Window;
    /// The contents' area, which moves up into the gift's row when the pack has no gift.
    Ref<Node> m_Contents;
    Ref<Node> m_Viewport;
    Ref<Node> m_Content;
    /// The window's and its backdrop's, which shrink to what the contents fill.
    List<Ref<SizeCap>> m_SizeCaps;
    Ptr<ProductVO> m_ProductVO;
    bool m_ShowBuyButton = false;
};

/// A hero that a pack holds: portrait and name on its rank's colour, and its skills.
class ProductInfoHeroRender : public ARender {
public:
    static void Describe(Type<ProductInfoHeroRender>& type);

    void OnSetData() override;
    void OnSkillClick();

private:
    Ref<Image> m_HeroBGImage1;
    Ref<Image> m_HeroBGImage2;
    Ref<Image> m_HeroIconImage;
    Ref<TText> m_HeroNameText;
    Ref<SimpleVList> m_SimpleVList;
    List<Color> m_HeroColors;
    Ptr<HeroVO> m_HeroVO;
};

/// One skill of a hero row.
class ProductInfoHeroSkillRender : public ARender {
public:
    static void Describe(Type<ProductInfoHeroSkillRender>& type);

    void OnSetData() override;

private:
    Ref<Image> m_Image;
};

/// An alliance ship or item that a pack holds, on its quality's colour.
class ProductInfoSpecialRender : public ARender {
public:
    static void Describe(Type<ProductInfoSpecialRender>& type);

    void OnSetData() override;

private:
    Ref<Image> m_BGImage1;
    Ref<Image> m_BGImage2;
    Ref<Image> m_IconImage;
    Ref<TText> m_NameText;
    Ref<TText> m_DescText;
    List<Color> m_RankColors;
    Ptr<AwardVO> m_AwardVO;
};

} // namespace zen
