#pragma once

namespace zen {

class Node;

/// Adapts font sizes to languages whose texts run long, by the rules of `LanguageSizeSetting`.
class DynamicFontSize {
public:
    /// For a view or row that is shown for the first time. Applied twice, a size may be mapped twice.
    static void setSize(const Node& root);

    /// Applies the rules that `setSize` has read to every active label that has a text.
    static void SetTextSize(const Node& root);
    /// The same for every active `TText`, empty or not.
    static void SetTTextSize(const Node& root);

    /// Forgets the rules, so that the next view reads those of the language as it is then.
    static void OnDestroy();
};

} // namespace zen
