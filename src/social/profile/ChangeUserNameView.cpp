/*
 * Lets the player type a new name and confirm it in two stages. Ending the input runs the local
 * checks and then asks UnionCreateAndJoinService whether the name is free; its answer alone
 * enables the button. The button sends the rename to LoginService, whose events close the popups
 * or show an alert. All stages work on m_Name, the text as of the last finished edit, so an edit
 * has to withdraw the earlier approval before anything else happens.
 */
#include "social/profile/ChangeUserNameView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "base/Strings.h"
#include "core/CheckStringValidUtil.h"
#include "core/LM.h"
#include "core/LanguageFilter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/block/ButtonLoading.h"
#include "ui/view/Alert.h"
#include "ui/view/ShortHint.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

constexpr int kShortestName = 4;
constexpr int kRenameTutorialStep = 20;

} // namespace

// Only the two status pictures and the handlers are bound here; the widgets are found by path in
// OnCreate.
void ChangeUserNameView::Describe(Type<ChangeUserNameView>& type) {
    type.Field("m_AvailableSprite", &ChangeUserNameView::m_AvailableSprite)
        .Field("m_UnavailableSprite", &ChangeUserNameView::m_UnavailableSprite)
        .Handler("OnInputEnd", &ChangeUserNameView::OnInputEnd)
        .Handler("OnButtonClick", &ChangeUserNameView::OnButtonClick);
}

Ref<ChangeUserNameView> ChangeUserNameView::Create() {
    return Instantiate<ChangeUserNameView>("ui/role/ChangeUserNameView");
}

// Counts UTF-16 units, so "Zoe" has 3 and is too short, while two emoji outside the basic plane
// count 2 each and reach the limit of 4.
bool ChangeUserNameView::IsTooShort(std::string_view name) { return Utf16Length(name) < kShortestName; }

// Does not test the length; OnInputEnd does that separately, with its own message.
bool ChangeUserNameView::IsNameAllowed(const std::string& name) {
    return !name.empty() && CheckStringValidUtil::IsAccountValid(name) && !LanguageFilter::HasKeyWordText(name);
}

void ChangeUserNameView::OnCreate() {
    BaseCanvas::OnCreate();
    // The paths below must match the node names in the layout, since the results are used without
    // a test.
    const Ref<Node> panel = GetNode()->Find("Panel/Panel");
    m_InputField = panel->Find("InputField")->GetComponent<InputField>();
    m_StatusImage = panel->Find("InputField/Image")->GetComponent<Image>();
    m_AlertText = panel->Find("Text_Alert")->GetComponentInChildren<Label>(Search::All);
    m_Button = panel->Find("Button")->GetComponent<Button>();
    LoginService::GetInstance()->Listen(LoginService::ON_USER_NAME_CHANGE, {this, &ChangeUserNameView::OnNameChanged});
    LoginService::GetInstance()->Listen(LoginService::ON_USER_NAME_CHANGE_FAIL,
                                        {this, &ChangeUserNameView::OnNameChangeFail});
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_CHECK_USER_NAME_RESPONSE,
                                                     {this, &ChangeUserNameView::OnNameChecked});
}

void ChangeUserNameView::OnStart() {
    BaseCanvas::OnStart();
    // Nothing has been checked yet; SetAvailable(true) is what opens the button later.
    m_Button->SetInteractable(false);
    // The field is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, while captures would die with the temporary lambda at the first wait.
    StartTask([](Ref<InputField> field) -> Task {
        co_await Wait::NextFrame();
        co_await Wait::EndOfFrame();
        // The window may have been closed during the two waits, which leaves the handle empty.
        if (field) field->Focus();
    }(m_InputField));
}

void ChangeUserNameView::OnInputEnd(const std::string& text) {
    m_Name = text;
    // Withdraws an approval given to the previous text, so the button stays shut through every
    // early return below and until the server answers.
    SetAvailable(false);
    const auto say = [this](std::string_view key) { m_AlertText->SetText(LM::GetText(key)); };
    // The checks run from length to characters to forbidden words, and the first that fails picks
    // the message. None of these failures reaches the server.
    if (IsTooShort(m_Name)) return say("com@EmptyNameAlert");
    if (!CheckStringValidUtil::IsAccountValid(m_Name)) return say("com@NameInvalideHint");
    if (LanguageFilter::HasKeyWordText(m_Name)) return say("com@NameInvalidate");
    const uint32_t transaction =
        UnionCreateAndJoinService::GetInstance()->reqCheckWordEnable(m_Name, UnionCreateAndJoinService::UserName);
    // The field is the player's again once the answer is in: a taken name must be changeable.
    ButtonLoading::Show(transaction, m_InputField);
}

// The event brings no result of its own; the answer is looked up in the service under the current
// m_Name.
void ChangeUserNameView::OnNameChecked() {
    const bool isFree =
        UnionCreateAndJoinService::GetInstance()->getIsNameEnable(m_Name, UnionCreateAndJoinService::UserName);
    m_AlertText->SetText(isFree ? "" : LM::GetText("com@NameNA"));
    SetAvailable(isFree);
}

// Picture and button change together, so the mark beside the field always agrees with whether the
// name can be confirmed.
void ChangeUserNameView::SetAvailable(bool available) {
    m_StatusImage->SetPicture(available ? m_AvailableSprite : m_UnavailableSprite);
    m_Button->SetInteractable(available);
}

void ChangeUserNameView::OnButtonClick() {
    // Checks the stored name once more just before sending; an empty m_Name ends here too.
    if (!IsNameAllowed(m_Name)) return;
    const Ptr<LoginService> login = LoginService::GetInstance();
    // Confirming a name completes this tutorial step, unless it is already in the player's list.
    // It does not wait for the rename to succeed.
    if (!login->BaseInfo()->step_list.Contains(kRenameTutorialStep)) {
        TutoCheckBtnClick::FinishTutoByTutoID(kRenameTutorialStep);
    }
    ButtonLoading::Show(login->ReqChangeUserName(m_Name), m_Button);
}

void ChangeUserNameView::OnNameChanged() {
    ViewManager::CloseAllPopups();
    ShortHint::Show(LM::GetText("com@ChangeNameSuccess"));
}

// The window stays open and m_Name is kept, so the player can edit the name or try again.
void ChangeUserNameView::OnNameChangeFail() { Alert::Show(nullptr, LM::GetText("com@ChangeNameFail")); }

void ChangeUserNameView::OnDestroy() {
    // Resets the name answers when the window goes, but only if the service exists, so that
    // closing does not depend on it.
    if (UnionCreateAndJoinService::HasInstance()) UnionCreateAndJoinService::GetInstance()->resetNameDic();
    BaseCanvas::OnDestroy();
}

} // namespace zen
