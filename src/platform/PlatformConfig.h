#pragma once

#include "core/TMonoInstance.h"

#include <optional>

namespace zen {

enum class ChannelType { NONE, ABROAD, CHINA, GAMEROOM };

/// What ties this build to its distribution channel and to the outside services. The ids, keys and addresses of a
/// deployment are its settings, read from "platform.json" in the profile when it opens; none is built in, and each
/// stays empty until set.
class PlatformConfig : public TMonoInstance<PlatformConfig> {
public:
    static constexpr std::string_view kSettingsFile = "platform.json";

    zen::ChannelType ChannelType = zen::ChannelType::ABROAD;
    /// The app's number in the phone store of the other platform.
    std::string AppleAppID;
    std::string AppsFlyerDevKey;
    std::string DynamicLinksDomain;
    /// Nothing reads these three; they stay unset.
    std::optional<std::string> WeChatAppID;
    std::optional<std::string> WeChatAppKey;
    std::optional<std::string> WeChatPartnerID;

    /// The package name that the stores know the game by.
    std::string ApplicationID;
    /// The social network's app id, for its app page.
    std::string SocialAppID;
    /// Store and app pages: patterns in which "{0}" stands for the app id.
    std::string GoogleStorePattern;
    std::string AppleStorePattern;
    std::string FacebookStorePattern;
    /// The social network's home page, shared when the channel has no share page.
    std::string SocialHomePage;
    /// Where the pictures of the network's users come from; the user id and "/picture?type=large" follow it.
    std::string SocialGraphUrl;
    /// Where error reports go, and the query parameter that carries the line. Without the address none is sent.
    std::string ErrorReportURL;
    std::string ErrorReportParameter = "msg";
    /// Where the players' questions are mailed to.
    std::string SupportMail;
    /// The store's key for checking its receipts.
    std::string StorePublicKey;
    /// The community site for a language: a pattern in which "{0}" stands for the language's code.
    std::string CommunityURL;

    /// The payment platform, as the game server numbers them.
    static constexpr int Platform() { return 11; }
    int ChannelID() const { return static_cast<int>(ChannelType); }
    /// "ABROAD"
    std::string ChannelTypeName() const;
    /// "ABROAD_ANDROID"
    std::string ChannelName() const;

    /// The channel's store page, else the Android store's page of the app.
    std::string StoreURL() const { return m_StoreUrl.empty() ? GoogleStoreURL() : m_StoreUrl; }
    std::string GoogleStoreURL() const;
    std::string AppleStoreURL() const;
    std::string FacebookStoreURL() const;
    const std::string& SharePageURL() const { return m_SharePageUrl; }

    /// Takes the channel's store and share pages from the "store_url" table; the last of each counts.
    void LoadXML();
    /// The same from the table's text.
    void ReadStores(std::string_view text);
    /// Takes the deployment's settings from a JSON object; unknown keys are ignored, a malformed file is logged.
    void ReadSettings(std::string_view json);

protected:
    void OnInitialize() override;

private:
    std::string m_StoreUrl;
    std::string m_SharePageUrl;
};

} // namespace zen
