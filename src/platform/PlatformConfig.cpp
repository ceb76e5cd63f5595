/*
 * Gathers the channel's names, store pages and service settings from two sources. The JSON
 * settings are read from the profile at initialisation, and the store and share pages come from an
 * XML table when LoadXML is called. ChannelType decides the names, and the names decide which
 * entries of the table count. Both readers log malformed text and overwrite only the fields for
 * which they find a value.
 */
#include "platform/PlatformConfig.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/ConfRow.h"
#include "core/DeviceInfo.h"
#include "core/Profile.h"
#include "core/Xml.h"
#include "startup/ABLoader.h"

#include <nlohmann/json.hpp>

namespace zen {
namespace {

// Without a pattern or an id the result is empty rather than an address with a gap. The pattern
// "app?id={0}" with the id "game" gives "app?id=game".
std::string Fill(const std::string& pattern, const std::string& id) {
    return pattern.empty() || id.empty() ? std::string() : Replace(pattern, "{0}", id);
}

} // namespace

std::string PlatformConfig::ChannelTypeName() const {
    // Indexed by the value of ChannelType, so the order must follow that enum; a value beyond the
    // last name makes at() throw.
    constexpr std::array kNames = {"NONE", "ABROAD", "CHINA", "GAMEROOM"};
    return kNames.at(ChannelID());
}

std::string PlatformConfig::ChannelName() const {
    return ChannelTypeName() + '_' + ToUpper(DeviceInfo::PlatformName());
}

std::string PlatformConfig::GoogleStoreURL() const { return Fill(GoogleStorePattern, ApplicationID); }

std::string PlatformConfig::AppleStoreURL() const { return Fill(AppleStorePattern, AppleAppID); }

std::string PlatformConfig::FacebookStoreURL() const { return Fill(FacebookStorePattern, SocialAppID); }

void PlatformConfig::OnInitialize() {
    TMonoInstance::OnInitialize();
    if (!Profile::Folder().empty()) {
        if (const std::optional<std::string> settings = ReadFile(Profile::Folder() / kSettingsFile)) {
            ReadSettings(*settings);
        }
    }
    m_IsInit = true;
}

void PlatformConfig::ReadSettings(std::string_view json) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the same error as a wrong type.
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object()) return Log::Error("{}: expected a JSON object", kSettingsFile);
    const std::pair<const char*, std::string*> kFields[] = {
        {"apple_app_id", &AppleAppID},
        {"attribution_key", &AppsFlyerDevKey},
        {"dynamic_links_domain", &DynamicLinksDomain},
        {"application_id", &ApplicationID},
        {"social_app_id", &SocialAppID},
        {"android_store_page", &GoogleStorePattern},
        {"ios_store_page", &AppleStorePattern},
        {"social_app_page", &FacebookStorePattern},
        {"social_home_page", &SocialHomePage},
        {"social_picture_url", &SocialGraphUrl},
        {"error_report_url", &ErrorReportURL},
        {"error_report_parameter", &ErrorReportParameter},
        {"support_mail", &SupportMail},
        {"store_public_key", &StorePublicKey},
        {"community_url", &CommunityURL},
    };
    for (const auto& [key, field] : kFields) {
        const auto found = settings.find(key);
        // A value of another type is passed over: a number under "support_mail" leaves SupportMail
        // as it was.
        if (found != settings.end() && found->is_string()) *field = found->get<std::string>();
    }
}

void PlatformConfig::LoadXML() {
    // A table that cannot be read becomes empty text, for which ReadStores keeps the present
    // pages.
    ReadStores(ABLoader::ReadText("store_url", std::string(ConfBundle::kCommon)).value_or(""));
}

void PlatformConfig::ReadStores(std::string_view text) {
    if (text.empty()) return;
    try {
        const XmlNode document = XmlNode::Parse(text);
        // The store page depends on channel and platform, as in STORE_ABROAD_ANDROID, while the
        // share page below depends on the channel alone, as in SHARE_ABROAD.
        for (const XmlNode& store : document.FindAll("Stores>0>STORE_" + ChannelName())) {
            m_StoreUrl = Trim(store.Text());
        }
        for (const XmlNode& share : document.FindAll("Stores>0>SHARE_" + ChannelTypeName())) {
            m_SharePageUrl = Trim(share.Text());
        }
    } catch (const std::exception& error) {
        Log::Error("PlatformConfig - store_url: {}", error.what());
    }
}

} // namespace zen
