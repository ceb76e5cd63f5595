#pragma once

#include "core/Callback.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class ItemVO;
class Label;

/// Asks before several items are bought and used at once, with the total price. Closing it sends nothing.
class QuickBuyAlertView : public BaseCanvas {
public:
    static void Describe(Type<QuickBuyAlertView>& type);
    static constexpr char kTemplate[] = "ui/item/QuickBuyAlertView";

    static Ref<QuickBuyAlertView> Create(const Ptr<ItemVO>& item, int nCount, int nPrice,
                                         const Callback<bool>& callBack, bool bBuyFirst);

    void OnBuyBtnClick();

    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Image> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Label> m_CountText;
    Ref<Label> m_PriceText;
    Ptr<ItemVO> m_ItemVO;
    int m_Count = 0;
    int m_Price = 0;
    Callback<bool> m_CallBack;
    bool m_BuyFirst = false;
};

} // namespace zen
