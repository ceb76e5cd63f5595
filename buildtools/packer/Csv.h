#pragma once

#include "Source.h"

namespace zen::packer {

struct Line {
    std::string where; ///< "file:line"
    std::string_view text;
};

/// The lines that are not blank, comments included. They point into the source.
std::vector<Line> LinesOf(const Source& source);

/// Cuts a line at its commas. Blanks round a cell are dropped; in a quoted cell "" stands for one quote.
/// Throws on a quote that is not closed.
std::vector<std::string> SplitCells(std::string_view line);

/// The pieces between the separators, trimmed, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

/// Appends <name>text</name>, escaped.
void AppendElement(std::string& xml, std::string_view name, std::string_view text);

} // namespace zen::packer
