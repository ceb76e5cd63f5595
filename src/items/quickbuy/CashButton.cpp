/*
 * Keeps two prices, the full one as written and the one the player pays. SetValue stores both
 * alike and schedules Refresh, which works the payable price out again from the full one and
 * redraws the price and discount labels. A click is checked against the payable price at that
 * moment, and the owner's action runs only if the check passes.
 */
#include "items/quickbuy/CashButton.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/CashCheck.h"
#include "rules/model/CalculateCashUtil.h"
#include "ui/view/BaseCanvas.h"

namespace zen {
namespace {

constexpr int kRefreshItem = 72;

// The nearest enclosing canvas is the view that the shop comes back to; a button outside any
// canvas falls back to the root of its node tree.
Ref<Node> ViewRoot(const Ref<Node>& node) {
    const auto view = node->GetComponentInParent<BaseCanvas>();
    return view ? view->GetNode() : node->Root();
}

} // namespace

void CashButton::Describe(Type<CashButton>& type) {
    type.Field("m_DiscountText", &CashButton::m_DiscountText)
        .Field("m_PriceText", &CashButton::m_PriceText)
        .Field("m_GECRoot", &CashButton::m_GECRoot)
        .Field("m_ItemRoot", &CashButton::m_ItemRoot)
        .Field("m_CostIcon", &CashButton::m_CostIcon)
        .Field("m_CostNumText", &CashButton::m_CostNumText)
        .Field("value", &CashButton::fullValue, [](CashButton& self, int64_t value) { self.SetValue(value); })
        .Handler("OnButtonClick", &CashButton::OnButtonClick);
}

void CashButton::SetValue(int64_t value) {
    if (value == m_FullValue) return;
    // Until Refresh runs, the payable price is the full one, so a click in that gap is checked
    // against the undiscounted amount.
    m_FullValue = m_Value = value;
    Reschedule(BaseCanvas::REFRESH_VIEW_DELAY, &CashButton::Refresh);
}

void CashButton::SetCostItem(const Ptr<ItemVO>& item) {
    if (item && m_CostItem && item->ID == m_CostItem->ID) return;
    m_CostItem = item;
    // A null item clears the stored one but leaves the last picture on the icon.
    if (!m_CostIcon || !item) return;
    m_CostIcon->SetPicture(TResources::LoadSprite(item->ID == kRefreshItem ? "icon/other/Item_72" : item->Icon()));
}

void CashButton::SetCostNum(int count) {
    if (count == m_CostNum) return;
    m_CostNum = count;
    m_CostNumText->SetText("X1 <color=#00FF7EFF>(" + std::to_string(count) + ")</color>");
}

std::string CashButton::priceText() const { return m_PriceText->Text(); }

void CashButton::SetPriceText(std::string_view text) { m_PriceText->SetText(text); }

std::string CashButton::discountText() const { return m_DiscountText->Text(); }

void CashButton::SetDiscountText(std::string_view text) { m_DiscountText->SetText(text); }

bool CashButton::discountActive() const { return m_DiscountText->GetNode()->ActiveSelf(); }

void CashButton::SetDiscountActive(bool active) { m_DiscountText->GetNode()->SetActive(active); }

void CashButton::SetIsGEC(bool isGEC) {
    m_GECRoot->SetActive(isGEC);
    m_ItemRoot->SetActive(!isGEC);
}

void CashButton::OnStart() {
    m_Button = GetComponent<zen::Button>();
    Reschedule(BaseCanvas::REFRESH_VIEW_DELAY, &CashButton::Refresh);
}

void CashButton::Refresh() {
    const int64_t rate = HoldsPlatinumCard() ? CalculateCashUtil::GetTotalCashBuff() : 0;
    if (rate > 0) {
        m_Value = CalculateCashUtil::ReducingCash(m_FullValue, rate);
        // The rate is the part still paid, in ten-thousandths: 8000 gives 1 - 0.8 = 0.2, so the
        // label shows 20 percent off.
        const float off = 1.0f - static_cast<float>(rate) / 10000.0f;
        SetDiscountText("(-" + LM::GetPercentText(off) + ")");
    }
    if (rate <= 0) m_Value = m_FullValue;
    SetDiscountActive(rate > 0);
    SetPriceText(LM::GetFormat(m_Value));
}

void CashButton::OnButtonClick() {
    if (!HasCashOrOfferShop(m_Value, ViewRoot(GetNode()))) return;
    if (m_OnClick) m_OnClick();
}

} // namespace zen
