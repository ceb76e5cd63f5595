#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zen {

/// What a player may type.
enum class InputKind { Text, Password, Digits, Integer, Decimal, Alphanumeric };

/// A text being edited, with its caret and selection. Offsets are bytes and never fall inside a character. The text is
/// always valid UTF-8 that keeps to the rules.
class TextEditor {
public:
    struct Rules {
        InputKind kind = InputKind::Text;
        int limit = 0; ///< In UTF-16 units; 0 for none.
        bool multiline = false;
    };

    Rules rules;

    const std::string& Text() const { return m_Text; }
    size_t Caret() const { return m_Caret; }
    size_t SelectionBegin() const { return std::min(m_Anchor, m_Caret); }
    size_t SelectionEnd() const { return std::max(m_Anchor, m_Caret); }
    bool HasSelection() const { return m_Anchor != m_Caret; }
    std::string Selection() const { return m_Text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    /// With `select`, the selection stretches to the new place; otherwise it is dropped.
    void MoveCaret(size_t offset, bool select = false);
    void SelectAll();

    /// Puts as much of `text` as the rules allow in place of the selection. If they allow none, nothing changes.
    void Insert(std::string_view text);
    void EraseSelection();
    /// Replaces everything and leaves the caret at the end.
    void SetText(std::string_view text);

private:
    bool Accepts(char32_t character, std::string_view before, std::string_view after) const;

    std::string m_Text;
    size_t m_Anchor = 0;
    size_t m_Caret = 0;
};

} // namespace zen
