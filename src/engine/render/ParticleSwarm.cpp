#include "engine/render/ParticleSwarm.h"

#include "engine/render/QuadCorners.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace zen {
namespace {

constexpr size_t kMostParticles = 10000;
/// Particles are soft and short-lived, so their pictures are not worth rasterising any finer.
constexpr float kFinestScale = 2;

template <class T>
T Sample(std::span<const T> keys, float t) {
    // Held between the first key and the last, where it comes to the same key, so that the place's whole part fits an
    // int: turning a float into a size_t and back costs several times as much, for every particle.
    const auto last = float(keys.size() - 1);
    const float place = std::min(std::max(0.0f, t * last), last);
    const int index = int(place);
    return index + 1 < int(keys.size()) ? Lerp(keys[index], keys[index + 1], place - float(index)) : keys.back();
}

/// One call for both, which costs little more than either.
std::pair<float, float> SineAndCosine(float angle) {
    float sine, cosine;
    sincosf(angle, &sine, &cosine);
    return {sine, cosine};
}

Vec3 TurnAboutY(const Vec3& v, float sine, float cosine) {
    return {v.x * cosine + v.z * sine, v.y, v.z * cosine - v.x * sine};
}

/// Where a particle starts and which way it leaves.
std::pair<Vec3, Vec3> Launch(const Emitter& emitter, Dice& dice) {
    const float angle = dice.Angle();
    // Drawn for every shape, so that each draws the same numbers after it, but turned into a direction only for those
    // that lie flat.
    const auto flat = [angle] { return Vec3{std::cos(angle), 0, std::sin(angle)}; };
    switch (emitter.shape) {
    case Emitter::Shape::Cone: {
        const Vec3 across = flat();
        return {Vec3{across.x, across.z, 0} * (emitter.radius * std::sqrt(dice.Next())),
                dice.Direction(std::cos(emitter.angle * kDegToRad))};
    }
    case Emitter::Shape::Disc: {
        const Vec3 outward = flat();
        return {outward * (emitter.radius * std::sqrt(dice.Next())), outward};
    }
    case Emitter::Shape::Ring: {
        const Vec3 outward = flat();
        return {outward * emitter.radius, outward};
    }
    case Emitter::Shape::Box:
        return {Vec3{dice.Between(-1, 1), dice.Between(-1, 1), dice.Between(-1, 1)} * emitter.radius, dice.Direction()};
    case Emitter::Shape::Sphere: break;
    }
    const Vec3 outward = dice.Direction();
    return {outward * (emitter.radius * std::cbrt(dice.Next())), outward};
}

} // namespace

bool ParticleSwarm::HasMoreToEmit(const Emitter& emitter) const {
    return !m_Started || emitter.loop || m_Clock <= (emitter.rate > 0 ? emitter.duration : 0);
}

void ParticleSwarm::Advance(const Emitter& emitter, float seconds, bool emitting, const Mat4& toWorld) {
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_Particles.empty()) {
        m_Most = {};
    }
    if (!emitting || seconds <= 0) {
        return;
    }

    double from = m_Clock;
    if (!std::exchange(m_Started, true)) {
        m_LastOrigin = Vec3(toWorld[3]);
        from = -emitter.delay;
        m_Clock = emitter.prewarm && m_Particles.empty() ? emitter.life.high : from;
    }
    m_Clock += seconds;
    Emit(emitter, std::max(from, m_Clock - emitter.life.high), m_Clock, toWorld);
    m_LastOrigin = Vec3(toWorld[3]);
}

void ParticleSwarm::Emit(const Emitter& emitter, double from, double to, const Mat4& toWorld) {
    const Vec3 origin = Vec3(toWorld[3]);
    const auto emitEvery = [&](double period, double until, int count) {
        for (double n = std::max(std::ceil(from / period), 0.0); n * period < std::min(to, until); ++n) {
            const float age = float(to - n * period);
            for (int i = 0; i < count && m_Particles.size() < kMostParticles; ++i) {
                Spawn(emitter, age, Lerp(origin, m_LastOrigin, age / float(to - from)), toWorld);
            }
        }
    };
    const double until = emitter.loop ? to : emitter.duration;
    emitEvery(emitter.duration, until, emitter.burst);
    if (emitter.rate > 0) {
        emitEvery(1.0 / emitter.rate, until, 1);
    }
}

