/*
 * Keeps the help button in step with the number of requests the player can help, and sends help
 * for them at a press. Alliance and help events lead to a delayed redraw, which reads the count
 * afresh and shows or hides the button. A press sends one request and then waits for the help
 * service's event; that event ends the waiting and brings up the thanks a moment later.
 */
#include "alliance/views/UnionHelpControl.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionHelpService.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "ui/block/ButtonLoading.h"
#include "ui/widgets/NumPanel.h"

namespace zen {

void UnionHelpControl::Describe(Type<UnionHelpControl>& type) { type.Handler("helpAll", &UnionHelpControl::helpAll); }

void UnionHelpControl::OnCreate() {
    m_pCanvasGroup = GetNode()->GetOrAddComponent<FadeGroup>();
    if (const Ref<Node> badge = GetNode()->Find("HelpPanel/NumPanel")) m_pNumPanel = badge->GetComponent<NumPanel>();
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->Listen(UnionCreateAndJoinService::ON_CREATE_UNION, {this, &UnionHelpControl::RefreshView});
    alliance->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION, {this, &UnionHelpControl::RefreshView});
    alliance->Listen(UnionCreateAndJoinService::ON_UNION_BUILD_COMPLETE, {this, &UnionHelpControl::RefreshView});
    UnionHelpService::GetInstance()->Listen(UnionHelpService::ON_HELP_LIST_CHANGE,
                                            {this, &UnionHelpControl::RefreshView});
}

// The first drawing skips the delay that event-driven ones have.
void UnionHelpControl::OnStart() { OnRefreshView(); }

void UnionHelpControl::RefreshView() { Reschedule(kRefreshDelay, &UnionHelpControl::OnRefreshView); }

void UnionHelpControl::OnRefreshView() {
    // The order matters: each service is asked whether it exists before it is used, and the login
    // is checked before the alliance. A failed check counts as 0 and hides the button.
    const int count = LoginService::HasInstance() && LoginService::GetInstance()->IsLogined() &&
                              LoginService::GetInstance()->HasUnion() && UnionHelpService::HasInstance()
                          ? UnionHelpService::GetInstance()->NeedHelpNumWithoutSelf()
                          : 0;
    const bool show = count > 0;
    if (show) {
        if (m_pNumPanel) m_pNumPanel->SetValue(count);
        if (const Ref<Button> button = GetNode()->GetComponent<Button>()) button->SetInteractable(true);
    }
    // The node is faded and not deactivated. Both input flags follow the alpha, so the invisible
    // button takes no presses and does not block what lies beneath it.
    m_pCanvasGroup->SetAlpha(show ? 1.0f : 0.0f);
    m_pCanvasGroup->SetInteractable(show);
    m_pCanvasGroup->SetBlocksPointer(show);
    if (const Ref<Node> help = GetNode()->Find("HelpPanel")) help->SetActive(true);
    if (const Ref<Node> jump = GetNode()->Find("JumpPanel")) jump->SetActive(false);
}

void UnionHelpControl::helpAll() {
    // The exact comparison holds because OnRefreshView sets the alpha to exactly 1 or 0.
    if (m_pCanvasGroup->Alpha() == 0.0f) return;
    const auto help = UnionHelpService::GetInstance();
    // The thanks wait for the server to take the help: nothing sent, or nothing taken, earns none.
    const uint32_t request = help->ReqHelpAlliance(help->HelpableRequests());
    if (request == 0) return;
    // Pressable again once the answer is in, whatever it says.
    if (const Ref<Button> button = GetNode()->GetComponent<Button>()) ButtonLoading::Show(request, button);
    // Removing first leaves one registration even if the button is pressed again before the event
    // comes; two could show the thanks twice.
    help->RemoveEventListener(UnionHelpService::ON_HELP_OTHER, {this, &UnionHelpControl::OnHelped});
    help->AddEventListener(UnionHelpService::ON_HELP_OTHER, {this, &UnionHelpControl::OnHelped});
}

void UnionHelpControl::OnDestroy() {
    // The listener is still there if the control goes between a press and its event. Existing
    // allows for the service having gone first.
    if (const auto help = UnionHelpService::Existing())
        help->RemoveEventListener(UnionHelpService::ON_HELP_OTHER, {this, &UnionHelpControl::OnHelped});
}

void UnionHelpControl::OnHelped() {
    // Listening ends with the first event, so help reported later without a new press brings no
    // thanks.
    if (const auto help = UnionHelpService::Existing())
        help->RemoveEventListener(UnionHelpService::ON_HELP_OTHER, {this, &UnionHelpControl::OnHelped});
    CallLater(kThanksDelay, &UnionHelpControl::ShowThanks);
}

void UnionHelpControl::ShowThanks() {
    GameHint::Show(LM::GetText("com@helpSucess"), TResources::LoadSprite("icon/other/Alliance_Help", "png"));
}

} // namespace zen
