#pragma once

#include "engine/scene/Component.h"

// Three ways for buttons to come on screen.
namespace zen {

class FadeGroup;
class Image;

/// Switches the buttons of a menu on one after another, and fades the rest of the menu in.
class ButtonAppearControler : public Component {
public:
    static void Describe(Type<ButtonAppearControler>& type);

    const List<Ref<Node>>& ButtonList() const { return m_ButtonList; }
    /// Also shows them.
    void SetButtonList(const List<Ref<Node>>& buttons);
    /// During an appearance it goes on from the button that has been reached.
    void Show();

private:
    void OnCreate() override;
    void OnStart() override;
    Task OpenButtons();

    List<Ref<Node>> m_ButtonList;
    List<Ref<FadeGroup>> alphaShowList;
    Ref<FadeGroup> TotalCanvasGroup;
    float durTime = 0.3f;
    int BtnIndex = 0;
};

/// Fades a button's background in with a flash, and then shows its icon.
class ButtonAppearEffect : public Component {
public:
    static void Describe(Type<ButtonAppearEffect>& type);

    void show();
    void hide();

private:
    void OnCreate() override;
    void OnStart() override;
    void SetFlashing(bool flashing);

    bool showInStart = false;
    Ref<Image> ButtonBG;
    Ref<Image> Icon;
    Ref<Node> FlashePoint;
    Color showColor = Color::White();
    Color hideColor = Color::White().WithAlpha(0);
    float durTime = 0.3f;
};

/// After a delay, grows a button's background from its middle. The button takes no taps until then.
class ShowButtonAnimator : public Component {
public:
    static void Describe(Type<ShowButtonAnimator>& type);

    /// Ignored while it plays.
    void Play();
    void OnDone();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { ShowContent(true); }
    void Reveal();
    void ShowContent(bool shown);
    void SetUsable(bool usable);

    float m_Delay = 0;
    bool m_OnStart = true;
    bool m_OnEnable = false;
    Ref<Node> m_Background;
    Ref<Node> m_ContentObject;

    Ref<FadeGroup> m_CanvasGroup;
    bool m_IsPlaying = false;
};

} // namespace zen