void ParticleSwarm::Spawn(const Emitter& emitter, float age, const Vec3& origin, const Mat4& toWorld) {
    const auto draw = [&](const Emitter::Range& range) { return m_Dice.Between(range.low, range.high); };
    auto [position, direction] = Launch(emitter, m_Dice);
    Vec3 velocity = direction * draw(emitter.speed) + emitter.velocity;
    if (!emitter.local) {
        position = TransformVector(toWorld, position);
        velocity = TransformVector(toWorld, velocity);
    }
    const float life = draw(emitter.life);
    if (age < life) {
        const Particle& born = m_Particles.emplace_back(
            Particle{origin, position, velocity, age, life, draw(emitter.size), draw(emitter.rotation) * kDegToRad,
                     draw(emitter.spin) * kDegToRad, glm::length(position), glm::length(velocity)});
        m_Most.distance = std::max(m_Most.distance, born.distance);
        m_Most.speed = std::max(m_Most.speed, born.speed);
        m_Most.life = std::max(m_Most.life, born.life);
        m_Most.size = std::max(m_Most.size, std::abs(born.size));
        if (m_Most.origins) {
            m_Most.origins->Include(origin);
        } else {
            m_Most.origins = Bounds::Around(origin);
        }
    }
}

bool ParticleSwarm::MayBeSeen(const Emitter& emitter, const Mat4& toWorld, const Viewpoint& view) const {
    // Bounds on each particle's flight from where it started, and on how far its quad's corners lie from its centre,
    // from what it holds alone: far cheaper than working out the quad, and the same for a swarm wholly in sight.
    constexpr float kDiagonal = 1.4143f;
    const Vec3 xAxis = Vec3(toWorld[0]);
    const float scale = glm::length(xAxis);
    // No vector grows more than this when the emitter's place turns it into the world.
    const Vec3 yAxis = Vec3(toWorld[1]);
    const Vec3 zAxis = Vec3(toWorld[2]);
    const float stretching =
        emitter.local ? std::sqrt(glm::dot(xAxis, xAxis) + glm::dot(yAxis, yAxis) + glm::dot(zAxis, zAxis)) : 1;
    const float gravity = glm::length(emitter.gravity * (emitter.local ? 1 : scale));
    const float orbit = std::abs(emitter.orbit * kDegToRad);
    float largest = 0;
    for (const float size : emitter.sizes) {
        largest = std::max(largest, std::abs(size));
    }

    const auto reachOf = [&](float distance, float speed, float age, float size) {
        const float flight = distance + speed * age + gravity * age * age / 2;
        const float half = size * scale * largest / 2;
        float halfLength = half;
        if (emitter.stretch > 0) {
            halfLength += kDiagonal * (speed + gravity * age + orbit * flight) * stretching * emitter.stretch / 2;
        }
        return flight * stretching + kDiagonal * (halfLength + half);
    };
    // Every term grows with each of what a particle holds, and no particle is older than it lives: the most of each
    // bounds them all, so a swarm out of sight even so is out of sight whatever each particle holds.
    // A swarm wholly in sight even so is in sight, and its particles need not be looked at either.
    if (m_Most.origins) {
        const Bounds wide = emitter.local ? Bounds::Around(Vec3(toWorld[3])) : *m_Most.origins;
        const float reach = reachOf(m_Most.distance, m_Most.speed, m_Most.life, m_Most.size);
        if (!MayBeInSight(view.worldToClip, wide, reach)) {
            return false;
        }
        if (LiesInSight(view.worldToClip, wide, reach)) {
            return true;
        }
    }

    Bounds origins = Bounds::Around(emitter.local ? Vec3(toWorld[3]) : m_Particles[0].origin);
    float reach = 0;
    for (const Particle& particle : m_Particles) {
        reach = std::max(reach,
                         reachOf(particle.distance, particle.speed, std::abs(particle.age), std::abs(particle.size)));
        if (!emitter.local) {
            origins.Include(particle.origin);
        }
    }
    return MayBeInSight(view.worldToClip, origins, reach);
}

