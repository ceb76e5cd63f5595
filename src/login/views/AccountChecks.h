#pragma once

#include "engine/scene/Node.h"
#include "protocol/Records.h"

namespace zen {

class InputField;

/// One check of an account form: the field it is about, whether it passes, and the key of what to tell the player.
struct FieldCheck {
    Ref<InputField> field;
    bool passes = true;
    std::string_view key;
};

/// Goes through the checks in order up to the first that fails: the fields before it turn white, its field red, and its
/// text is shown as a hint. True when all pass.
bool PassesChecks(std::initializer_list<FieldCheck> checks);

/// Account names and passwords need this many characters, spaces round them not counted.
inline constexpr int kShortestAccountText = 6;
/// Whether the text, trimmed or not, is shorter than that.
bool IsTooShort(std::string_view text, bool trimmed = true);

/// The account stored on this device; empty, with automatic login on, when there is none.
UserData StoredAccount();
/// A record that only says: do not log in by yourself.
UserData NoAutoLogin();

} // namespace zen
