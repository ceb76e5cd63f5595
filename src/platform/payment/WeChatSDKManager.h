#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"
#include "platform/OutsideService.h"

#include <mutex>

namespace zen {

class DesktopMessagingPayment;

/// The native side of a messaging app's payment library. It answers through WeChatSDKManager's OnInitResult and
/// OnPayResult, with texts of three parts joined by "|".
class MessagingPaymentSdk : public OutsideService<MessagingPaymentSdk, DesktopMessagingPayment> {
public:
    virtual void initialize(const std::string& strAppID, const std::string& strAppKey) = 0;
    /// "partner|prepay|nonce"
    virtual void purchase(const std::string& order) = 0;
};

/// The desktop has no messaging app: starting answers that none is installed, and no payment can start.
class DesktopMessagingPayment : public MessagingPaymentSdk {
public:
    void initialize(const std::string& strAppID, const std::string& strAppKey) override;
    void purchase(const std::string& order) override {}
};

/// Pays for an order that a server prepared, through the messaging app's payment library. Nothing creates it yet.
class WeChatSDKManager : public Component {
public:
    using InitializeListener = Delegate<void(bool)>;
    using PurchaseListener = Delegate<void(int, const std::string&, const std::string&)>;

    /// Empty, with a warning, once the program is quitting.
    static Ref<WeChatSDKManager> GetInstance();
    static bool HasInstance() { return g_Instance && !g_IsApplicationQuit; }

    /// Any thread may add and remove listeners.
    void AddInitializeListener(const InitializeListener& listener);
    void RemoveInitializeListener(const InitializeListener& listener);
    void AddPurchaseListener(const PurchaseListener& listener);
    void RemovePurchaseListener(const PurchaseListener& listener);

    void Initialize(const std::string& strAppID, const std::string& strAppKey);
    /// Does nothing before a successful start.
    void Purchase(const std::string& strPartnerID, const std::string& strPrepayID, const std::string& strNonceStr);

    /// The native side's reports.
    void OnInitResult(const std::string& text);
    void OnPayResult(const std::string& text);

    bool IsInit() const { return m_IsInit; }
    bool IsAppInstalled() const { return m_IsAppInstalled; }
    bool IsAppSupportAPI() const { return m_IsAppSupportAPI; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override { g_IsApplicationQuit = true; }

private:
    static inline Ref<WeChatSDKManager> g_Instance;
    static inline std::mutex g_InstanceLock;
    static inline bool g_IsApplicationQuit = false;

    bool m_HasNativeClass = false;
    bool m_IsInit = false;
    bool m_IsAppInstalled = false;
    bool m_IsAppSupportAPI = false;
    std::mutex m_ListenerLock;
    List<InitializeListener> m_InitializeResultDelegate;
    List<PurchaseListener> m_PurchaseResultDelegate;
};

} // namespace zen
