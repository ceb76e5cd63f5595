/*
 * Shows the platinum card button only while the card can be sold to the player, and opens the
 * card's pack on a tap. Refresh decides this at the start and again on each month card change.
 */
#include "store/views/BuyPlatinumCard.h"

#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "store/model/MonthCardService.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/ProductInfoView.h"

namespace zen {
namespace {

void Show(Node& node, bool shown) {
    const auto fade = node.GetComponent<FadeGroup>();
    if (!fade) return node.SetActive(shown);
    // Alpha alone would leave an invisible button that still takes taps, so input is switched
    // together with it.
    fade->SetAlpha(shown ? 1.f : 0.f);
    fade->SetInteractable(shown);
    fade->SetBlocksPointer(shown);
}

} // namespace

void BuyPlatinumCard::OnCreate() {
    if (const auto button = GetComponent<Button>()) button->onClick.Add({this, &BuyPlatinumCard::OnClick});
    MonthCardService::GetInstance()->Listen(MonthCardService::ON_MONTH_CARD_CHANGE, {this, &BuyPlatinumCard::Refresh});
}

void BuyPlatinumCard::OnStart() { Refresh(); }

void BuyPlatinumCard::Refresh() {
    const auto store = PurchasingManager::Existing();
    const auto cards = MonthCardService::Existing();
    // A build under the store's review sells no cards.
    Show(*GetNode(),
         !LoginService::IsVerifyVersion() && store && store->IsInit() && cards && !cards->isInPlatinumCard());
}

void BuyPlatinumCard::OnClick() {
    // The pack comes from the table by its fixed id, not from the list of packs on sale; without
    // that row a tap does nothing.
    const auto pack = ProductConfProxy::GetInstance()->FindDataVO(MonthCardService::kPlatinumCardPack);
    if (!pack) return;
    SendAnalyticsEvent("btn_pack_details", pack->ID);
    ProductInfoView::Create(pack, true);
}

} // namespace zen
