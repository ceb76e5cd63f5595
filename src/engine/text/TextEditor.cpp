/*
 * Edits a UTF-8 text by byte offsets. New text enters only through Insert, which tests it
 * character by character against the rules, and each edit ends in MoveCaret, which keeps the caret
 * out of the middle of a character and drops the selection.
 */
#include "engine/text/TextEditor.h"

#include "base/Strings.h"

namespace zen {
namespace {

bool IsContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

bool IsControl(char32_t character) { return character < U' ' || character == 0x7F; }

bool IsAsciiLetter(char32_t character) { return (character | 0x20) >= U'a' && (character | 0x20) <= U'z'; }

} // namespace

void TextEditor::MoveCaret(size_t offset, bool select) {
    // At the end of the text the loop reads the string's terminating zero, which is no
    // continuation byte. With a two-byte character at 3, offset 4 falls back to 3.
    m_Caret = std::min(offset, m_Text.size());
    while (m_Caret > 0 && IsContinuationByte(m_Text[m_Caret])) --m_Caret;
    if (!select) m_Anchor = m_Caret;
}

void TextEditor::SelectAll() {
    m_Anchor = 0;
    m_Caret = m_Text.size();
}

void TextEditor::Insert(std::string_view text) {
    std::string before = m_Text.substr(0, SelectionBegin());
    const std::string after = m_Text.substr(SelectionEnd());
    int length = Utf16Length(before) + Utf16Length(after);
    for (const char32_t character : ToUtf32(text)) {
        // The text in before grows with each accepted character, so later ones are tested against
        // it: "1.5.2" as a decimal becomes "1.52".
        if (!Accepts(character, before, after)) continue;
        const std::string bytes = ToUtf8(std::u32string_view(&character, 1));
        length += Utf16Length(bytes);
        // The first character that does not fit ends the insertion, so a shorter one after it
        // cannot slip in.
        if (rules.limit > 0 && length > rules.limit) break;
        before += bytes;
    }
    if (before.size() == SelectionBegin()) return;
    m_Text = before + after;
    MoveCaret(before.size());
}

void TextEditor::EraseSelection() {
    m_Text.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    MoveCaret(SelectionBegin());
}

void TextEditor::SetText(std::string_view text) {
    const std::string copy(text); // It may be a view of our own text.
    SelectAll();
    // Erased first, so a text that is refused whole leaves the editor empty.
    EraseSelection();
    Insert(copy);
}

bool TextEditor::Accepts(char32_t character, std::string_view before, std::string_view after) const {
    const bool digit = character >= U'0' && character <= U'9';
    const bool sign = character == U'-' && before.empty();
    const bool point = character == U'.' && !Contains(before, ".") && !Contains(after, ".");
    switch (rules.kind) {
    case InputKind::Text: return !IsControl(character) || (character == U'\n' && rules.multiline);
    case InputKind::Password: return !IsControl(character);
    case InputKind::Digits: return digit;
    // Nothing may go in front of a minus sign: with the caret before "-5", a 3 is refused.
    case InputKind::Integer: return (digit || sign) && !after.starts_with('-');
    case InputKind::Decimal: return (digit || sign || point) && !after.starts_with('-');
    case InputKind::Alphanumeric: return digit || IsAsciiLetter(character);
    }
    return false;
}

} // namespace zen
