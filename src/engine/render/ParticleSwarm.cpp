#include "engine/render/ParticleSwarm.h"

#include "engine/render/QuadCorners.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace zen {
namespace {

constexpr size_t kMostParticles = 10000;
/// Particles are soft and short-lived, so their pictures are not worth rasterising any finer.
constexpr float kFinestScale = 2;
/// A quad keeps to the box round what shows of its rendition only where that leaves out at least this share of its
/// square, and only for renditions down to this many octaves coarser than the finest, so that a picture's covers stay
/// few.
constexpr float kKeepToBoxBelow = 0.9f;
constexpr float kCoarsestBoxedScale = kFinestScale / 8;
bool g_QuadsKeepToCover = true;
/// A little more than the square root of 2: how far a square's corner lies from its middle, for a unit half side.
constexpr float kDiagonal = 1.4143f;

/// Which of `count` keys `t` of the way through comes at or after, and how far it is on to the next.
std::pair<int, float> KeyAt(size_t count, float t) {
    // Held between the first key and the last, where it comes to the same key, so that the place's whole part fits an
    // int: turning a float into a size_t and back costs several times as much, for every particle.
    const auto last = float(count - 1);
    const float place = std::min(std::max(0.0f, t * last), last);
    const int index = int(place);
    return {index, place - float(index)};
}

template <class T>
T Sample(std::span<const T> keys, float t) {
    const auto [index, share] = KeyAt(keys.size(), t);
    return index + 1 < int(keys.size()) ? Lerp(keys[index], keys[index + 1], share) : keys.back();
}

/// The same for colours, the four channels a lane each, each as `Lerp` works it out.
Color SampleColor(std::span<const Color> keys, float t) {
#if defined(__SSE2__)
    static_assert(sizeof(Color) == 4 * sizeof(float) && offsetof(Color, a) == 3 * sizeof(float));
    const auto [index, share] = KeyAt(keys.size(), t);
    if (index + 1 >= int(keys.size())) {
        return keys.back();
    }
    const __m128 from = _mm_loadu_ps(&keys[index].r);
    const __m128 to = _mm_loadu_ps(&keys[index + 1].r);
    Color color;
    _mm_storeu_ps(&color.r, _mm_add_ps(from, _mm_mul_ps(_mm_sub_ps(to, from), _mm_set1_ps(Clamp01(share)))));
    return color;
#else
    return Sample(keys, t);
#endif
}

#if defined(__SSE2__)
/// Lane `kLane` of `v` in all four lanes.
template <int kLane>
__m128 Spread(__m128 v) {
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(kLane, kLane, kLane, kLane));
}
#endif

