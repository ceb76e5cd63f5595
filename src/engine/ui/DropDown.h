#pragma once

#include "base/Multicast.h"
#include "engine/ui/Control.h"

namespace zen {

class Label;

/// One choice from a list. A click shows a copy of the inactive `list` node in front of everything, with a copy of
/// its `item`, a toggle with a label, for each option.
class DropDown : public Control, public ClickHandler {
public:
    static void Describe(Type<DropDown>& type);

    const List<std::string>& Options() const { return m_Options; }
    /// Keeps the chosen index where it can, and fires nothing.
    void SetOptions(const List<std::string>& options);
    int Chosen() const { return m_Chosen; }
    /// Kept within the options.
    void SetChosen(int index);

    bool IsOpen() const { return static_cast<bool>(m_Shield); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    /// At once on every real change, also one made by code.
    Multicast<void(int)> onChange;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCaption();
    Ref<Node> MakeShield(Node& canvas);
    Ref<Node> AddItems(Node& list);
    static void FitOnScreen(Node& list, const Node& owner, float contentHeight);

    List<std::string> m_Options;
    int m_Chosen = 0;
    Ref<Label> m_Caption;
    Ref<Node> m_List;
    Ref<Node> m_Shield; ///< Covers the canvas behind the open list, and closes it when tapped.
};

} // namespace zen
