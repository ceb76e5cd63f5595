/*
 * Cuts text into lines, cells and pieces by taking them off the front of a string_view, which
 * shrinks until nothing is left. Lines are cut before quotes are looked at, so a quoted cell
 * cannot run over a line end.
 */
#include "Csv.h"

#include <fmt/format.h>

namespace zen::packer {

namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Removes the text up to the next separator, and that separator, from `rest`.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    // Without a separator the piece is the whole rest; the clamp below then empties `rest` instead
    // of running past its end.
    const std::string_view piece = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
    return piece;
}

std::string TakeQuoted(std::string_view& rest) {
    std::string cell;
    // Each round takes one quoted stretch, and a quote right behind it means a doubled one: "a""b"
    // yields a, then a quote, then b.
    while (rest.starts_with('"')) {
        const size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) {
            throw std::runtime_error("a quote is not closed");
        }
        cell += rest.substr(1, close - 1);
        rest.remove_prefix(close + 1);
        if (rest.starts_with('"')) {
            cell += '"';
        }
    }
    return cell;
}

} // namespace

std::vector<Line> LinesOf(const Source& source) {
    std::vector<Line> lines;
    std::string_view rest = source.text;
    // Blank lines are counted though they are not returned, so that the numbers match the file.
    for (int number = 1; !rest.empty(); ++number) {
        std::string_view text = TakeUntil(rest, '\n');
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        if (!Trim(text).empty()) {
            lines.push_back({fmt::format("{}:{}", source.origin, number), text});
        }
    }
    return lines;
}

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    for (bool more = true; more;) {
        line = Trim(line);
        std::string cell = TakeQuoted(line);
        // Looked up after the quoted part is gone, so commas inside quotes do not count, and
        // before TakeUntil removes the comma. Hence "a," gives two cells, the second empty, and an
        // empty line gives one.
        more = line.find(',') != std::string_view::npos;
        cell += Trim(TakeUntil(line, ','));
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        if (const std::string_view piece = Trim(TakeUntil(text, separator)); !piece.empty()) {
            pieces.emplace_back(piece);
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    // For text that is all blanks the clamp removes everything, and npos + 1 below wraps to 0,
    // which gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Quotes are left as they are, so this suits element content but not attribute values. `name` is
// written unescaped.
void AppendElement(std::string& xml, std::string_view name, std::string_view text) {
    xml.append("<").append(name).append(">");
    for (const char c : text) {
        switch (c) {
        case '<': xml += "&lt;"; break;
        case '>': xml += "&gt;"; break;
        case '&': xml += "&amp;"; break;
        default: xml += c;
        }
    }
    xml.append("</").append(name).append(">");
}

} // namespace zen::packer
