/*
 * Passes start and payment requests to the messaging app's library and turns its texts into
 * listener calls. Initialize has to come first, and Purchase sends nothing until OnInitResult has
 * read a successful answer. One mutex guards both listener lists, which are copied before their
 * listeners run; a second guards the lookup and creation of the single instance.
 */
#include "platform/payment/WeChatSDKManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/Singletons.h"
#include "engine/scene/Scene.h"

namespace zen {
namespace {

// The copy lets listeners run with the lock released. A std::mutex is not recursive, so a listener
// that removed itself while the lock was held would deadlock. One removed during a round may still
// be called in that round.
template <class T>
List<T> Copy(std::mutex& lock, const List<T>& listeners) {
    const std::lock_guard guard(lock);
    return listeners;
}

} // namespace

void DesktopMessagingPayment::initialize(const std::string&, const std::string&) {
    if (const Ref<WeChatSDKManager> manager = WeChatSDKManager::GetInstance())
        manager->OnInitResult("false|false|false");
}

Ref<WeChatSDKManager> WeChatSDKManager::GetInstance() {
    if (g_IsApplicationQuit) {
        Log::Warning("WeChatSDKManager is already destroyed. Returning null. Please check HasInstance first before "
                     "accessing instance in destructor.");
        return nullptr;
    }
    const std::lock_guard guard(g_InstanceLock);
    if (!g_Instance) {
        // A manager already in the scene under this name is adopted before a new one is made.
        if (const Ref<Node> existing = Scene::Find("WeChatSDKManager"))
            g_Instance = existing->GetComponent<WeChatSDKManager>();
    }
    // The result is dropped because OnCreate is what stores the instance. OnCreate must therefore
    // not take g_InstanceLock, which is held here.
    if (!g_Instance) Node::Create("WeChatSDKManager")->AddComponent<WeChatSDKManager>();
    return g_Instance;
}

void WeChatSDKManager::OnCreate() {
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
}

void WeChatSDKManager::OnDestroy() {
    // Destroying some other component of this type leaves the registered one reachable.
    if (g_Instance == this) g_Instance = nullptr;
}

void WeChatSDKManager::AddInitializeListener(const InitializeListener& listener) {
    const std::lock_guard guard(m_ListenerLock);
    m_InitializeResultDelegate.Add(listener);
}

void WeChatSDKManager::RemoveInitializeListener(const InitializeListener& listener) {
    const std::lock_guard guard(m_ListenerLock);
    m_InitializeResultDelegate.Remove(listener);
}

void WeChatSDKManager::AddPurchaseListener(const PurchaseListener& listener) {
    const std::lock_guard guard(m_ListenerLock);
    m_PurchaseResultDelegate.Add(listener);
}

void WeChatSDKManager::RemovePurchaseListener(const PurchaseListener& listener) {
    const std::lock_guard guard(m_ListenerLock);
    m_PurchaseResultDelegate.Remove(listener);
}

void WeChatSDKManager::Initialize(const std::string& strAppID, const std::string& strAppKey) {
    // Set before the call because an implementation may answer from inside it, as the desktop's
    // does, and a listener told of success may call Purchase at once.
    m_HasNativeClass = true;
    MessagingPaymentSdk::Current().initialize(strAppID, strAppKey);
}

void WeChatSDKManager::Purchase(const std::string& strPartnerID, const std::string& strPrepayID,
                                const std::string& strNonceStr) {
    if (!m_IsInit || !m_HasNativeClass) return;
    MessagingPaymentSdk::Current().purchase(fmt::format("{}|{}|{}", strPartnerID, strPrepayID, strNonceStr));
}

void WeChatSDKManager::OnInitResult(const std::string& text) {
    if (text.empty()) return;
    const List<std::string> parts = Split(text, '|');
    if (parts.Count() != 3) return;
    // "true|true|false" means started, app installed, API not supported. All three flags are set
    // before the listeners run, so they can query them.
    m_IsAppInstalled = parts[1] == "true";
    m_IsAppSupportAPI = parts[2] == "true";
    m_IsInit = parts[0] == "true";
    for (const InitializeListener& listener : Copy(m_ListenerLock, m_InitializeResultDelegate)) listener(m_IsInit);
}

void WeChatSDKManager::OnPayResult(const std::string& text) {
    if (text.empty()) return;
    const List<std::string> parts = Split(text, '|');
    if (parts.Count() != 3) return;
    // A code that is no number drops the whole report; "0|a|b" reaches the listeners as 0, "a" and
    // "b".
    const std::optional<int> code = ParseInt(parts[0]);
    if (!code) return;
    for (const PurchaseListener& listener : Copy(m_ListenerLock, m_PurchaseResultDelegate)) {
        listener(*code, parts[1], parts[2]);
    }
}

} // namespace zen
