#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

/// The account window: it shows one of its panels, chosen by name, or from the stored account when no name is given.
/// A panel that needs another opens a second window over its own, which comes back when that one closes.
class AccountView : public BaseCanvas {
public:
    static constexpr std::string_view PATH = "Panel/Panel/";
    static constexpr std::string_view REG_AND_LOGIN = "AccountRegAndLogin";
    static constexpr std::string_view REG_VIEW = "AccountRegView";
    static constexpr std::string_view LOGIN_VIEW = "AccountLoginView";
    static constexpr std::string_view MANAGE_VIEW = "AccountManageView";
    static constexpr std::string_view PWD_VIEW = "AccountChangePwdView";
    static constexpr std::string_view MAIL_VIEW = "AccountChangeMailView";
    static constexpr std::string_view SOCIAL_VIEW = "AccountSocialView";

    static void Describe(Type<AccountView>& type);
    /// The panel is chosen when the window starts, so ViewName may be set at once.
    static Ref<AccountView> Create();
    /// A window with that panel over the one that holds `panel`.
    static Ref<AccountView> OpenOver(const Component& panel, std::string_view viewName);
    /// The window that holds a panel.
    static Ref<AccountView> Of(const Component& panel) { return panel.GetComponentInParent<AccountView>(); }

    const std::string& ViewName() const { return m_ViewName; }
    void SetViewName(std::string_view value) { m_ViewName = value; }
    void RefreshView();

    void OnStart() override;

private:
    std::string m_ViewName;
};

} // namespace zen