/// The four sides of the view across and up, each the clip matrix's last row with its first or second added or taken
/// away, as `MayBeInSight` works them out, for telling one point after another beyond one. The view is widened by a
/// sixty-fourth on each side, far more than rounding could move a corner, so that nothing that might touch a pixel
/// counts as beyond.
class ViewSides {
public:
    explicit ViewSides(const Mat4& m) {
        constexpr float kWidened = 1 + 1.0f / 64;
        std::array<std::array<float, 4>, 5> parts{};
        for (int axis = 0; axis < 2; ++axis) {
            for (const int sign : {1, -1}) {
                const size_t side = size_t(2 * axis + (sign < 0 ? 1 : 0));
                const auto along = [&](int row) { return m[row][3] * kWidened + float(sign) * m[row][axis]; };
                const Vec3 normal{along(0), along(1), along(2)};
                parts[0][side] = normal.x;
                parts[1][side] = normal.y;
                parts[2][side] = normal.z;
                parts[3][side] = along(3);
                parts[4][side] = glm::length(normal);
            }
        }
#if defined(__SSE2__)
        const auto load = [&](size_t i) { return _mm_loadu_ps(parts[i].data()); };
        m_X = load(0), m_Y = load(1), m_Z = load(2), m_W = load(3), m_Length = load(4);
#else
        m_Parts = parts;
#endif
    }

#if defined(__SSE2__)
    /// False only if all that lies within `reach` of the place in the first three lanes of `middle` lies beyond a
    /// side.
    bool MayHold(__m128 middle, float reach) const {
        const __m128 along =
            _mm_add_ps(_mm_add_ps(_mm_mul_ps(m_X, Spread<0>(middle)), _mm_mul_ps(m_Y, Spread<1>(middle))),
                       _mm_add_ps(_mm_mul_ps(m_Z, Spread<2>(middle)), m_W));
        const __m128 nearest = _mm_add_ps(along, _mm_mul_ps(m_Length, _mm_set1_ps(reach)));
        return _mm_movemask_ps(_mm_cmplt_ps(nearest, _mm_setzero_ps())) == 0;
    }
#else
    /// False only if all that lies within `reach` of `middle` lies beyond a side.
    bool MayHold(const Vec3& middle, float reach) const {
        for (size_t side = 0; side < 4; ++side) {
            if (m_Parts[0][side] * middle.x + m_Parts[1][side] * middle.y + m_Parts[2][side] * middle.z +
                    m_Parts[3][side] + m_Parts[4][side] * reach <
                0) {
                return false;
            }
        }
        return true;
    }
#endif

private:
#if defined(__SSE2__)
    /// Each side's normal, its distance and its normal's length, a side a lane.
    __m128 m_X, m_Y, m_Z, m_W, m_Length;
#else
    std::array<std::array<float, 4>, 5> m_Parts;
#endif
};

#if defined(__SSE2__)
/// A vector's three coordinates in the first three lanes of a register, worked on a coordinate a lane, each lane as
/// a vector's coordinate would be, so that what comes out is the same to the bit.
using Lanes = __m128;
Lanes ToLanes(const Vec3& v) { return _mm_setr_ps(v.x, v.y, v.z, 0); }
Lanes Add(Lanes a, Lanes b) { return _mm_add_ps(a, b); }
Lanes Subtract(Lanes a, Lanes b) { return _mm_sub_ps(a, b); }
Lanes Times(Lanes a, float factor) { return _mm_mul_ps(a, _mm_set1_ps(factor)); }
/// A vector that lies in a `Particle`, read whole with the float after it, which is left out.
Lanes Load(const Vec3& v) { return _mm_and_ps(_mm_loadu_ps(&v.x), _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0))); }
/// As `TransformPoint` and `TransformVector` work them out, column by column, the matrix's columns a register each.
Lanes PointIn(const std::array<Lanes, 4>& columns, Lanes point) {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(columns[0], Spread<0>(point)), _mm_mul_ps(columns[1], Spread<1>(point))),
                      _mm_add_ps(_mm_mul_ps(columns[2], Spread<2>(point)), columns[3]));
}
Lanes VectorIn(const std::array<Lanes, 4>& columns, Lanes vector) {
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(columns[0], Spread<0>(vector)), _mm_mul_ps(columns[1], Spread<1>(vector))),
                      _mm_add_ps(_mm_mul_ps(columns[2], Spread<2>(vector)), _mm_mul_ps(columns[3], _mm_setzero_ps())));
}
std::array<Lanes, 4> ColumnsOf(const Mat4& m) {
    return {_mm_loadu_ps(&m[0].x), _mm_loadu_ps(&m[1].x), _mm_loadu_ps(&m[2].x), _mm_loadu_ps(&m[3].x)};
}
Vec3 ToVec3(Lanes a) {
    alignas(16) std::array<float, 4> coordinates;
    _mm_store_ps(coordinates.data(), a);
    return {coordinates[0], coordinates[1], coordinates[2]};
}
/// The left, bottom, right and top texture coordinates, a lane each.
using UvLanes = __m128;
UvLanes ToLanes(const UvRect& uv) { return _mm_setr_ps(uv.left, uv.bottom, uv.right, uv.top); }
#else
using Lanes = Vec3;
const Vec3& ToLanes(const Vec3& v) { return v; }
const Vec3& Load(const Vec3& v) { return v; }
Vec3 PointIn(const Mat4& m, const Vec3& point) { return TransformPoint(m, point); }
Vec3 VectorIn(const Mat4& m, const Vec3& vector) { return TransformVector(m, vector); }
const Mat4& ColumnsOf(const Mat4& m) { return m; }
Vec3 Add(const Vec3& a, const Vec3& b) { return a + b; }
Vec3 Subtract(const Vec3& a, const Vec3& b) { return a - b; }
Vec3 Times(const Vec3& a, float factor) { return a * factor; }
const Vec3& ToVec3(const Vec3& a) { return a; }
using UvLanes = UvRect;
const UvRect& ToLanes(const UvRect& uv) { return uv; }
#endif

