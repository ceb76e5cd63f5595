#include "login/views/AccountChecks.h"

#include "base/Strings.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Palette.h"
#include "ui/view/ShortHint.h"

namespace zen {
namespace {

/// The field's ground is dark, so its text takes the colour too, where it shows.
void Tint(const Ref<InputField>& field, const Color& color) {
    if (!field) return;
    if (const Ref<Image> background = field->GetComponent<Image>()) background->SetColor(color);
    if (const Ref<Node> text = field->GetNode()->Find("Text")) {
        if (const Ref<Label> label = text->GetComponent<Label>()) label->SetColor(color);
    }
}

} // namespace

bool PassesChecks(std::initializer_list<FieldCheck> checks) {
    for (const FieldCheck& check : checks) {
        if (check.passes) {
            Tint(check.field, Palette::kText);
            continue;
        }
        Tint(check.field, Palette::kBad);
        ShortHint::Show(LM::GetText(check.key));
        return false;
    }
    return true;
}

bool IsTooShort(std::string_view text, bool trimmed) {
    return Utf16Length(trimmed ? Trim(text) : std::string(text)) < kShortestAccountText;
}

UserData StoredAccount() { return Cookie::GetData<UserData>(Cookie::USER_DATA).Ensure(); }

UserData NoAutoLogin() { return UserData{.AutoLogin = 0}; }

} // namespace zen
