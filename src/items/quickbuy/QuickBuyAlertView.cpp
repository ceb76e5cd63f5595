/*
 * Confirms a batch purchase and reports back through a callback. Create fills the fields only
 * after the template is instantiated, so they are drawn in OnStart and not earlier. Buying hands
 * the caller its own bBuyFirst value back and closes the window.
 */
#include "items/quickbuy/QuickBuyAlertView.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/bag/ItemVO.h"

namespace zen {

void QuickBuyAlertView::Describe(Type<QuickBuyAlertView>& type) {
    type.Field("m_IconImage", &QuickBuyAlertView::m_IconImage)
        .Field("m_NameText", &QuickBuyAlertView::m_NameText)
        .Field("m_CountText", &QuickBuyAlertView::m_CountText)
        .Field("m_PriceText", &QuickBuyAlertView::m_PriceText)
        .Handler("OnBuyBtnClick", &QuickBuyAlertView::OnBuyBtnClick);
}

Ref<QuickBuyAlertView> QuickBuyAlertView::Create(const Ptr<ItemVO>& item, int nCount, int nPrice,
                                                 const Callback<bool>& callBack, bool bBuyFirst) {
    const auto view = Instantiate<QuickBuyAlertView>(kTemplate);
    view->m_ItemVO = item;
    view->m_Count = nCount;
    view->m_Price = nPrice;
    view->m_CallBack = callBack;
    view->m_BuyFirst = bBuyFirst;
    return view;
}

void QuickBuyAlertView::OnStart() {
    BaseCanvas::OnStart();
    if (m_ItemVO) {
        m_IconImage->SetPicture(TResources::LoadSprite(m_ItemVO->Icon()));
        m_NameText->SetText(m_ItemVO->Name);
    }
    m_CountText->SetText(LM::GetFormat(m_Count));
    // One factor is widened before multiplying, because 50,000 items at 50,000 each make
    // 2,500,000,000, more than a 32-bit int holds.
    m_PriceText->SetText(LM::GetFormat(int64_t{m_Count} * m_Price));
}

void QuickBuyAlertView::OnBuyBtnClick() {
    // The callback is taken out before it is called, so a second click cannot confirm the purchase
    // twice.
    const Callback<bool> callBack = std::exchange(m_CallBack, nullptr);
    if (callBack) callBack(m_BuyFirst);
    DestroyCanvas();
}

void QuickBuyAlertView::OnDestroy() {
    m_CallBack = nullptr;
    BaseCanvas::OnDestroy();
}

} // namespace zen
