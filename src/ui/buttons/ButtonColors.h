#pragma once

#include "core/FontColor.h"
#include "engine/ui/Button.h"

namespace zen {

class Image;
class Widget;

/// Colours a button's label by whether the button can be pressed, and while it is.
class ChangeButtonColorUtil : public Component, public PressHandler {
public:
    static void Describe(Type<ChangeButtonColorUtil>& type);

    void OnStatusChange();
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Widget> m_TargetGraphic;
    Color m_PressColor = FontColorExtensionMethods::GetColor(FontColor::WHITE);
    Color m_InteractableTrueColor = FontColorExtensionMethods::GetColor(FontColor::ORANGE);
    Color m_InteractableFalseColor = FontColorExtensionMethods::GetColor(FontColor::GRAY);

    Ref<Button> m_pButton;
    bool m_bInteractable = false;
    Color m_pOriginalColor;
};

/// Lights a button's child "Text" and some images while it is held, for two seconds at most.
class ChangeButtonTextColorUtil : public Component, public PressHandler {
public:
    static void Describe(Type<ChangeButtonTextColorUtil>& type);

    void resetColor() { Show(LightColor, OriginalSprite); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { resetColor(); }

private:
    void OnCreate() override;
    void Show(const Color& color, const Ptr<Picture>& picture);

    Color HightColor = Color::FromBytes(137, 255, 248);
    Color LightColor = Color::White();
    Ptr<Picture> PressSprite;
    List<Ref<Image>> needToChangeColor;

    Ref<Widget> needChangeText;
    Ptr<Picture> OriginalSprite;
};

/// Gives several widgets one colour, a moment after it was last set. Being enabled sets the default.
class ChangeColorUtil : public Component {
public:
    static void Describe(Type<ChangeColorUtil>& type);

    const Color& color() const { return m_Color; }
    void SetColor(const Color& color);

private:
    void OnEnable() override { SetColor(m_DefaultColor); }
    void OnChangeColor();

    Color m_DefaultColor = Color::White();
    List<Ref<Widget>> m_Graphics;
    Color m_Color;
};

} // namespace zen
