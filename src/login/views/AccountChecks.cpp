#include "login/views/AccountChecks.h"

#include "base/Strings.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Palette.h"

namespace zen {
namespace {

void Tint(const Ref<InputField>& field, const Color& color) {
    if (const Ref<Image> background = field ? field->GetComponent<Image>() : nullptr) background->SetColor(color);
}

} // namespace

bool PassesChecks(std::initializer_list<FieldCheck> checks) {
    for (const FieldCheck& check : checks) {
        if (check.passes) {
            Tint(check.field, Palette::kText);
            continue;
        }
        Tint(check.field, Palette::kBad);
        // TODO(hud): GameHint::Show(LM::GetText(check.key))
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
