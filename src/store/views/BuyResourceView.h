#pragma once

#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class DisableButton;
class Image;
struct ItemChoice;
class TText;
class UIEffect;
struct ProductVO;

/// The premium-currency shop: the packs of premium currency on sale and, in its resource mode, the resource items
/// that are sold or held, with the featured gift pack's banner on top in the premium-currency mode.
class BuyResourceView : public BaseCanvas {
public:
    static void Describe(Type<BuyResourceView>& type);

    static constexpr char kTemplate[] = "ui/item/BuyResourceView";

    static Ref<BuyResourceView> Create();
    /// `cashOnly` lists the packs alone, under the banner.
    void SetPreView(const Ref<Node>& preView, bool cashOnly, bool isBack);
    using BaseCanvas::SetPreView;

    /// What the list holds: the premium-currency packs when the store is ready, then, in the resource mode, the
    /// resource items that are sold or held.
    static List<Value> Entries(bool cashOnly);

    void RefreshList();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPurchased();
    void OnSelectChange(const ItemChoice& choice);

    Ref<TText> m_DescText;
    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_GoProductPanel;
    Ref<TText> m_TitleText;
    bool m_CashOnly = false;
    bool m_OwnsSelection = false;
};

/// The shop's list: items in the first row template, packs in the second. Rows are not reused.
class BuyResourceVList : public SimpleVList {
public:
    static void Describe(Type<BuyResourceVList>& type);

    List<Ptr<Template>> RenderPrefabs;

protected:
    Ptr<Template> getRenderPrefab(const Value& data) override;
};

/// One pack of premium currency: its icon, name, description, alliance gift and price on the buy button.
class ItemCashRender : public ARender {
public:
    static void Describe(Type<ItemCashRender>& type);

    void OnSetData() override;
    void OnRenderClick();
    void OnBtnClick();

private:
    void OnCreate() override;
    void Refresh();
    void ReleaseBuyButton();
    void OnSelectChange(const ItemChoice& choice);

    Ref<DisableButton> m_pDisableButton;
    Ref<Image> m_IconImage;
    Ref<Node> m_DoubleTag;
    Ref<TText> m_NameText;
    Ref<TText> m_DescText;
    Ref<TText> m_PriceText;
    Ref<Node> m_GiftPanel;
    Ref<Image> m_GiftIcon;
    Ref<TText> m_GiftCount;
    Ref<Button> m_SelectButton;
    Ref<UIEffect> m_Effect;
    Ref<Node> m_BuyButton;
};

/// The banner row of the shop: the featured gift pack, which it opens.
class ResourceProductPanel : public Component {
public:
    static void Describe(Type<ResourceProductPanel>& type);

    static constexpr float kRefreshDelay = 0.15f;

    void RefreshView();
    void OnClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void RefreshLater();

    Ref<TText> m_Text;
    Ptr<ProductVO> m_ProductVO;
};

/// The premium-currency button: the player's amount, and the way to the shop.
class ChargeBtn : public Component {
public:
    static void Describe(Type<ChargeBtn>&) {}

    void OnButtonClick();

private:
    void OnStart() override;
    void ShowCash();

    Ref<TText> m_Text;
};

} // namespace zen
