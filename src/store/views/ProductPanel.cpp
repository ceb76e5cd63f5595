/*
 * Chooses one pack to advertise and keeps the button in step with it. TakeState decides whether
 * the button is in use; if so, it starts the expiry task and asks for a load. Store and event
 * changes come in through Reload, which ignores them while the button is out of use. Loads pass
 * through LoadProduct to OnLoadProduct, which puts the choice in a static that OnClick reads.
 */
#include "store/views/ProductPanel.h"

#include "base/Log.h"
#include "core/CanvasGroupExtensionMethods.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "events/model/PvPService.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "starcloud/model/NodeProxy.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/BuyProductView.h"
#include "store/views/HandleABPackPopupCommand.h"
#include "store/views/ProductCountDown.h"
#include "store/views/ProductText.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

// Text that does not parse is logged and gives an empty list, which PriorityList takes as the cue
// to use the parameter's order instead.
List<int> ParseIds(const std::string& text) {
    try {
        return SplitToList::Split<int>(text);
    } catch (const std::exception& error) {
        Log::Error("pack_sort is no list of packs: {} ({})", text, error.what());
        return {};
    }
}

} // namespace

void ProductPanel::Describe(Type<ProductPanel>& type) { type.Handler("OnClick", &ProductPanel::OnClick); }

bool ProductPanel::IsProductValid(const Ptr<ProductVO>& product) {
    if (!product) return false;
    if (product->Type != ProductVO::kGift || (product->RecycleTime == 0 && product->RecycleCount == 0)) return true;
    const Ptr<DBPay>& pay = LoginService::GetInstance()->Home()->pay;
    // A RecycleCount of 0 means no cap, even with a RecycleTime. Without this test, num >= 0 would
    // hold for a record of the pack and rule it out.
    if (!pay || product->RecycleCount == 0) return true;
    // With a RecycleCount of 3, a record with num 2 leaves the pack valid and num 3 rules it out.
    // The record's clear_time is not looked at here; DropExpiredLimits is what takes ended cycles
    // out of the list.
    return !pay->limit_pay_list.Any([&](const Ptr<LimitPay>& limit) {
        return limit->product_id == product->ID && limit->num >= product->RecycleCount;
    });
}

List<int> ProductPanel::PriorityList() {
    List<int> order;
    if (FirebaseRemoteConfigManager::Available()) order = ParseIds(FirebaseRemoteConfigManager::GetABPackSort());
    if (order.Empty()) order = ParamConfProxy::GetInstance()->GetListParam<int>("package_smallicon_sort");
    return order;
}

Ptr<ProductVO> ProductPanel::ChooseRecommended() {
    const List<Ptr<ProductVO>> onSale = ProductConfProxy::GetInstance()->GetAvailableDataVOList();
    if (onSale.Empty()) return nullptr;
    // The order of the ids decides, not the order of the packs on sale. Ids that are not on sale
    // or are used up are passed over, and a pack that is missing from the list is not chosen.
    for (const int id : PriorityList()) {
        const Ptr<ProductVO> pack = onSale.FindBy(&ProductVO::ID, id);
        if (pack && IsProductValid(pack)) return pack;
    }
    return nullptr;
}

bool ProductPanel::DropExpiredLimits() {
    const Ptr<DBPay>& pay = LoginService::GetInstance()->Home()->pay;
    if (!pay) return false;
    const uint32_t now = LoginService::GetInstance()->ServerTimeUInt32();
    const int before = pay->limit_pay_list.Count();
    // A record lasts through the second of its clear_time: with clear_time 100 it stays at 100 and
    // goes at 101.
    pay->limit_pay_list.RemoveAll([now](const Ptr<LimitPay>& limit) { return limit->clear_time < now; });
    return pay->limit_pay_list.Count() != before;
}