float ParticleSwarm::Reach(const Emitter& emitter, const Mat4& toWorld) const {
    // As each particle's bound in `MayBeSeen`, from the most that the emitter gives any particle.
    constexpr float kDiagonal = 1.4143f;
    const auto most = [](const Emitter::Range& range) { return std::max(std::abs(range.low), std::abs(range.high)); };
    const Vec3 xAxis = Vec3(toWorld[0]);
    const Vec3 yAxis = Vec3(toWorld[1]);
    const Vec3 zAxis = Vec3(toWorld[2]);
    const float scale = glm::length(xAxis);
    const float stretching = std::sqrt(glm::dot(xAxis, xAxis) + glm::dot(yAxis, yAxis) + glm::dot(zAxis, zAxis));
    // A particle left in the world was placed and sent off by the emitter's place then; this bounds it if the place has
    // not grown since.
    const float placed = emitter.local ? 1 : stretching;
    const float spreading = emitter.local ? stretching : 1;
    const float radius = emitter.radius * (emitter.shape == Emitter::Shape::Box ? 1.7321f : 1);
    const float age = most(emitter.life);
    const float speed = (most(emitter.speed) + glm::length(emitter.velocity)) * placed;
    const float gravity = glm::length(emitter.gravity * (emitter.local ? 1 : scale));
    const float flight = radius * placed + speed * age + gravity * age * age / 2;
    float largest = 0;
    for (const float size : emitter.sizes) {
        largest = std::max(largest, std::abs(size));
    }
    const float half = most(emitter.size) * scale * largest / 2;
    float halfLength = half;
    if (emitter.stretch > 0) {
        const float fastest = speed + gravity * age + std::abs(emitter.orbit * kDegToRad) * flight;
        halfLength += kDiagonal * fastest * spreading * emitter.stretch / 2;
    }
    return flight * spreading + kDiagonal * (halfLength + half);
}

void ParticleSwarm::IncludeOrigins(const Emitter& emitter, const Mat4& toWorld, Bounds& origins) const {
    origins.Include(Vec3(toWorld[3]));
    if (!emitter.local) {
        if (m_Started) {
            origins.Include(m_LastOrigin);
        }
        for (const Particle& particle : m_Particles) {
            origins.Include(particle.origin);
        }
    }
}

/// What all the particles of a swarm are drawn with, worked out once for the swarm.
struct ParticleSwarm::Look {
    Mat4 toWorld;
    Vec3 right, up, gravity;
    float scale, drag, orbit, stretch;
    /// Spans rather than the emitter's lists, which the writes to the list could otherwise have changed for all the
    /// compiler knows, so that they are read once.
    std::span<const float> sizes;
    std::span<const Color> colors;
};

template <bool kStretched, bool kLocal, class Write>
void ParticleSwarm::MakeQuads(const Look& look, Write&& write) const {
    // Whether the quads are stretched along their flight and whether they go with the emitter's place decide most of
    // what is worked out for each, so each pair has a loop of its own, without those choices in it.
    const std::span<const Particle> particles = m_Particles;
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        const float age = particle.age;
        const float slowing = look.drag > 0 ? std::exp(-look.drag * age) : 1;
        const float flown = look.drag > 0 ? (1 - slowing) / look.drag : age;
        Vec3 position = particle.position + particle.velocity * flown + look.gravity * (age * age / 2);
        Vec3 velocity = particle.velocity * slowing + look.gravity * age;
        if (look.orbit != 0) {
            const auto [sine, cosine] = SineAndCosine(look.orbit * age);
            position = TurnAboutY(position, sine, cosine);
            velocity = TurnAboutY(velocity, sine, cosine) + Vec3{position.z, 0, -position.x} * look.orbit;
        }
        position = kLocal ? TransformPoint(look.toWorld, position) : particle.origin + position;

        const float t = age / particle.life;
        const float half = particle.size * look.scale * Sample(look.sizes, t) / 2;
        Vec2 heading;
        float halfLength = half;
        if constexpr (kStretched) {
            velocity = kLocal ? TransformVector(look.toWorld, velocity) : velocity;
            heading = {glm::dot(velocity, look.right), glm::dot(velocity, look.up)};
            const float speed = glm::length(heading);
            heading = speed > 0 ? heading / speed : Vec2{1, 0};
            halfLength += speed * look.stretch / 2;
        } else {
            const auto [sine, cosine] = SineAndCosine(particle.rotation + particle.spin * age);
            heading = {cosine, sine};
        }

        const Vec3 along = (look.right * heading.x + look.up * heading.y) * halfLength;
        const Vec3 across = (look.up * heading.x - look.right * heading.y) * half;
        write(i, position - along, position + along, across, Sample(look.colors, t));
    }
}

