/*
 * Sends the typed code in upper case when the button is pressed. InviteCodeService handles the
 * answer, so nothing comes back to this view.
 */
#include "items/awards/InviteCodeView.h"

#include "base/Strings.h"
#include "engine/ui/InputField.h"
#include "items/awards/InviteCodeService.h"
#include "platform/analytics/AnalyticsManager.h"

namespace zen {

void InviteCodeView::Describe(Type<InviteCodeView>& type) { type.Handler("OnBtnClick", &InviteCodeView::OnBtnClick); }

Ref<InviteCodeView> InviteCodeView::create() { return Instantiate<InviteCodeView>("ui/more/InviteCodeView"); }

void InviteCodeView::OnCreate() {
    BaseCanvas::OnCreate();
    // Found by path, so renaming or moving a node on it in the template breaks the lookup.
    inputfield = GetNode()->Find("Panel/Panel/InputField")->GetComponent<InputField>();
}

void InviteCodeView::OnBtnClick() {
    const std::string& code = inputfield->Text();
    if (code.empty()) return;
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("promotecode_redeem");
    InviteCodeService::GetInstance()->ReqGetCDKeyAward(ToUpper(code));
}

} // namespace zen
