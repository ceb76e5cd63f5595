#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zen {

/// Fills the placeholders "#0#" to "#9#" of a template, lowest number first, wherever they stand. `valueOf` gives a
/// number's text, or nothing to stop there: that placeholder and all higher ones stay as written. It is asked only
/// for numbers that the template holds. What a value puts in is never read as a placeholder, so a player's name
/// that reads "#0#" is shown as it is.
std::string FillPlaceholders(std::string_view text, const std::function<std::optional<std::string>(int)>& valueOf);

} // namespace zen