/// Writes a quad's four corners, in the order of `DrawList::AddQuad`, from the middles of its back and front edges and
/// half of either edge.
void PutQuad(DrawList::Vertex* corner, const QuadCorners& corners, Lanes back, Lanes front, Lanes across,
             const UvLanes& uv) {
#if defined(__SSE2__)
    corners.Put<0, 1>(corner[0], _mm_sub_ps(back, across), uv);
    corners.Put<0, 3>(corner[1], _mm_add_ps(back, across), uv);
    corners.Put<2, 3>(corner[2], _mm_add_ps(front, across), uv);
    corners.Put<2, 1>(corner[3], _mm_sub_ps(front, across), uv);
#else
    corners.Put(corner[0], back - across, uv.left, uv.bottom);
    corners.Put(corner[1], back + across, uv.left, uv.top);
    corners.Put(corner[2], front + across, uv.right, uv.top);
    corners.Put(corner[3], front - across, uv.right, uv.bottom);
#endif
}

/// The same for a quad that keeps to a box of its square: its corners' sides lie `low` and `high` from the middles of
/// its back and front edges.
void PutQuad(DrawList::Vertex* corner, const QuadCorners& corners, Lanes back, Lanes front, Lanes low, Lanes high,
             const UvLanes& uv) {
#if defined(__SSE2__)
    corners.Put<0, 1>(corner[0], _mm_add_ps(back, low), uv);
    corners.Put<0, 3>(corner[1], _mm_add_ps(back, high), uv);
    corners.Put<2, 3>(corner[2], _mm_add_ps(front, high), uv);
    corners.Put<2, 1>(corner[3], _mm_add_ps(front, low), uv);
#else
    corners.Put(corner[0], back + low, uv.left, uv.bottom);
    corners.Put(corner[1], back + high, uv.left, uv.top);
    corners.Put(corner[2], front + high, uv.right, uv.top);
    corners.Put(corner[3], front + low, uv.right, uv.bottom);
#endif
}

/// Where a particle's quad keeps to a box of its square: how far along from its back to its front the box's sides
/// lie, and how far to either side of its middle, in halves of its width, from the bottom to the top.
struct QuadBox {
    float back = 0, front = 1, low = -1, high = 1;
};

/// The box round the parts of `cover`, if it leaves out enough of the square to be worth it.
std::optional<QuadBox> BoxOf(const PictureCover& cover) {
    const Rect& box = cover.box;
    if (cover.share >= kKeepToBoxBelow || !(box.width > 0 && box.height > 0) ||
        box.width * box.height >= kKeepToBoxBelow) {
        return std::nullopt;
    }
    return QuadBox{box.x, box.x + box.width, 2 * box.y - 1, 2 * (box.y + box.height) - 1};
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
    // Aged and the dead left out in one pass, each one kept moved down whole rather than member by member: plain
    // numbers all through, although the vectors' own copying keeps the compiler from knowing it.
    static_assert(std::is_trivially_destructible_v<Particle> && std::is_standard_layout_v<Particle>);
    Particle* kept = m_Particles.data();
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        if (particle.age >= particle.life) {
            continue;
        }
        if (kept != &particle) {
            std::memcpy(static_cast<void*>(kept), &particle, sizeof(Particle));
        }
        ++kept;
    }
    m_Particles.resize(size_t(kept - m_Particles.data()));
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

