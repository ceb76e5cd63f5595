#pragma once

#include "core/TMonoInstance.h"

namespace zen {

/// The way to the community site's screens: it tells them the player's language and id, and opens its pages.
class PlugManager : public TMonoInstance<PlugManager> {
public:
    /// The community language of the system's language: "en" for one it lacks.
    static std::string ChannelCode();
    /// A reason not to show the community's notices now, such as a tutorial or a special mission under way.
    static void AddNoticeBlocker(int place, std::string name, bool (*blocks)());

    /// These throw before initialisation.
    void ShowHome();
    void ShowArticle(int nID);
    void ShowArticlePost();

    void OnDestroy() override;

protected:
    void OnInitialize() override;

private:
    void OnLogin();
};

/// Opens the community's home page after login when the server has a newer notice, and serves the notice and event
/// buttons.
class NoticeManager : public Component {
public:
    static Ref<NoticeManager> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }
    static constexpr std::string_view kNoticeIndex = "NoticeIndex";

    void ShowNotice();
    void ShowEvent() { ShowNotice(); }
    void OnShowNotice(const Value&) { ShowNotice(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<NoticeManager> g_Instance;
};

/// The community's addresses for the system's language, from the platform settings.
class NoticeConfig {
public:
    static std::string URL();
    static std::string NoticeURL() { return URL() + "/notices"; }
    static std::string EventURL() { return URL() + "/events"; }
};

} // namespace zen
