/*
 * Sets a target widget's tint, picture or font colour from a control state. States arrive by the
 * message "OnSetStateTransition" or through SetCurrentSelectionState, and both paths end in
 * DoStateTransition, which does nothing while the node is inactive or has no target. The mode then
 * picks one of three sets of looks, each filled from the template in the order normal, pressed,
 * disabled.
 */
#include "ui/buttons/ButtonTransition.h"

#include "engine/ui/Image.h"
#include "ui/text/TText.h"

namespace zen {

// A template gives each look as "normal | pressed | disabled".
void ButtonTransition::Describe(Type<ButtonTransition>& type) {
    using Self = ButtonTransition;
    type.Field("m_TargetGraphic", &Self::targetGraphic)
        .Field("m_Transition", &Self::transition)
        .Field("m_Colors",
               [](Self& self, const List<Color>& all) {
                   // The multiplier and the fade time are not in the braces, so they go back to
                   // their defaults, 1 and 0.1.
                   self.colors = {all[0], all[1], all[2]};
               })
        .Field("m_SpriteState",
               [](Self& self, const List<Ptr<Picture>>& all) {
                   self.spriteState = {all[0], all[1], all[2]};
               })
        .Field("m_FontColorState",
               [](Self& self, const List<FontColor>& all) {
                   self.fontColorState = {all[0], all[1], all[2]};
               })
        .Handler("OnSetStateTransition", &Self::OnSetStateTransition);
}

void ButtonTransition::OnSetStateTransition(SelectionState state) {
    GetNode()->IsActive() ? DoStateTransition(state, false) : SetCurrentSelectionState(state);
}

void ButtonTransition::SetCurrentSelectionState(SelectionState state) {
    // The new state is stored before the comparison, so it is kept even when the node is inactive
    // and DoStateTransition returns at once.
    if (std::exchange(m_CurrentSelectionState, state) != state) DoStateTransition(state, false);
}

void ButtonTransition::DoStateTransition(SelectionState state, bool instant) {
    if (!GetNode()->IsActive() || !targetGraphic) return;
    const auto choose = [state](const auto& normal, const auto& pressed, const auto& disabled) {
        // A state other than Pressed or Disabled takes the normal look.
        return state == SelectionState::Pressed ? pressed : state == SelectionState::Disabled ? disabled : normal;
    };
    if (transition == Transition::ColorTint) {
        const Color tint = choose(colors.normalColor, colors.pressedColor, colors.disabledColor);
        targetGraphic->FadeTint(tint * colors.colorMultiplier, instant ? 0 : colors.fadeDuration);
    } else if (transition == Transition::SpriteSwap && image()) {
        // Pictures and font colours change at once, so `instant` matters to the tint alone.
        image()->SetOverridePicture(
            choose(spriteState.normalSprite, spriteState.pressedSprite, spriteState.disabledSprite));
    } else if (transition == Transition::FontColor && text()) {
        text()->SetFontColor(
            choose(fontColorState.normalColor, fontColorState.pressedColor, fontColorState.disabledColor));
    }
}

Ref<Image> ButtonTransition::image() const { return targetGraphic.As<Image>(); }

Ref<TText> ButtonTransition::text() const { return targetGraphic.As<TText>(); }

} // namespace zen
