#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/ParticleSwarm.h"

namespace zen {

/// Plays a particle effect at its node, as large as the node's scale makes it. It starts whenever it is enabled, unless
/// told not to, and disabling it removes its particles.
class Particles : public Drawable {
public:
    static void Describe(Type<Particles>& type);

    const Ptr<ParticleEffect>& Effect() const { return m_Effect; }
    void SetEffect(const Ptr<ParticleEffect>& effect);
    /// Takes the place of the effect's own colour, for living particles too.
    Color GetColor() const;
    void SetColor(const Color& color) { m_Color = color; }
    /// How fast its time runs.
    void SetSpeed(float speed) { m_Speed = speed; }
    /// Multiplies the node's scale.
    float Scale() const { return m_Scale; }
    void SetScale(float scale) { m_Scale = scale; }
    void SetPlaysOnEnable(bool plays) { m_PlaysOnEnable = plays; }

    /// Resumes if it is paused, else emits from the beginning.
    void Play();
    /// Emits no more; living particles live on.
    void Stop() { m_Emitting = false; }
    /// Freezes the particles where they are.
    void Pause() { m_Paused = true; }
    void Clear();

    /// Whether it has particles or is going to emit some.
    bool IsAlive() const;
    int Count() const;

    void Draw(Painter& painter) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    Mat4 ToWorld() const;

    Ptr<ParticleEffect> m_Effect;
    std::optional<Color> m_Color;
    float m_Speed = 1;
    float m_Scale = 1;
    bool m_PlaysOnEnable = true;
    bool m_Emitting = false;
    bool m_Paused = false;
    /// One for each emitter of the effect.
    std::vector<ParticleSwarm> m_Swarms;
};

} // namespace zen
