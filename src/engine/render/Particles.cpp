#include "engine/render/Particles.h"

#include <algorithm>

namespace zen {

void Particles::Describe(Type<Particles>& type) {
    type.Field("effect", &Particles::Effect, &Particles::SetEffect)
        .Field("color", &Particles::GetColor, &Particles::SetColor)
        .Field("speed", &Particles::m_Speed)
        .Field("scale", &Particles::m_Scale)
        .Field("playsOnEnable", &Particles::m_PlaysOnEnable);
}

void Particles::SetEffect(const Ptr<ParticleEffect>& effect) {
    static uint32_t nextSeed = 0;
    m_Effect = effect;
    m_Swarms.clear();
    while (effect && m_Swarms.size() < effect->emitters.size()) {
        m_Swarms.emplace_back(++nextSeed);
    }
}

Color Particles::GetColor() const { return m_Color.value_or(m_Effect ? m_Effect->color : Color{1, 1, 1, 1}); }

void Particles::Play() {
    CatchUp();
    if (std::exchange(m_Paused, false)) {
        return;
    }
    m_Emitting = true;
    for (ParticleSwarm& swarm : m_Swarms) {
        swarm.Restart();
    }
}

void Particles::Stop() {
    CatchUp();
    m_Emitting = false;
}

void Particles::Clear() {
    m_RestSeconds = 0;
    for (ParticleSwarm& swarm : m_Swarms) {
        swarm.Clear();
    }
}

void Particles::Skip(float seconds) {
    if (!m_Effect || m_Paused || seconds <= 0) {
        return;
    }
    const float step = seconds * std::max(m_Speed, 0.0f);
    if (m_Resting) {
        // Its bound already holds whatever it emits, however long it goes on.
        m_RestSeconds += step;
        return;
    }
    if (m_Emitting && std::ranges::all_of(m_Effect->emitters, &Emitter::loop)) {
        // One that emits without end shows only what its last life emitted, however seldom it steps: it rests with
        // the time gathered and is caught up in one step when a view may see it or it is asked about its particles.
        // Its node mostly wakes before coming into sight, and many wake together.
        m_Resting = true;
        m_RestWait = kRestingStep;
        m_RestSeconds = 0;
        CatchUp();
        m_RestSeconds = step;
        return;
    }
    const Mat4 toWorld = ToWorld();
    for (size_t i = 0; i < m_Swarms.size(); ++i) {
        m_Swarms[i].Advance(m_Effect->emitters[i], step, m_Emitting, toWorld);
    }
}

bool Particles::IsAlive() const {
    CatchUp();
    return HasParticlesOrMoreToEmit();
}

bool Particles::HasParticlesOrMoreToEmit() const {
    for (size_t i = 0; i < m_Swarms.size(); ++i) {
        if (m_Swarms[i].Count() > 0 || (m_Emitting && m_Swarms[i].HasMoreToEmit(m_Effect->emitters[i]))) {
            return true;
        }
    }
    return false;
}

int Particles::Count() const {
    CatchUp();
    int count = 0;
    for (const ParticleSwarm& swarm : m_Swarms) {
        count += swarm.Count();
    }
    return count;
}

void Particles::OnEnable() {
    Drawable::OnEnable();
    m_SeenFrame = Time::Frame();
    if (m_PlaysOnEnable) {
        Play();
    }
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    m_Emitting = false;
    m_Paused = false;
    m_Resting = false;
    Clear();
}

void Particles::OnLateUpdate() {
    if (m_Paused || (!m_Resting && !HasParticlesOrMoreToEmit())) {
        return;
    }
    const float seconds = Time::Delta() * std::max(m_Speed, 0.0f);
    if (!m_Resting && Time::Frame() - m_SeenFrame > kFramesBeforeRest) {
        Rest();
    }
    if (m_Resting) {
        m_RestSeconds += seconds;
        m_RestWait -= seconds;
        if (m_RestWait <= 0) {
            m_RestWait += kRestingStep;
            if (MustStepWhileResting()) {
                CatchUp();
                // With nothing left to step, it need not rest.
                m_Resting = HasParticlesOrMoreToEmit();
            }
        }
        return;
    }
    const Mat4 toWorld = ToWorld();
    for (size_t i = 0; i < m_Swarms.size(); ++i) {
        m_Swarms[i].Advance(m_Effect->emitters[i], seconds, m_Emitting, toWorld);
    }
}

void Particles::Rest() {
    // Steps by the golden ratio spread the first steps of however many swarms evenly over one step's frames.
    static uint32_t restings = 0;
    constexpr double kGolden = 0.6180339887498949;
    const double share = double(++restings) * kGolden;
    m_Resting = true;
    m_RestSeconds = 0;
    m_RestWait = kRestingStep * (1 - (share - std::floor(share)));
    CatchUp();
}

bool Particles::MustStepWhileResting() const {
    if (!m_Emitting || !m_Effect) {
        return true;
    }
    bool leavesBehind = false;
    for (const Emitter& emitter : m_Effect->emitters) {
        if (!emitter.loop) {
            return true;
        }
        leavesBehind = leavesBehind || !emitter.local;
    }
    return leavesBehind && GetNode()->Position() != m_RestPlace;
}

void Particles::CatchUp() const {
    if (!m_Resting) {
        return;
    }
    const Mat4 toWorld = ToWorld();
    if (m_RestSeconds > 0) {
        for (size_t i = 0; i < m_Swarms.size(); ++i) {
            m_Swarms[i].Advance(m_Effect->emitters[i], float(m_RestSeconds), m_Emitting, toWorld);
        }
        m_RestSeconds = 0;
    }
    m_RestPlace = Vec3(toWorld[3]);
    m_RestOrigins = Bounds::Around(m_RestPlace);
    m_RestScale = glm::length(Vec3(toWorld[0]));
    m_RestReach = 0;
    for (size_t i = 0; i < m_Swarms.size(); ++i) {
        m_Swarms[i].IncludeOrigins(m_Effect->emitters[i], toWorld, m_RestOrigins);
        m_RestReach = std::max(m_RestReach, m_Swarms[i].Reach(m_Effect->emitters[i], toWorld));
    }
}

bool Particles::MayShowWhileResting(const Viewpoint& view, const Node& node) const {
    // The place may have moved or grown since the bound was taken: what the next step emits starts between the two
    // places, and flies as much farther as the place grew.
    const Mat4& toWorld = node.WorldMatrix();
    Bounds origins = m_RestOrigins;
    origins.Include(Vec3(toWorld[3]));
    const float scale = glm::length(Vec3(toWorld[0])) * m_Scale;
    const float reach = m_RestReach * (scale > m_RestScale && m_RestScale > 0 ? scale / m_RestScale : 1);
    return MayBeInSight(view.worldToClip, origins, reach);
}

bool Particles::MayShowIn(const Viewpoint& view, const Node& node) {
    // As drawing tells: a resting swarm wakes only where it may show, and one awake draws only the particles it has.
    return m_Resting ? MayShowWhileResting(view, node) : Count() != 0;
}

void Particles::Draw(Painter& painter) {
    if (m_Resting) {
        if (!MayShowWhileResting(painter.View(), *GetNode())) {
            return;
        }
        CatchUp();
        m_Resting = false;
        m_SeenFrame = Time::Frame();
    }
    if (Count() == 0) {
        return;
    }
    const Mat4 toWorld = ToWorld();
    Paint paint;
    paint.Apply(*SharedMaterial());
    DrawList& list = painter.Stream(SharedMaterial()->Occluded());
    for (size_t i = 0; i < m_Swarms.size(); ++i) {
        if (m_Swarms[i].Draw(m_Effect->emitters[i], GetColor(), toWorld, painter.View(), paint, list)) {
            m_SeenFrame = Time::Frame();
        }
    }
}

Mat4 Particles::ToWorld() const {
    Mat4 toWorld = GetNode()->WorldMatrix();
    for (int axis = 0; axis < 3; ++axis) {
        toWorld[axis] *= m_Scale;
    }
    return toWorld;
}

} // namespace zen
