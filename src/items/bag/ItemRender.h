#pragma once

#include "core/Callback.h"
#include "items/bag/ItemPrice.h"
#include "ui/list/ARender.h"

namespace zen {

class Button;
class Image;
class ItemEffect;
class ItemVO;
struct ItemChoice;

/// A row of the item shop: the item, its price, how many are held, and a button that buys, uses, or buys and uses it.
class ItemRender : public ARender {
public:
    static void Describe(Type<ItemRender>& type);

    void OnRenderClick();
    void OnBtnClick();
    void OnCheckMission();

    const Ptr<ItemVO>& Item() const { return m_ItemVO; }
    int Price() const { return m_Price; }

    void OnCreate() override;
    void OnEnable() override;

protected:
    void OnSetData() override;

private:
    void RefreshCount();
    void OnPackChange(const Ptr<DBItemInfo>& entry);
    void OnSelectItem(const ItemChoice& choice);

    void ActOnHeld();
    void ActOnMissing();
    /// Buys one, and uses it afterwards if it was really bought.
    void BuyThenUse();
    uint32_t Dispatch();
    bool CanPay();
    void Buy(const Callback<>& then = {});

    Ref<zen::Button> m_SelectButton;
    Ref<Image> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Node> m_PricePanel;
    ItemPrice m_Prices;
    Ref<Label> m_CountText;
    Ref<ItemEffect> m_ItemEffect;
    Ref<zen::Button> m_Button;
    Ref<Label> m_BtnText;
    Ptr<ItemVO> m_ItemVO;
    int m_Count = 0;
    int m_Price = 0;
};

} // namespace zen
