/*
 * Three components that recolour widgets. ChangeButtonColorUtil watches its button's interactable
 * state and adds a colour for the press, ChangeButtonTextColorUtil swaps colours and a picture
 * between press and release, and ChangeColorUtil stores a colour and applies it after a short
 * delay.
 */
#include "ui/buttons/ButtonColors.h"

#include "engine/ui/Image.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void ChangeButtonColorUtil::Describe(Type<ChangeButtonColorUtil>& type) {
    type.Field("m_TargetGraphic", &ChangeButtonColorUtil::m_TargetGraphic)
        .Field("m_PressColor", &ChangeButtonColorUtil::m_PressColor)
        .Field("m_InteractableTrueColor", &ChangeButtonColorUtil::m_InteractableTrueColor)
        .Field("m_InteractableFalseColor", &ChangeButtonColorUtil::m_InteractableFalseColor);
}

void ChangeButtonColorUtil::OnCreate() {
    m_pButton = GetComponent<Button>();
    // Without a button the component turns itself off, because OnUpdate uses m_pButton unchecked.
    m_pButton ? OnStatusChange() : SetEnabled(false);
}

void ChangeButtonColorUtil::OnUpdate() {
    // Writing only on a change leaves the press colour alone in the frames between.
    if (m_pButton->Interactable() != m_bInteractable) OnStatusChange();
}

void ChangeButtonColorUtil::OnStatusChange() {
    m_bInteractable = m_pButton->Interactable();
    if (m_TargetGraphic)
        m_TargetGraphic->SetColor(m_bInteractable ? m_InteractableTrueColor : m_InteractableFalseColor);
}

void ChangeButtonColorUtil::OnPointerDown(const PointerEvent&) {
    if (!m_TargetGraphic || !m_pButton->Interactable()) return;
    // Saved at each press, so the release brings back whatever colour was showing, even one set
    // from outside.
    m_pOriginalColor = m_TargetGraphic->GetColor();
    m_TargetGraphic->SetColor(m_PressColor);
}

void ChangeButtonColorUtil::OnPointerUp(const PointerEvent&) {
    // If the button was disabled during the press, the colour for that state must stay, so nothing
    // is restored.
    if (m_TargetGraphic && m_pButton->Interactable()) m_TargetGraphic->SetColor(m_pOriginalColor);
}

void ChangeButtonTextColorUtil::Describe(Type<ChangeButtonTextColorUtil>& type) {
    type.Field("HightColor", &ChangeButtonTextColorUtil::HightColor)
        .Field("LightColor", &ChangeButtonTextColorUtil::LightColor)
        .Field("PressSprite", &ChangeButtonTextColorUtil::PressSprite)
        .Field("needToChangeColor", &ChangeButtonTextColorUtil::needToChangeColor);
}

void ChangeButtonTextColorUtil::OnCreate() {
    if (const Ref<Node> text = GetNode()->Find("Text")) needChangeText = text->GetComponent<Widget>();
    if (const auto image = GetComponent<Image>()) OriginalSprite = image->GetPicture();
}

void ChangeButtonTextColorUtil::OnPointerDown(const PointerEvent&) {
    constexpr float kLongestPress = 2;
    Show(HightColor, PressSprite);
    // Ends the lit state even if no release arrives; a new press starts the two seconds afresh.
    Reschedule(kLongestPress, &ChangeButtonTextColorUtil::resetColor);
}

void ChangeButtonTextColorUtil::Show(const Color& color, const Ptr<Picture>& picture) {
    if (needChangeText) needChangeText->SetColor(color);
    // Tests PressSprite and not the argument, so without a press picture the Image is never looked
    // up, on press or on reset.
    if (PressSprite) GetComponent<Image>()->SetPicture(picture);
    for (const Ref<Image>& image : needToChangeColor) image->SetColor(color);
}

void ChangeColorUtil::Describe(Type<ChangeColorUtil>& type) {
    type.Field("m_DefaultColor", &ChangeColorUtil::m_DefaultColor).Field("m_Graphics", &ChangeColorUtil::m_Graphics);
}

void ChangeColorUtil::SetColor(const Color& color) {
    m_Color = color;
    // Several calls within the delay end in one repaint with the last colour, so one set right
    // after enabling replaces the default before it shows. Meanwhile color() already returns the
    // new value.
    Reschedule(BaseCanvas::REFRESH_VIEW_DELAY, &ChangeColorUtil::OnChangeColor);
}

void ChangeColorUtil::OnChangeColor() {
    for (const Ref<Widget>& graphic : m_Graphics) graphic->SetColor(m_Color);
}

} // namespace zen
