#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Camera;
class Label;
class Template;

/// Asks for the welcome line when the station first opens after it starts, and while it exists keeps other voice
/// lines quiet: they look for an object of its name. It goes a second after that station has loaded.
class WelcomeVoiceManager : public Component {
public:
    static constexpr float kLifeAfterStation = 1;

private:
    void OnStart() override;
    void OnSceneLoaded(const std::string& scene);
};

/// A short effect where a touch ends, in the game scenes. There is one for the whole run: a later copy removes
/// itself. Effects are kept for reuse, the one freed last taken first.
class OverlayClickEffect : public Component {
public:
    static void Describe(Type<OverlayClickEffect>& type);

    static constexpr float kEffectTime = 0.5f;
    /// How far in front of the overlay's camera an effect stands.
    static constexpr float kDepth = 2;

    static Ref<OverlayClickEffect> Instance() { return instance; }
    int Pooled() const { return arr.Count(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Place(Vec2 screenPoint);

    static inline Ref<OverlayClickEffect> instance;

    Ref<Camera> cam;
    Ptr<Template> m_Effect;
    List<Ref<Node>> arr;
};

/// Marks a text that is too long for its box: it flashes between red and white, and is reported once in the log.
class TextTooLongHint : public Component {
public:
    static void Describe(Type<TextTooLongHint>& type);

    /// Puts the text's colour back and removes the marker.
    void destroyMe();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::string str;
    Color orgColor;
    float spd = 10;
    Ref<Label> m_Text;
};

} // namespace zen
