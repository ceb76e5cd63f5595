/*
 * Plays the social network on a desktop. Init, login, graph requests and shares each draw from a
 * script of their own; Silent leaves the callback unrun, and other answers run it before the call
 * returns. A login fills the token, from which the login state and the graph answer's user id are
 * read. App events, purchases, activations and completed shares end up in the analytics backend
 * through RecordCall.
 */
#include "platform/social/SocialNetworkSdk.h"

#include "base/Strings.h"
#include "core/DeviceInfo.h"
#include "core/SecretStore.h"
#include "core/Singletons.h"
#include "engine/render/Picture.h"
#include "platform/analytics/AnalyticsBackend.h"

#include <nlohmann/json.hpp>

namespace zen {
namespace {

// ToHex turns these 24 bytes into a token of 48 characters.
constexpr size_t kTokenBytes = 24;

void RecordCall(std::string operation, std::string name, AnalyticsParams params = {}) {
    AnalyticsBackend::Current().Submit({AnalyticsService::Social, std::move(operation), std::move(name), params});
}

} // namespace

DesktopSocialNetwork& DesktopSocialNetwork::Shared() {
    return ServiceSlot<SocialNetworkSdk, DesktopSocialNetwork>::StandIn();
}

void DesktopSocialNetwork::Init(const Delegate<void()>& onComplete, const Delegate<void(bool)>&) {
    switch (InitAnswers.Next()) {
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Succeed: m_IsInitialized = true; break;
    case ServiceAnswer::Fail:
    case ServiceAnswer::Cancel: break;
    }
    // Runs after a failure or a cancel too, so completion alone does not mean success: the caller
    // has to look at IsInitialized().
    onComplete();
}

void DesktopSocialNetwork::ActivateApp() { RecordCall("activate_app", ""); }

void DesktopSocialNetwork::LogInWithReadPermissions(const List<std::string>& permissions,
                                                    const Delegate<void(const SocialLoginResult&)>& onResult) {
    m_AskedPermissions = permissions;
    switch (LoginAnswers.Next()) {
    case ServiceAnswer::Silent: return;
    // A cancel leaves an earlier login in place, while a failure clears it.
    case ServiceAnswer::Cancel: return onResult({.isCancelled = true});
    case ServiceAnswer::Fail: m_Token = {}; return onResult({.error = "The login was turned down."});
    case ServiceAnswer::Succeed:
        // Filled in before the callback, which may read CurrentAccessToken(). The user id is the
        // stored one, but each login makes a new token.
        m_Token = {DeviceInfo::StoredIdentifier("social user id"), ToHex(RandomBytes(kTokenBytes))};
        return onResult({});
    }
}

void DesktopSocialNetwork::GraphGet(const std::string& query,
                                    const Delegate<void(const SocialGraphResult&)>& onResult) {
    // Noted before the answer is drawn, so silent and failed requests are listed as well.
    m_GraphQueries.Add(query);
    switch (GraphAnswers.Next()) {
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Cancel: return onResult({.isCancelled = true});
    case ServiceAnswer::Fail: return onResult({.error = "The request failed."});
    case ServiceAnswer::Succeed: break;
    }
    // An id set by a test makes the network describe someone other than the logged-in user, the
    // case in which FacebookUser::Authenticate must not succeed. The query's text does not affect
    // the answer.
    const std::string id = GraphUserId.empty() ? m_Token.userId : GraphUserId;
    onResult({.rawResult = nlohmann::json{{"id", id}, {"name", kUserName}}.dump()});
}

void DesktopSocialNetwork::FetchDeferredAppLink(const Delegate<void(const std::string&)>& onResult) {
    onResult(DeferredAppLink);
}

void DesktopSocialNetwork::ShareLink(const std::string& contentUrl, const std::string&, const std::string&,
                                     const std::string&, const Delegate<void(const SocialShareResult&)>& onResult) {
    switch (ShareAnswers.Next()) {
    case ServiceAnswer::Silent: return;
    case ServiceAnswer::Cancel: return onResult({.isCancelled = true});
    case ServiceAnswer::Fail: return onResult({.error = "The post failed."});
    case ServiceAnswer::Succeed: RecordCall("share", contentUrl); return onResult({});
    }
}

void DesktopSocialNetwork::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                       const AnalyticsParams& params) {
    AnalyticsParams recorded = params;
    // Tests whether a value was given, not its size, so a sum of 0 is still recorded.
    if (valueToSum) recorded.Insert(0, {"value_to_sum", *valueToSum});
    RecordCall(std::string(AnalyticsCall::kEvent), name, recorded);
}

void DesktopSocialNetwork::LogPurchase(double amount, const std::string& currency, const AnalyticsParams& params) {
    AnalyticsParams recorded = params;
    // Both inserts go to the front, so they are made in reverse: the record reads amount,
    // currency, then the caller's parameters.
    recorded.Insert(0, {"currency", currency});
    recorded.Insert(0, {"amount", amount});
    RecordCall("purchase", "", recorded);
}

void DesktopSocialNetwork::LoadPicture(const std::string&, const Delegate<void(const Ptr<Picture>&)>& onLoaded) {
    onLoaded(nullptr);
}

} // namespace zen
