#pragma once

#include "base/Delegate.h"
#include "core/TMonoEventDispatcher.h"
#include "platform/analytics/AnalyticsParams.h"
#include "platform/social/LocalUserProfile.h"

namespace zen {

struct PurchasedProduct;
struct SocialGraphResult;
struct SocialLoginResult;

/// The player as the social network knows them. The access token is a credential: it goes to the game server only,
/// never into a log, a report or on screen.
class FacebookUser : public LocalUserProfile {
public:
    using AuthenticateCallback = Delegate<void(bool, const std::string&)>;

    FacebookUser(std::string userId, std::string token) : accessToken(std::move(token)), m_Id(std::move(userId)) {}

    const std::string& id() const override { return m_Id; }
    const std::string& userName() const override { return m_UserName; }
    bool authenticated() const override { return m_Authenticated; }
    /// The first read starts the download; it is never tried again.
    Ptr<Picture> image() override;
    std::string imageUri() const;

    /// Asks the network who the token belongs to; succeeds only when that is this user.
    void Authenticate(const AuthenticateCallback& callback);
    void Authenticate(const Delegate<void(bool)>& callback);
    /// The network gives no friends to this game: the callback is never called.
    void LoadFriends(const Delegate<void(bool)>&) {}

    const std::string accessToken;
    bool underage = false;
    static constexpr bool isFriend = false;

private:
    void OnMeAnswered(const SocialGraphResult& result);

    std::string m_Id;
    std::string m_UserName;
    bool m_Authenticated = false;
    AuthenticateCallback m_AuthenticateCallback;
    bool m_ImageRequested = false;
    Ptr<Picture> m_Image;
};

/// Signs the player in to the social network, whose user id and token then serve as the credentials of a social
/// account. Outcomes come as events: ON_CONNECT_SUCCESS, ON_CONNECT_FAIL (the reason, a text) or ON_CONNECT_CANCEL.
class FacebookManager : public TMonoEventDispatcher<FacebookManager> {
public:
    static constexpr float TIME_OUT = 100.0f;
    static constexpr Event<> ON_CONNECT_SUCCESS = "ON_CONNECT_SUCCESS";
    static constexpr Event<std::string> ON_CONNECT_FAIL = "ON_CONNECT_FAIL";
    static constexpr Event<> ON_CONNECT_CANCEL = "ON_CONNECT_CANCEL";
    static const List<std::string> PERMISSIONS;

    /// Logs in, or, before the network's library is ready, as soon as it is.
    void Connect();
    void SignOut();
    void ShareLink(const std::string& strContentTitle, const std::string& strContentDescription,
                   const std::string& pPhotoURL);

    bool IsConnected() const { return m_IsConnected; }
    const Ptr<FacebookUser>& Player() const { return m_Player; }
    zen::SocialPlatformType SocialPlatformType() const { return zen::SocialPlatformType::Facebook; }
    const std::string& ReceivedDeferredLink() const { return m_ReceivedDeferredLink; }
    const List<std::string>& ReceivedParamList() const { return m_ReceivedParamList; }

    void OnPause(bool paused) override;

    /// The social network's home page, shared when the platform configuration has no page of its own.
    static std::string SHARE_RUL();

    // App events for the social network's reports. Each needs only the network's library to be up, and does
    // nothing before.

    static void LogCompletedTutorial(int nID);
    static void LogAchievedLevel(int nID);
    static void LogInitiatedCheckout(int nID);
    static void LogSpentCredits(const AnalyticsParams& pData);
    /// "ANONYMOUS", "REGISTERED", "FACEBOOK", "GOOGLE" or "APPLE".
    static void LogCompletedRegistration(const std::string& strType);
    static void LogPurchaseCancel(const std::string& strMessage);
    static void LogJoinAlliance(bool bIsFirstTime);
    /// The receipt stays out of the report.
    static void LogPurchaseEvent(const PurchasedProduct& pProduct);

protected:
    void OnInitialize() override;

private:
    void BeginFacebookInitialize();
    void OnInitComplete();
    void OnInitTimeOut();
    void OnLoginResult(const SocialLoginResult& result);
    void OnLoginTimeOut();
    void OnConnected();
    void OnDeferredAppLink(const std::string& link);

    bool m_ConnectAfterInit = false;
    /// Why the library's start failed; empty while it has not, or is under way.
    std::string m_InitFailure;
    bool m_IsConnected = false;
    bool m_IsConnecting = false;
    Ptr<FacebookUser> m_Player;
    std::string m_ReceivedDeferredLink;
    List<std::string> m_ReceivedParamList;
};

/// Makes sure, once the player is in the game, that the social network's library is up and has heard of this launch.
class FBIniter : public Component {
public:
    static void create();

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    static inline Ref<FBIniter> instance;
};

} // namespace zen
