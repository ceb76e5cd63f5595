#pragma once

#include "base/List.h"

#include <string>
#include <string_view>

namespace zen {

/// What a table cell or parameter can be read as.
template <class T>
concept CellValue = std::same_as<T, int> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> ||
    std::same_as<T, uint64_t> || std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string>;

/// Typed values from the text of table cells.
class SplitToList {
public:
    /// Empty pieces are skipped, and a lone blank is an empty list. Throws on a piece that is no T.
    template <CellValue T = int>
    static List<T> Split(std::string_view strText, char cSeparator = '|');

    /// Blanks round a number and a sign are fine. Throws if the text is no T.
    template <CellValue T>
    static T Convert(std::string_view strText);
};

} // namespace zen
