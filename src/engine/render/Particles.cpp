#include "engine/render/Particles.h"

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
    if (std::exchange(m_Paused, false)) {
        return;
    }
    m_Emitting = true;
    for (ParticleSwarm& swarm : m_Swarms) {
        swarm.Restart();
    }
}

void Particles::Clear() {
    for (ParticleSwarm& swarm : m_Swarms) {
        swarm.Clear();
    }
}

bool Particles::IsAlive() const {
    for (size_t i = 0; i < m_Swarms.size(); ++i) {
        if (m_Swarms[i].Count() > 0 || (m_Emitting && m_Swarms[i].HasMoreToEmit(m_Effect->emitters[i]))) {
            return true;
        }
    }
    return false;
}

int Particles::Count() const {
    int count = 0;
    for (const ParticleSwarm& swarm : m_Swarms) {
        count += swarm.Count();
    }
    return count;
}

void Particles::OnEnable() {
    Drawable::OnEnable();
    if (m_PlaysOnEnable) {
        Play();
    }
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    m_Emitting = false;
    m_Paused = false;
    Clear();
}

void Particles::OnLateUpdate() {
    if (m_Paused || !IsAlive()) {
        return;
    }
    const Mat4 toWorld = ToWorld();
    for (size_t i = 0; i < m_Swarms.size(); ++i) {
        m_Swarms[i].Advance(m_Effect->emitters[i], Time::Delta() * std::max(m_Speed, 0.0f), m_Emitting, toWorld);
    }
}

void Particles::Draw(Painter& painter) {
    if (Count() == 0) {
        return;
    }
    const Mat4 toWorld = ToWorld();
    Paint paint;
    paint.Apply(*SharedMaterial());
    DrawList& list = painter.Stream(SharedMaterial()->Occluded());
    for (size_t i = 0; i < m_Swarms.size(); ++i) {
        m_Swarms[i].Draw(m_Effect->emitters[i], GetColor(), toWorld, painter.View(), paint, list);
    }
}

Mat4 Particles::ToWorld() const { return GetNode()->WorldMatrix() * Compose({}, {}, Vec3(m_Scale)); }

} // namespace zen
