#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "platform/OutsideService.h"
#include "platform/analytics/AnalyticsParams.h"

#include <optional>

namespace zen {

class Picture;

/// What the social network answers to a login.
struct SocialLoginResult {
    bool isCancelled = false;
    std::string error;
};

/// The credential of a login. The token is a secret: it goes to the game server and nowhere else.
struct SocialAccessToken {
    std::string userId;
    std::string token;
};

/// The answer to a graph request: the raw JSON text, unless it failed.
struct SocialGraphResult {
    bool isCancelled = false;
    std::string error;
    std::string rawResult;
};

struct SocialShareResult {
    bool isCancelled = false;
    std::string error;
    std::string postId;
};

class DesktopSocialNetwork;

/// The social network's client library, as far as the game uses it. Callbacks run on the main thread, and may run
/// before the call that asked for them returns.
class SocialNetworkSdk : public OutsideService<SocialNetworkSdk, DesktopSocialNetwork> {
public:
    virtual bool IsInitialized() const = 0;
    /// `onShown` is told whether the game is on screen while the network's own screens come and go.
    virtual void Init(const Delegate<void()>& onComplete, const Delegate<void(bool)>& onShown) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const List<std::string>& permissions,
                                          const Delegate<void(const SocialLoginResult&)>& onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Empty fields when nobody is logged in.
    virtual SocialAccessToken CurrentAccessToken() const = 0;
    virtual void LogOut() = 0;
    /// A GET of `query`, such as "/me?fields=id,name".
    virtual void GraphGet(const std::string& query, const Delegate<void(const SocialGraphResult&)>& onResult) = 0;
    /// Answers with the address of the link that brought the player, or an empty one.
    virtual void FetchDeferredAppLink(const Delegate<void(const std::string&)>& onResult) = 0;
    virtual void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                           const std::string& photoUrl, const Delegate<void(const SocialShareResult&)>& onResult) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const AnalyticsParams& params) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const AnalyticsParams& params) = 0;
    /// Fetches a picture of the network's, such as a user's; answers with an empty one when it cannot.
    virtual void LoadPicture(const std::string& url, const Delegate<void(const Ptr<Picture>&)>& onLoaded) = 0;
};

/// The desktop's social network: it signs in a local user whose id is random and kept with the profile, and its app
/// events go to the analytics recorder. Tests script its answers.
class DesktopSocialNetwork : public SocialNetworkSdk {
public:
    static constexpr std::string_view kUserName = "Pilot";

    /// The one in use, installed first if another was.
    static DesktopSocialNetwork& Shared();

    AnswerScript InitAnswers;
    AnswerScript LoginAnswers;
    AnswerScript GraphAnswers;
    AnswerScript ShareAnswers;
    /// What FetchDeferredAppLink answers.
    std::string DeferredAppLink;
    /// The user that the next graph answer describes; the logged-in one when empty.
    std::string GraphUserId;

    bool IsInitialized() const override { return m_IsInitialized; }
    void Init(const Delegate<void()>& onComplete, const Delegate<void(bool)>& onShown) override;
    void ActivateApp() override;
    void LogInWithReadPermissions(const List<std::string>& permissions,
                                  const Delegate<void(const SocialLoginResult&)>& onResult) override;
    bool IsLoggedIn() const override { return !m_Token.userId.empty(); }
    SocialAccessToken CurrentAccessToken() const override { return m_Token; }
    void LogOut() override { m_Token = {}; }
    void GraphGet(const std::string& query, const Delegate<void(const SocialGraphResult&)>& onResult) override;
    void FetchDeferredAppLink(const Delegate<void(const std::string&)>& onResult) override;
    void ShareLink(const std::string& contentUrl, const std::string& title, const std::string& description,
                   const std::string& photoUrl, const Delegate<void(const SocialShareResult&)>& onResult) override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const AnalyticsParams& params) override;
    void LogPurchase(double amount, const std::string& currency, const AnalyticsParams& params) override;
    /// The desktop reaches no picture of the network's.
    void LoadPicture(const std::string& url, const Delegate<void(const Ptr<Picture>&)>& onLoaded) override;

    const List<std::string>& AskedPermissions() const { return m_AskedPermissions; }
    const List<std::string>& GraphQueries() const { return m_GraphQueries; }

private:
    bool m_IsInitialized = false;
    SocialAccessToken m_Token;
    List<std::string> m_AskedPermissions;
    List<std::string> m_GraphQueries;
};

} // namespace zen