void ProductPanel::OnCreate() {
    m_CanvasGroup = GetComponent<FadeGroup>();
    m_ProductCountDown = GetComponent<ProductCountDown>();
    m_Image = GetComponent<Image>();
    if (const Ref<Node> text = GetNode()->Find("Text")) m_Text = text->GetComponent<TText>();
    if (m_ProductCountDown) m_ProductCountDown->CallBack().Add({this, &ProductPanel::LoadProduct});
    if (const auto store = PurchasingManager::Existing()) {
        store->Listen(PurchasingManager::ON_INIT_COMPLETE, {this, &ProductPanel::TakeState});
        store->Listen(PurchasingManager::ON_PURCHASE_SUCCESS, {this, &ProductPanel::Reload});
        store->Listen(PurchasingManager::ON_PRODUCT_CHANGE, {this, &ProductPanel::Reload});
    }
    const auto events = PvPService::GetInstance();
    events->Listen(PvPService::PVP_EVENT_STATUS_CHANGE, {this, &ProductPanel::Reload});
    events->Listen(PvPService::ON_WORLD_EVENT_STATUS_CHANGE, {this, &ProductPanel::Reload});
}

void ProductPanel::OnEnable() { TakeState(); }

void ProductPanel::Reload() {
    if (m_Enabled) LoadProduct();
}

void ProductPanel::ShowAtOnce(bool shown) { CanvasGroupExtensionMethods::SetActive(m_CanvasGroup, shown); }

void ProductPanel::TakeState() {
    const auto login = LoginService::GetInstance();
    const auto store = PurchasingManager::Existing();
    const bool ownServer = login->IsLogined() && NodeProxy::K() == login->UserPosition()->k;
    m_Enabled = ownServer && store && store->IsInit();
    ShowAtOnce(m_Enabled);
    if (!m_Enabled) return;
    // TakeState runs on enabling and again when the store is ready, so the earlier task is stopped
    // to keep a single expiry loop.
    m_Expiry.Stop();
    m_Expiry = StartTask(ExpireLimits());
    LoadProduct();
}

Task ProductPanel::ExpireLimits() {
    while (LoginService::HasInstance() && LoginService::GetInstance()->IsLogined()) {
        // The event goes out only when a record was dropped. The panel listens to it as well, so
        // an ended cycle brings its pack back into the choice without a reload every second.
        if (DropExpiredLimits())
            if (const auto store = PurchasingManager::Existing())
                store->DispatchEvent(PurchasingManager::ON_PRODUCT_CHANGE);
        co_await Wait::Seconds(1);
    }
}

// The choice is made 0.15 seconds after the request, not within the caller's call.
void ProductPanel::LoadProduct() { Reschedule(kReloadDelay, &ProductPanel::OnLoadProduct); }

void ProductPanel::OnLoadProduct() {
    // The static is set before the null check, so finding no pack also clears what OnClick would
    // open.
    g_CurrentProductVO = ChooseRecommended();
    const Ptr<ProductVO>& pack = g_CurrentProductVO;
    if (m_ProductCountDown) m_ProductCountDown->SetProduct(pack);
    const auto analytics = AnalyticsManager::Existing();
    if (!pack) {
        CanvasGroupExtensionMethods::SetTweenActive(m_CanvasGroup, false, true, kFade);
        if (analytics) analytics->SetUserProperty("recommended_pack", 0);
        return;
    }
    if (!m_HasSendABPackPopup) {
        // The flag is spent only once a pack is found; a load that finds none leaves the pop-up
        // for a later one.
        m_HasSendABPackPopup = true;
        HandleABPackPopupCommand().Excute(pack);
    }
    if (const auto art = ProductResourceConfProxy::GetInstance()->GetDataVOByID(*pack); art && m_Image) {
        TResources::LoadSprite(m_Image, art->BannerIcon(), "png");
    }
    ProductText::Show(m_Text, pack->BannerName, pack->BannerNameColor);
    CanvasGroupExtensionMethods::SetTweenActive(m_CanvasGroup, true, true, kFade);
    if (analytics) analytics->SetUserProperty("recommended_pack", pack->ID);
}

void ProductPanel::OnClick() {
    if (!g_CurrentProductVO) return;
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_main_giftpack", g_CurrentProductVO->ID);
    BuyProductView::Create(g_CurrentProductVO);
}

} // namespace zen
