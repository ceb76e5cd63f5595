/*
 * Opens the account window and decides which of its panels is visible. RefreshView works from the
 * panel name: an empty name is filled in from the stored account, and the same name then picks the
 * title and height. OpenOver sets the name right after Create, before OnStart makes its choice.
 */
#include "login/views/AccountView.h"

#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "login/views/AccountChecks.h"

namespace zen {
namespace {

// The three arrays are matched by index, so a new panel needs an entry at the same place in each.
// AccountChangePwdView is at index 4 and so gets "login@PwdTitle" and height 440.
constexpr std::string_view kPanels[] = {AccountView::REG_AND_LOGIN, AccountView::REG_VIEW, AccountView::LOGIN_VIEW,
                                        AccountView::MANAGE_VIEW,   AccountView::PWD_VIEW, AccountView::MAIL_VIEW,
                                        AccountView::SOCIAL_VIEW};

/// The window's title for each panel, in the order above.
constexpr std::string_view kTitles[] = {"login@GuestTitle",   "login@RegTitle", "login@SwitchTitle",
                                        "login@AccountTitle", "login@PwdTitle", "login@MailTitle",
                                        "login@SocialTitle"};

/// The window's height for each panel: room for its fields and its foot button, and no more.
constexpr float kHeights[] = {520, 520, 400, 400, 440, 360, 400};

// The login type is tested before the password, so an account of a social type gets its own panel
// even when its password is empty.
std::string_view PanelFor(const UserData& account) {
    if (account.LoginType >= int(LoginTypeEnum::FACE_BOOK) && account.LoginType <= int(LoginTypeEnum::GAME_CENTER)) {
        return AccountView::SOCIAL_VIEW;
    }
    return account.Pwd.empty() ? AccountView::REG_AND_LOGIN : AccountView::MANAGE_VIEW;
}

} // namespace

void AccountView::Describe(Type<AccountView>& type) { type.Field("ViewName", &AccountView::m_ViewName); }

Ref<AccountView> AccountView::Create() { return Instantiate<AccountView>("ui/account/AccountView"); }

Ref<AccountView> AccountView::OpenOver(const Component& panel, std::string_view viewName) {
    const Ref<AccountView> window = Create();
    window->SetViewName(viewName);
    // A panel outside any account window has no parent to hide, and the new one then opens alone.
    if (const Ref<AccountView> own = Of(panel)) window->SetPreView(own->GetNode(), true);
    return window;
}

void AccountView::OnStart() {
    BaseCanvas::OnStart();
    RefreshView();
}

void AccountView::RefreshView() {
    // Find takes the path without its closing slash: "Panel/Panel/" becomes "Panel/Panel".
    const Ref<Node> window = GetNode()->Find(std::string(PATH).substr(0, PATH.size() - 1));
    for (const std::string_view panel : kPanels) window->Find(panel)->SetActive(false);
    // The choice is stored, so a later refresh keeps this panel even if the account has changed,
    // unless SetViewName is called first.
    if (m_ViewName.empty()) m_ViewName = PanelFor(StoredAccount());
    window->Find(m_ViewName)->SetActive(true);
    for (size_t i = 0; i < std::size(kPanels); ++i) {
        if (kPanels[i] != m_ViewName) continue;
        window->Find("Text_Title")->GetComponentInChildren<Label>()->SetKey(kTitles[i]);
        window->SetHeight(kHeights[i]);
    }
}

} // namespace zen
