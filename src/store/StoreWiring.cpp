/*
 * Connects the store to parts of the program that know it only through callbacks.
 * RegisterStoreWiring registers the store's services and tables, then hands functions to
 * notifications, held cards, app status, login and milestones. Those functions run later, so they
 * look the store's objects up at the time of the call and cope with most of them being absent.
 */
#include "core/NoticeRegistManager.h"
#include "login/LoginService.h"
#include "login/scene/LoginView.h"
#include "platform/app/AppStatusManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "platform/notifications/NotificationManager.h"
#include "platform/store/HeldCards.h"
#include "startup/Configuration.h"
#include "store/model/MonthCardService.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/tables/PurchasingIDConfProxy.h"
#include "store/views/BuyProductView.h"
#include "tutorial/TutoManager.h"
#include "ui/view/ViewManager.h"

namespace zen {

void RegisterStoreWiring() {
    NoticeRegistManager::AddService<PurchasingManager>(140);
    NoticeRegistManager::AddService<MonthCardService>(260);
    // Each of these four tables is registered twice, for parsing and for disposal, with a separate
    // number for each. A table added to one group belongs in the other as well.
    Configuration::AddParseInBackground<ProductConfProxy>(60);
    Configuration::AddParseInBackground<PackageConfProxy>(70);
    Configuration::AddParseNow<ProductResourceConfProxy>(160);
    Configuration::AddParseNow<ProductRuleConfigProxy>(170);
    Configuration::AddDisposable<ProductConfProxy>(70);
    Configuration::AddDisposable<PackageConfProxy>(80);
    Configuration::AddDisposable<ProductResourceConfProxy>(140);
    Configuration::AddDisposable<ProductRuleConfigProxy>(150);
    // A pack that a tapped message names is offered once the station is open, though not in the first galaxy of an
    // unfinished tutorial.
    NotificationAction::SetProductOffer([](int product) {
        if (!TutoManager::IsTutoFinished() && LoginService::GetInstance()->IsInTutoGalaxy()) return;
        constexpr int kNotifiedPackPriority = 50;
        const auto pack = ProductConfProxy::GetInstance()->FindDataVO(product);
        // An unknown product or a missing ViewManager means that no offer is made. The action
        // captures the pack itself, so it need not be looked up again when the pop-up opens.
        if (const auto views = ViewManager::Existing(); views && pack) {
            views->SetPopUp({.Action = {[pack](const Value&) { BuyProductView::Create(pack); }},
                             .Priotiry = kNotifiedPackPriority});
        }
    });
    HeldCards::SetSource([] {
        // Asking for the instance only after this test answers with a default HeldCards while the
        // service does not exist.
        if (!MonthCardService::HasInstance()) return HeldCards{};
        const Ptr<MonthCardService> cards = MonthCardService::GetInstance();
        return HeldCards{
            .lifetime = cards->isInLifeCard(), .month = cards->isInMonthCard(), .platinum = cards->isInPlatinumCard()};
    });
    AppStatusManager::SetPurchaseCheck([] {
        const Ref<PurchasingManager> store = PurchasingManager::Existing();
        return store && store->IsPurchasing();
    });
    // This table is not among those given to Configuration above; it is parsed when the login view
    // calls this function.
    LoginView::SetStoreTableParser([] { PurchasingIDConfProxy::GetInstance()->ParseConfig(); });
    // The milestones hear the store's purchases when the store is up as they start.
    SpecialEventManager::SetPurchaseFeed(
        [](SpecialEventManager& milestones) {
            if (const Ref<PurchasingManager> store = PurchasingManager::Existing()) {
                // The listener is registered under the milestones' pointer and holds them by
                // reference, so it must not outlive them. The second function passes the same
                // pointer to ClearEvents. A reply without payment data is ignored.
                store->AddEventListener(PurchasingManager::ON_PURCHASE_SUCCESS,
                                        {&milestones, [&milestones](const Ptr<CmdRspGetBuyResult>& reply) {
                                             if (reply && reply->pay) milestones.OnPurchase(reply->pay->normal_points);
                                         }});
            }
        },
        [](SpecialEventManager& milestones) {
            if (const Ref<PurchasingManager> store = PurchasingManager::Existing()) store->ClearEvents(&milestones);
        });
}

} // namespace zen