ParticleSwarm::Sight ParticleSwarm::SightOf(const Emitter& emitter, const Mat4& toWorld, const Viewpoint& view) const {
    // Bounds on each particle's flight from where it started, and on how far its quad's corners lie from its centre,
    // from what it holds alone: far cheaper than working out the quad, and the same for a swarm wholly in sight.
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
            return Sight::None;
        }
        if (LiesInSight(view.worldToClip, wide, reach)) {
            return Sight::Whole;
        }
    }

    Bounds origins = Bounds::Around(emitter.local ? Vec3(toWorld[3]) : m_Particles[0].origin);
    float reach = 0;
    size_t first = 0;
#if defined(__SSE2__)
    // Four particles at a time, a particle a lane, each lane's reach worked out in the order of `reachOf`; the most of
    // them and the corners of the origins' box do not depend on the order in which they are taken.
    static_assert(sizeof(Particle) == 64 && offsetof(Particle, age) == 36 && offsetof(Particle, spin) == 52 &&
                  offsetof(Particle, speed) == 60);
    const auto splat = [](float value) { return _mm_set1_ps(value); };
    const __m128 signless = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    const __m128 gravities = splat(gravity), halves = splat(0.5f), diagonal = splat(kDiagonal);
    const __m128 scaled = splat(scale), largests = splat(largest), stretchings = splat(stretching);
    const __m128 orbits = splat(orbit), stretch = splat(emitter.stretch);
    __m128 most = _mm_setzero_ps();
    __m128 low = ToLanes(origins.min), high = low;
    const bool stretched = emitter.stretch > 0;
    for (; first + 4 <= m_Particles.size(); first += 4) {
        const Particle* const four = &m_Particles[first];
        // Age, life, size and turn of each, and turn, spin, distance and speed: two rows of four each, turned.
        __m128 age = _mm_loadu_ps(&four[0].age), life = _mm_loadu_ps(&four[1].age);
        __m128 size = _mm_loadu_ps(&four[2].age), turn = _mm_loadu_ps(&four[3].age);
        _MM_TRANSPOSE4_PS(age, life, size, turn);
        __m128 rotation = _mm_loadu_ps(&four[0].rotation), spin = _mm_loadu_ps(&four[1].rotation);
        __m128 distance = _mm_loadu_ps(&four[2].rotation), speed = _mm_loadu_ps(&four[3].rotation);
        _MM_TRANSPOSE4_PS(rotation, spin, distance, speed);
        age = _mm_and_ps(age, signless);
        size = _mm_and_ps(size, signless);
        const __m128 flight = _mm_add_ps(_mm_add_ps(distance, _mm_mul_ps(speed, age)),
                                         _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(gravities, age), age), halves));
        const __m128 half = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(size, scaled), largests), halves);
        __m128 halfLength = half;
        if (stretched) {
            const __m128 flying = _mm_add_ps(_mm_add_ps(speed, _mm_mul_ps(gravities, age)), _mm_mul_ps(orbits, flight));
            halfLength = _mm_add_ps(
                halfLength,
                _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(_mm_mul_ps(diagonal, flying), stretchings), stretch), halves));
        }
        const __m128 reaches =
            _mm_add_ps(_mm_mul_ps(flight, stretchings), _mm_mul_ps(diagonal, _mm_add_ps(halfLength, half)));
        // As `std::max` keeps what it has over a reach that is not a number.
        most = _mm_max_ps(reaches, most);
        if (!emitter.local) {
            for (const Particle& particle : std::span(four, 4)) {
                const __m128 origin = Load(particle.origin);
                low = _mm_min_ps(origin, low);
                high = _mm_max_ps(origin, high);
            }
        }
    }
    alignas(16) std::array<float, 4> lanes;
    _mm_store_ps(lanes.data(), most);
    for (const float lane : lanes) {
        reach = std::max(reach, lane);
    }
    origins = {ToVec3(low), ToVec3(high)};
