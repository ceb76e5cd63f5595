/*
 * Connects the login with the community's screens. PlugManager gives the SDK a channel code at
 * initialisation and the player's id on login, while NoticeManager decides at its start whether to
 * queue the home page as a pop-up. NoticeConfig::URL fills the address pattern with a language
 * code based on PlugManager::ChannelCode.
 */
#include "platform/community/PlugManager.h"

#include "base/Strings.h"
#include "core/DeviceInfo.h"
#include "core/Registry.h"
#include "engine/assets/Preferences.h"
#include "login/LoginService.h"
#include "platform/PlatformConfig.h"
#include "platform/community/CommunitySdk.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

constexpr int kWidgetHeight = 60;
constexpr int kNoticePriority = 100;

CommunitySdk& Community() { return CommunitySdk::Current(); }

// Built on first use, so a blocker can be added from any file's start-up code, whichever runs
// first.
Registry<bool (*)()>& NoticeBlockers() {
    static Registry<bool (*)()> blockers;
    return blockers;
}

bool IsNoticeTime(const LoginService& login) {
    bool blocked = false;
    // The loop visits the whole registry, but once one blocker says yes the rest are not called.
    NoticeBlockers().ForEach([&](const std::string&, bool (*blocks)()) { blocked = blocked || blocks(); });
    return !blocked && login.IsLogined();
}

} // namespace

void PlugManager::AddNoticeBlocker(int place, std::string name, bool (*blocks)()) {
    NoticeBlockers().Add(place, std::move(name), blocks);
}

std::string PlugManager::ChannelCode() {
    const std::string language = DeviceInfo::SystemLanguage();
    // Names must match exactly. Plain "Chinese" shares "zh_TW" with the traditional script here,
    // which NoticeConfig::URL changes for addresses.
    constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Portuguese", "pt"},
        {"Russian", "ru"},
        {"Ukrainian", "ru"},
        {"Belarusian", "ru"},
        {"ChineseSimplified", "zh_CN"},
        {"ChineseTraditional", "zh_TW"},
        {"Chinese", "zh_TW"},
        {"French", "fr"},
        {"German", "de"},
        {"Spanish", "es"},
    };
    for (const auto& [name, code] : kCodes) {
        if (language == name) return std::string(code);
    }
    return "en";
}

void PlugManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    // OnDestroy removes the listener with the same object and method, so the two pairs must stay
    // alike.
    LoginService::GetInstance()->AddEventListener(LoginService::ON_LOGIN_SUCCESS, {this, &PlugManager::OnLogin});
    Community().SetWidgetStartPosition(false, kWidgetHeight);
    Community().SetChannelCode(ChannelCode());
    m_IsInit = true;
}

void PlugManager::OnDestroy() {
    if (const Ptr<LoginService> login = LoginService::Existing()) {
        login->RemoveEventListener(LoginService::ON_LOGIN_SUCCESS, {this, &PlugManager::OnLogin});
    }
    TMonoInstance::OnDestroy();
}

void PlugManager::OnLogin() {
    if (m_IsInit) Community().SetGameUserId(std::to_string(LoginService::GetInstance()->UID()));
}

void PlugManager::ShowHome() {
    RequireInit();
    Community().ShowHome();
}

void PlugManager::ShowArticle(int nID) {
    RequireInit();
    Community().ShowArticle(nID);
}

void PlugManager::ShowArticlePost() {
    RequireInit();
    Community().ShowArticlePost("");
}

void NoticeManager::OnCreate() {
    if (g_Instance && g_Instance != this) return GetNode()->Destroy();
    g_Instance = this;
    GetNode()->KeepAcrossScenes();
}

void NoticeManager::OnDestroy() {
    if (g_Instance == this) g_Instance = nullptr;
}

void NoticeManager::ShowNotice() {
    if (const Ref<PlugManager> community = PlugManager::Existing()) community->ShowHome();
}

void NoticeManager::OnStart() {
    if (g_Instance != this) return;
    const Ptr<LoginService> login = LoginService::GetInstance();
    // Returning here leaves the stored version alone, so a blocked notice can still come up at a
    // later start.
    if (!IsNoticeTime(*login)) return;
    const uint32_t version = login->BaseInfo()->notice_version;
    // A stored number that cannot be read counts as no notice seen.
    const int64_t seen = ParseLong(Trim(Preferences::GetString(kNoticeIndex, "0"))).value_or(0);
    // Both sides are 64-bit, so a version above the signed 32-bit range stays positive. With 5
    // stored, versions 4 and 5 stop here and 6 goes on.
    if (seen >= int64_t{version}) return;
    // From here on the version counts as seen, whether or not there is a ViewManager to queue the
    // pop-up.
    Preferences::SetString(kNoticeIndex, std::to_string(version));
    if (const Ref<ViewManager> views = ViewManager::Existing()) {
        views->SetPopUp({{this, &NoticeManager::OnShowNotice}, int64_t{version}, kNoticePriority});
    }
}

std::string NoticeConfig::URL() {
    const std::string pattern = PlatformConfig::GetInstance()->CommunityURL;
    if (pattern.empty()) return {};
    std::string code = PlugManager::ChannelCode();
    if (code == "ko") code = "en";
    // Tests the system's language and not the code, since "zh_TW" also stands for
    // ChineseTraditional, which must keep it.
    if (DeviceInfo::SystemLanguage() == "Chinese") code = "zh_CN";
    return Replace(pattern, "{0}", code);
}

} // namespace zen
