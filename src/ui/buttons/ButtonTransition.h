#pragma once

#include "core/FontColor.h"
#include "engine/ui/Control.h"

namespace zen {

class Image;
class TText;
class Widget;

struct TSpriteState {
    Ptr<Picture> normalSprite;
    Ptr<Picture> pressedSprite;
    Ptr<Picture> disabledSprite;

    bool operator==(const TSpriteState&) const = default;
};

struct FontColorState {
    FontColor normalColor = FontColor::OTHER;
    FontColor pressedColor = FontColor::WHITE;
    FontColor disabledColor = FontColor::GRAY;

    bool operator==(const FontColorState&) const = default;
};

/// Beside a TButton: shows its state on one more widget, by a tint, a picture or a text colour.
class ButtonTransition : public Component {
public:
    using SelectionState = ControlState;
    enum class Transition { ColorTint, SpriteSwap, FontColor };

    struct Tints {
        Color normalColor = Color::White();
        Color pressedColor = Color::FromBytes(200, 200, 200);
        Color disabledColor = Color::FromBytes(200, 200, 200, 128);
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };

    static void Describe(Type<ButtonTransition>& type);

    /// While the node is active the state is shown but not recorded; otherwise only recorded.
    void OnSetStateTransition(SelectionState state);
    SelectionState currentSelectionState() const { return m_CurrentSelectionState; }
    void SetCurrentSelectionState(SelectionState state);
    void DoStateTransition(SelectionState state, bool instant);
    /// Shows the recorded state at once.
    void DoStateTransition() { DoStateTransition(m_CurrentSelectionState, true); }

    /// The target, if it is of that kind.
    Ref<Image> image() const;
    Ref<TText> text() const;

    Ref<Widget> targetGraphic;
    Transition transition = Transition::ColorTint;
    Tints colors;
    TSpriteState spriteState;
    FontColorState fontColorState;

private:
    SelectionState m_CurrentSelectionState = SelectionState::Normal;
};

} // namespace zen
