/*
 * Holds how a widget looks and touches its node when a change of look calls for a new drawing.
 * Tint fades run apart from the widgets, in one list taken from `Stage::Local`: `FadeTint`
 * replaces the widget's entry there, and `AdvanceFades` moves the tints on and drops entries that
 * are finished or have lost their widget.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Stage.h"

namespace zen {
namespace {

struct TintFade {
    Ref<Widget> widget;
    Color target;
    float secondsLeft;
};

std::vector<TintFade>& Fades() { return Stage::Local<std::vector<TintFade>>(); }

} // namespace

void Widget::Describe(Type<Widget>& type) {
    type.Field("color", &Widget::m_Color)
        .Field("grey", &Widget::m_Grey)
        .Field("additive", &Widget::m_Additive)
        .Field("material", &Widget::m_Material)
        .Field("hittable", &Widget::m_Hittable);
}

void Widget::SetColor(const Color& color) {
    if (std::exchange(m_Color, color) != color) Redraw();
}

void Widget::SetAlpha(float alpha) { SetColor({m_Color.r, m_Color.g, m_Color.b, alpha}); }

void Widget::FadeTint(const Color& tint, float seconds) {
    // Comes first so that a widget has one fade at most, and so that asking for the present tint
    // stops a running fade.
    std::erase_if(Fades(), [this](const TintFade& fade) { return fade.widget.Get() == this; });
    if (tint == m_Tint) return;
    if (seconds > 0) return Fades().push_back({this, tint, seconds});
    m_Tint = tint;
    Redraw();
}

void Widget::AdvanceFades(float realSeconds) {
    for (TintFade& fade : Fades()) {
        if (!fade.widget) continue;
        Color& tint = fade.widget->m_Tint;
        // The share is taken of the time left, which keeps the pace even: with 1 s left a step of
        // 0.25 covers a quarter, then with 0.75 left a third of the rest, again a quarter of the
        // whole.
        tint = realSeconds >= fade.secondsLeft ? fade.target : Lerp(tint, fade.target, realSeconds / fade.secondsLeft);
        fade.secondsLeft -= realSeconds;
        fade.widget->Redraw();
    }
    std::erase_if(Fades(), [](const TintFade& fade) { return !fade.widget || fade.secondsLeft <= 0; });
}

void Widget::SetGrey(bool grey) {
    if (std::exchange(m_Grey, grey) != grey) Redraw();
}

void Widget::SetAdditive(bool additive) {
    if (std::exchange(m_Additive, additive) != additive) Redraw();
}

void Widget::SetMaterial(const Ptr<Material>& material) {
    if (std::exchange(m_Material, material) != material) Redraw();
}

void Widget::Redraw() { GetNode()->Touch(); }
void Widget::OnEnable() { Redraw(); }
void Widget::OnDisable() { Redraw(); }

} // namespace zen
