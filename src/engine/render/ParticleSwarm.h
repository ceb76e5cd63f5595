#pragma once

#include "engine/render/Dice.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleEffect.h"

#include <optional>

namespace zen {

/// The live particles of one emitter. A particle's state follows from its birth and its age, so one that is not drawn
/// costs next to nothing and a long frame loses no accuracy.
class ParticleSwarm {
public:
    explicit ParticleSwarm(uint32_t seed) : m_Dice(seed) {}

    /// Starts emitting from the beginning; particles that are alive stay.
    void Restart() { m_Started = false; }
    void Clear() {
        m_Particles.clear();
        m_Most = {};
    }
    void Advance(const Emitter& emitter, float seconds, bool emitting, const Mat4& toWorld);
    /// Whether each quad keeps to the box round what shows of the rendition it draws from, rather than its whole
    /// square; on unless turned off, to compare the two.
    static void SetQuadsKeepToCover(bool keep);

    /// `paint` holds the material's share of the look.
    /// True if some of its particles may show.
    bool Draw(const Emitter& emitter, const Color& tint, const Mat4& toWorld, const Viewpoint& view, Paint paint,
              DrawList& list) const;

    int Count() const { return int(m_Particles.size()); }
    bool HasMoreToEmit(const Emitter& emitter) const;

    /// As far as any particle may fly from where it flew from, with its quad, at the emitter's place as it is: a bound
    /// for the swarm from what the emitter gives any particle, which holds while the place grows no larger.
    float Reach(const Emitter& emitter, const Mat4& toWorld) const;
    /// Adds where the particles alive now flew from, and where those that the next step emits will, for an emitter
    /// that leaves them in the world; else its place.
    void IncludeOrigins(const Emitter& emitter, const Mat4& toWorld, Bounds& origins) const;

private:
    /// Place and velocity are the emitter's; `origin` is where in the world the emitter then stood. `distance` and
    /// `speed` are the lengths of the place and the velocity, which bound its flight.
    struct Particle {
        Vec3 origin, position, velocity;
        float age, life, size, rotation, spin;
        float distance, speed;
    };

    struct Look;
    /// Works out the quad of each particle from the `first` to before the `last`, as `write(index, back, front, across,
    /// colour)` takes it: the middles of its back and front edges, and half of either edge. Its corners, in the order
    /// of `DrawList::AddQuad`, are back less across, back and across, front and across, front less across. A particle
    /// is left out, before the rest of its quad is worked out, where `keep(middle, reach)` is false for its middle and
    /// a reach that its corners lie within.
    template <bool kStretched, bool kLocal, class Keep, class Write>
    void MakeQuads(const Look& look, size_t first, size_t last, Keep&& keep, Write&& write) const;
    template <class Keep, class Write>
    void MakeQuads(const Look& look, bool stretched, bool local, size_t first, size_t last, Keep&& keep,
                   Write&& write) const;

    /// How much of the swarm may show: none of its particles' quads, all of them, or some.
    enum class Sight { None, Whole, Part };
    Sight SightOf(const Emitter& emitter, const Mat4& toWorld, const Viewpoint& view) const;
    void Emit(const Emitter& emitter, double from, double to, const Mat4& toWorld);
    void Spawn(const Emitter& emitter, float age, const Vec3& origin, const Mat4& toWorld);

    /// The most that any particle born since the swarm was last empty started with, flies at and lives, its largest
    /// size, and where they all started: a bound on every living particle's flight as cheap to test as one particle,
    /// which tells a swarm well out of sight before each particle is looked at.
    struct Most {
        float distance = 0;
        float speed = 0;
        float life = 0;
        float size = 0;
        std::optional<Bounds> origins;
    };

    std::vector<Particle> m_Particles;
    Most m_Most;
    Dice m_Dice;
    bool m_Started = false;
    /// Seconds since the delay ended.
    double m_Clock = 0;
    Vec3 m_LastOrigin;
};

} // namespace zen
