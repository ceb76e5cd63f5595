/*
 * Fills the price area of a row for one item. Both prices are written either way; holding the card
 * decides which parts are visible, how they are coloured and which price is returned, so the
 * caller can charge what the row shows.
 */
#include "items/bag/ItemPrice.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/ui/Label.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/CashCheck.h"
#include "rules/model/CalculateCashUtil.h"

namespace zen {
namespace {

// Used for the percentage label alone. The reduced price is computed from kCardItemRate, so the
// two have to be changed together.
constexpr float kCardShare = 0.2f;

void PaintAll(const List<Ref<Widget>>& graphics, FontColor color) {
    for (const Ref<Widget>& graphic : graphics) {
        if (graphic) graphic->SetColor(FontColorExtensionMethods::GetColor(color));
    }
}

} // namespace

int ItemPrice::Show(const ItemVO& item) const {
    const int price = item.Price;
    // The cast drops any fraction of the reduced price.
    const int cardPrice = static_cast<int>(CalculateCashUtil::ReducingCash(price, kCardItemRate));
    const bool card = HoldsPlatinumCard();
    m_PriceText->SetText(LM::GetFormat(price));
    m_DiscountPriceText->SetText(LM::GetFormat(cardPrice));
    // The card price comes with its own currency icon: they show and hide together.
    m_DiscountPriceText->GetNode()->Parent()->SetActive(card);
    m_DiscountOffText->SetText(LM::GetText("com@ValueOff", LM::GetPercentText(kCardShare)));
    m_DiscountOffText->GetNode()->SetActive(card);
    m_PriceLine->SetActive(card);
    // Green marks the price that applies and white the other one.
    PaintAll(m_PriceGraphic, card ? FontColor::WHITE : FontColor::GREEN);
    PaintAll(m_DiscountGraphic, card ? FontColor::GREEN : FontColor::WHITE);
    return card ? cardPrice : price;
}

} // namespace zen