#endif
    for (const Particle& particle : std::span(m_Particles).subspan(first)) {
        reach = std::max(reach,
                         reachOf(particle.distance, particle.speed, std::abs(particle.age), std::abs(particle.size)));
        if (!emitter.local) {
            origins.Include(particle.origin);
        }
    }
    return MayBeInSight(view.worldToClip, origins, reach) ? Sight::Part : Sight::None;
}

float ParticleSwarm::Reach(const Emitter& emitter, const Mat4& toWorld) const {
    // As each particle's bound in `SightOf`, from the most that the emitter gives any particle.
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
    /// The right, the up, the gravity and the place's matrix again, for the quads to be worked out a coordinate a lane.
    Lanes rightLanes, upLanes, gravityLanes;
    std::remove_cvref_t<decltype(ColumnsOf(Mat4{}))> columns;
    float scale, drag, orbit, stretch;
    /// The largest of the sizes over a life, whichever its sign.
    float largest;
    /// Spans rather than the emitter's lists, which the writes to the list could otherwise have changed for all the
    /// compiler knows, so that they are read once.
    std::span<const float> sizes;
    std::span<const Color> colors;
};

template <bool kStretched, bool kLocal, class Keep, class Write>
void ParticleSwarm::MakeQuads(const Look& look, size_t first, size_t last, Keep&& keep, Write&& write) const {
    // Whether the quads are stretched along their flight and whether they go with the emitter's place decide most of
    // what is worked out for each, so each pair has a loop of its own, without those choices in it.
    // Each of its vectors is read with the float after it.
    static_assert(offsetof(Particle, velocity) + sizeof(Vec3) < sizeof(Particle));
    const std::span<const Particle> particles = m_Particles;
    // Read once, where the compiler can tell that the writes to the list leave them be.
    const float drag = look.drag;
    const float orbit = look.orbit;
    for (size_t i = first; i < last; ++i) {
        const Particle& particle = particles[i];
        const float age = particle.age;
        float slowing = 1;
        float flown = age;
        if (drag > 0) {
            slowing = std::exp(-drag * age);
            flown = (1 - slowing) / drag;
        }
        const Lanes launched = Load(particle.velocity);
        Lanes position =
            Add(Add(Load(particle.position), Times(launched, flown)), Times(look.gravityLanes, age * age / 2));
        Lanes velocity = Add(Times(launched, slowing), Times(look.gravityLanes, age));
        if (orbit != 0) {
            const auto [sine, cosine] = SineAndCosine(orbit * age);
            const Vec3 turned = TurnAboutY(ToVec3(position), sine, cosine);
            velocity = ToLanes(TurnAboutY(ToVec3(velocity), sine, cosine) + Vec3{turned.z, 0, -turned.x} * orbit);
            position = ToLanes(turned);
        }
        position = kLocal ? PointIn(look.columns, position) : Add(Load(particle.origin), position);

        // Its corners lie within half its length along one direction and half its width along another of its middle,
        // each direction at most the diagonal of a unit square of the right and the up; half its width is at most
        // this at any age.
        const float widest = std::abs(particle.size * look.scale) * look.largest / 2;
        Vec2 heading;
        float speed = 0;
        if constexpr (kStretched) {
            const Vec3 flying = ToVec3(kLocal ? VectorIn(look.columns, velocity) : velocity);
            heading = {glm::dot(flying, look.right), glm::dot(flying, look.up)};
            speed = glm::length(heading);
            if (!keep(position, kDiagonal * (2 * widest + speed * look.stretch / 2))) {
                continue;
            }
            heading = speed > 0 ? heading / speed : Vec2{1, 0};
        } else {
            if (!keep(position, 2 * kDiagonal * widest)) {
                continue;
            }
            const auto [sine, cosine] = SineAndCosine(particle.rotation + particle.spin * age);
            heading = {cosine, sine};
        }
        const float t = age / particle.life;
        const float half = particle.size * look.scale * Sample(look.sizes, t) / 2;
        const float halfLength = kStretched ? half + speed * look.stretch / 2 : half;

        const Lanes along = Times(Add(Times(look.rightLanes, heading.x), Times(look.upLanes, heading.y)), halfLength);
        const Lanes across = Times(Subtract(Times(look.upLanes, heading.x), Times(look.rightLanes, heading.y)), half);
        write(i, Subtract(position, along), Add(position, along), across, SampleColor(look.colors, t));
    }
}