template <class Write>
void ParticleSwarm::MakeQuads(const Look& look, bool stretched, bool local, Write&& write) const {
    if (stretched) {
        local ? MakeQuads<true, true>(look, write) : MakeQuads<true, false>(look, write);
    } else {
        local ? MakeQuads<false, true>(look, write) : MakeQuads<false, false>(look, write);
    }
}

bool ParticleSwarm::Draw(const Emitter& emitter, const Color& tint, const Mat4& toWorld, const Viewpoint& view,
                         Paint paint, DrawList& list) const {
    if (m_Particles.empty() || !MayBeSeen(emitter, toWorld, view)) {
        return false;
    }
    const Vec3 xAxis = Vec3(toWorld[0]);
    const float scale = glm::length(xAxis);
    const bool facesCamera = emitter.facing == Emitter::Facing::Camera;
    const Vec3 localUp(toWorld[emitter.facing == Emitter::Facing::Ground ? 2 : 1]);
    const Look look{toWorld,
                    facesCamera ? view.right : Normalized(xAxis),
                    facesCamera ? view.up : Normalized(localUp),
                    emitter.gravity * (emitter.local ? 1 : scale),
                    scale,
                    emitter.drag,
                    emitter.orbit * kDegToRad,
                    emitter.stretch,
                    emitter.sizes,
                    emitter.colors};

    const float pixels = view.PixelsPerUnitAt(Vec3(toWorld[3])) * scale * emitter.size.high;
    PictureRegion region = emitter.picture->CoarseRegion(std::min(pixels / emitter.picture->Size().x, kFinestScale));
    const UvRect uv = region.uv;
    paint.texture = std::move(region.texture);
    paint.additive = emitter.blend == Blend::Additive ? 1 : 0;
    if (emitter.tinted) {
        paint.tint = paint.tint * Lerp(tint, Color{1, 1, 1, tint.a}, emitter.whiten);
    } else {
        paint.tint.a *= tint.a;
    }

    const bool stretched = emitter.stretch > 0;
    if (const DrawList::QuadsToWrite out = list.AddQuadsToWrite(paint, m_Particles.size()); !out.vertices.empty()) {
        // Straight into the list, the colour packed once for the four corners. A vertex's members would be copied one
        // by one, down to the bytes of its colour, so each corner goes in as two runs of bytes: its place and texture
        // coordinates, and what the quad's corners share from the colour on.
        DrawList::Vertex* corner = out.vertices.data();
        const Color packTint = paint.tint;
        MakeQuads(look, stretched, emitter.local,
                  [&](size_t, const Vec3& back, const Vec3& front, const Vec3& across, const Color& color) {
                      const QuadCorners corners(DrawList::Pack(color, packTint), out.style);
                      corners.Put(corner[0], back - across, uv.left, uv.bottom);
                      corners.Put(corner[1], back + across, uv.left, uv.top);
                      corners.Put(corner[2], front + across, uv.right, uv.top);
                      corners.Put(corner[3], front - across, uv.right, uv.bottom);
                      corner += 4;
                  });
        return true;
    }
    // A list that clips cuts each quad as it comes.
    std::vector<DrawVertex> quads(4 * m_Particles.size());
    MakeQuads(look, stretched, emitter.local,
              [&](size_t i, const Vec3& back, const Vec3& front, const Vec3& across, const Color& color) {
                  quads[4 * i] = {back - across, {uv.left, uv.bottom}, color};
                  quads[4 * i + 1] = {back + across, {uv.left, uv.top}, color};
                  quads[4 * i + 2] = {front + across, {uv.right, uv.top}, color};
                  quads[4 * i + 3] = {front - across, {uv.right, uv.bottom}, color};
              });
    list.AddQuads(paint, quads);
    return true;
}

} // namespace zen
