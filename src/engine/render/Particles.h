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
    void Stop();
    /// Freezes the particles where they are.
    void Pause() { m_Paused = true; }
    void Clear();
    /// Lets that much of its time go by at once, as a resting swarm does: an effect that emits without end then shows
    /// what it would by now, one that has run its course nothing. For one that was away with its node, which started
    /// it anew on coming back.
    void Skip(float seconds);

    /// Whether it has particles or is going to emit some.
    bool IsAlive() const;
    int Count() const;

    bool MayShowIn(const Viewpoint& view, const Node& node) override;
    void Draw(Painter& painter) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Frames in which none of its particles could show, after which it rests.
    static constexpr int64_t kFramesBeforeRest = 30;
    /// While resting, it looks this often whether it must step its particles (see `MustStepWhileResting`); else it
    /// steps them only when it may show again or is asked about them.
    static constexpr double kRestingStep = 0.5;

    Mat4 ToWorld() const;
    bool HasParticlesOrMoreToEmit() const;
    void Rest();
    /// Steps the particles over the time gathered while resting, as one long step, which loses nothing; then bounds
    /// them afresh.
    void CatchUp() const;
    /// A swarm that emits without end, whose particles go with its place or whose place has stood still, comes out
    /// the same however seldom it steps: only what its last life emitted is then alive, which is what one step over
    /// all the time gathered makes. Any other steps while resting, so that it stops resting once it has nothing
    /// left, and what it leaves behind in the world follows the path it took.
    bool MustStepWhileResting() const;
    /// False only if no particle can show in the view once caught up.
    bool MayShowWhileResting(const Viewpoint& view, const Node& node) const;

    // What a resting swarm's late tick reads and writes comes first, in one cache line: most swarms rest.
    bool m_Paused = false;
    /// Out of every view for a while, it neither steps its particles each frame nor looks into them to draw: it
    /// gathers the time and wakes, caught up, as soon as a view may see where they are bounded to lie.
    bool m_Resting = false;
    bool m_PlaysOnEnable = true;
    bool m_Emitting = false;
    float m_Speed = 1;
    float m_Scale = 1;
    int64_t m_SeenFrame = 0;
    mutable double m_RestSeconds = 0;
    /// Until it next looks whether it must step while resting. The first wait is shorter by a share of its own, so
    /// that swarms that went out of sight together do not all step in the same frames.
    double m_RestWait = kRestingStep;
    /// One for each emitter of the effect. Stepped when asked about while resting, as if they had been all along.
    mutable std::vector<ParticleSwarm> m_Swarms;
    Ptr<ParticleEffect> m_Effect;
    std::optional<Color> m_Color;
    /// Where it stood when the bound was taken.
    mutable Vec3 m_RestPlace;
    mutable Bounds m_RestOrigins;
    mutable float m_RestReach = 0;
    /// Of the place when the bound was taken.
    mutable float m_RestScale = 0;
};

} // namespace zen