template <class Keep, class Write>
void ParticleSwarm::MakeQuads(const Look& look, bool stretched, bool local, size_t first, size_t last, Keep&& keep,
                              Write&& write) const {
    if (stretched) {
        local ? MakeQuads<true, true>(look, first, last, keep, write)
              : MakeQuads<true, false>(look, first, last, keep, write);
    } else {
        local ? MakeQuads<false, true>(look, first, last, keep, write)
              : MakeQuads<false, false>(look, first, last, keep, write);
    }
}

void ParticleSwarm::SetQuadsKeepToCover(bool keep) { g_QuadsKeepToCover = keep; }

bool ParticleSwarm::Draw(const Emitter& emitter, const Color& tint, const Mat4& toWorld, const Viewpoint& view,
                         Paint paint, DrawList& list) const {
    const Sight sight = m_Particles.empty() ? Sight::None : SightOf(emitter, toWorld, view);
    if (sight == Sight::None) {
        return false;
    }
    const Vec3 xAxis = Vec3(toWorld[0]);
    const float scale = glm::length(xAxis);
    const bool facesCamera = emitter.facing == Emitter::Facing::Camera;
    const Vec3 localUp(toWorld[emitter.facing == Emitter::Facing::Ground ? 2 : 1]);
    float largest = 0;
    for (const float size : emitter.sizes) {
        largest = std::max(largest, std::abs(size));
    }
    const Vec3 right = facesCamera ? view.right : Normalized(xAxis);
    const Vec3 up = facesCamera ? view.up : Normalized(localUp);
    const Look look{toWorld,
                    right,
                    up,
                    emitter.gravity * (emitter.local ? 1 : scale),
                    ToLanes(right),
                    ToLanes(up),
                    ToLanes(emitter.gravity * (emitter.local ? 1 : scale)),
                    ColumnsOf(toWorld),
                    scale,
                    emitter.drag,
                    emitter.orbit * kDegToRad,
                    emitter.stretch,
                    largest,
                    emitter.sizes,
                    emitter.colors};

    const float pixels = view.PixelsPerUnitAt(Vec3(toWorld[3])) * scale * emitter.size.high;
    PictureRegion region = emitter.picture->CoarseRegion(std::min(pixels / emitter.picture->Size().x, kFinestScale));
    // A soft picture, such as a puff of smoke, may be clear over much of its square: the quad then keeps to the box
    // round what shows of the rendition drawn, found on its own pixels, and what it leaves out would have added
    // nothing.
    const std::optional<QuadBox> box = g_QuadsKeepToCover && region.scale >= kCoarsestBoxedScale
                                           ? BoxOf(emitter.picture->Cover(region))
                                           : std::nullopt;
    const UvRect uv = box ? region.uv.Part(box->back, (box->low + 1) / 2, box->front, (box->high + 1) / 2) : region.uv;
    const UvLanes uvLanes = ToLanes(uv);
    paint.texture = std::move(region.texture);
    paint.additive = emitter.blend == Blend::Additive ? 1 : 0;
    if (emitter.tinted) {
        paint.tint = paint.tint * Lerp(tint, Color{1, 1, 1, tint.a}, emitter.whiten);
    } else {
        paint.tint.a *= tint.a;
    }

    // A quad kept to a box has its back and front moved along its length and its sides across its width, each
    // corner's texture coordinates those of the box's.
    const auto put = [&](DrawList::Vertex* corner, const QuadCorners& corners, Lanes back, Lanes front, Lanes across) {
        if (!box) {
            PutQuad(corner, corners, back, front, across, uvLanes);
            return;
        }
        const Lanes length = Subtract(front, back);
        PutQuad(corner, corners, Add(back, Times(length, box->back)), Add(back, Times(length, box->front)),
                Times(across, box->low), Times(across, box->high), uvLanes);
    };
    const bool stretched = emitter.stretch > 0;
    const auto keepAll = [](const Lanes&, float) { return true; };
    if (sight == Sight::Part && !list.Clips()) {
        // A swarm across a side of the view leaves out each particle whose quad lies wholly beyond one, which costs
        // one test of its middle, less than its quad would. The first one kept makes room for all from there on, and
        // the room that those left out did not take is given back.
        const ViewSides sides(view.worldToClip);
        const Color packTint = paint.tint;
        const auto mayShow = [&](const Lanes& middle, float reach) { return sides.MayHold(middle, reach); };
        DrawList::QuadsToWrite out;
        DrawList::Vertex* corner = nullptr;
        size_t room = 0;
        const auto write = [&](size_t i, Lanes back, Lanes front, Lanes across, const Color& color) {
            if (!corner) {
                room = m_Particles.size() - i;
                out = list.AddQuadsToWrite(paint, room);
                corner = out.vertices.data();
            }
            put(corner, QuadCorners(DrawList::Pack(color, packTint), out.style), back, front, across);
            corner += 4;
            --room;
        };
        MakeQuads(look, stretched, emitter.local, 0, m_Particles.size(), mayShow, write);
        if (corner) {
            list.TakeBackQuads(room);
        }
        return true;
    }
    if (const DrawList::QuadsToWrite out = list.AddQuadsToWrite(paint, m_Particles.size()); !out.vertices.empty()) {
        // Straight into the list, the colour packed once for the four corners. A vertex's members would be copied one
        // by one, down to the bytes of its colour, so each corner goes in as two runs of bytes: its place and texture
        // coordinates, and what the quad's corners share from the colour on.
        DrawList::Vertex* corner = out.vertices.data();
        const Color packTint = paint.tint;
        MakeQuads(look, stretched, emitter.local, 0, m_Particles.size(), keepAll,
                  [&](size_t, Lanes back, Lanes front, Lanes across, const Color& color) {
                      put(corner, QuadCorners(DrawList::Pack(color, packTint), out.style), back, front, across);
                      corner += 4;
                  });
        return true;
    }
    // A list that clips cuts each quad as it comes.
    std::vector<DrawVertex> quads(4 * m_Particles.size());
    MakeQuads(look, stretched, emitter.local, 0, m_Particles.size(), keepAll,
              [&](size_t i, Lanes backLanes, Lanes frontLanes, Lanes acrossLanes, const Color& color) {
                  const Vec3 whole = ToVec3(backLanes);
                  const Vec3 length = ToVec3(frontLanes) - whole;
                  const Vec3 across = ToVec3(acrossLanes);
                  const QuadBox kept = box.value_or(QuadBox{});
                  const Vec3 back = box ? whole + length * kept.back : whole;
                  const Vec3 front = box ? whole + length * kept.front : ToVec3(frontLanes);
                  const Vec3 low = box ? across * kept.low : -across;
                  const Vec3 high = box ? across * kept.high : across;
                  quads[4 * i] = {back + low, {uv.left, uv.bottom}, color};
                  quads[4 * i + 1] = {back + high, {uv.left, uv.top}, color};
                  quads[4 * i + 2] = {front + high, {uv.right, uv.top}, color};
                  quads[4 * i + 3] = {front + low, {uv.right, uv.bottom}, color};
              });
    list.AddQuads(paint, quads);
    return true;
}

} // namespace zen
