/*
 * Picks the two lights strongest at a node and packs them for the shader. Lights are on a shared
 * roster while enabled; each lookup scores them all and writes the best over the studio lighting,
 * whose slots stay where no light qualifies.
 */
#include "engine/render/Light.h"

#include "engine/render/Environment.h"
#include "engine/render/Roster.h"
#include "engine/scene/Layers.h"

namespace zen {
namespace {

float StrengthAt(const Light& light, const Node& node) {
    if ((light.LayerMask() >> (node.Layer() & 31) & 1) == 0) {
        return 0;
    }
    // The strength falls with the square of the distance: with range 10 and intensity 1, it is
    // 0.75 at 5, 0 at 10 and negative beyond.
    const float reach =
        light.Range() > 0 ? glm::distance(light.GetNode()->Position(), node.Position()) / light.Range() : 0;
    return light.Intensity() * (1 - reach * reach);
}

void Put(Lighting& lighting, size_t slot, const Light& light) {
    const bool point = light.Range() > 0;
    // A sun is stored as the direction towards it, hence the minus.
    const Vec3 place = point ? light.GetNode()->Position() : -light.GetNode()->Forward();
    const Color color = light.GetColor() * light.Intensity();
    lighting.place[slot] = {place.x, place.y, place.z, point ? 1.0f : 0.0f};
    lighting.color[slot] = {color.r, color.g, color.b, point ? 1 / light.Range() : 0};
}

} // namespace

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::m_Color)
        .Field("intensity", &Light::m_Intensity)
        .Field("range", &Light::m_Range)
        .Field("layers", [](Light& self, const std::string& names) { self.m_LayerMask = Layers::Mask(names); });
}

void Light::OnEnable() { Roster<Light>::Add(this); }

void Light::OnDisable() { Roster<Light>::Remove(this); }

Lighting Lighting::Studio(const Viewpoint& view) {
    const Vec3 key = view.up * 0.7f - view.right * 0.62f - view.forward * 0.38f;
    const Vec3 fill = view.right * 0.8f - view.up * 0.25f - view.forward * 0.4f;
    return {.place = {{{key.x, key.y, key.z, 0}, {fill.x, fill.y, fill.z, 0}}},
            .color = {{{1.08f, 1, 0.9f, 0}, {0.13f, 0.2f, 0.34f, 0}}},
            .ambient = Environment::kDefaultAmbient};
}

Lighting Lighting::At(const Node& node, const Viewpoint& view) {
    using Candidate = std::pair<float, const Light*>;
    std::array<Candidate, 2> best{};
    for (const Ptr<Light>& light : Roster<Light>::All()) {
        Candidate candidate{StrengthAt(*light, node), light.Get()};
        // The displaced candidate moves on to the next slot: strengths 1, 3, 2 leave 3 and 2.
        // Strengths of 0 or less never beat the empty slots.
        for (Candidate& held : best) {
            if (candidate.first > held.first) {
                std::swap(candidate, held);
            }
        }
    }

    // A single light replaces only the key, leaving the studio's fill.
    Lighting lighting = Studio(view);
    lighting.ambient = Environment::Ambient();
    for (size_t slot = 0; slot < best.size() && best[slot].second; ++slot) {
        Put(lighting, slot, *best[slot].second);
    }
    return lighting;
}

} // namespace zen
