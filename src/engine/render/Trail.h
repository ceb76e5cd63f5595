#pragma once

#include "engine/render/Ribbon.h"

namespace zen {

/// A glowing band that its node leaves behind; it starts at the node. Disabling it clears it.
class Trail : public Ribbon {
public:
    Trail();

    static void Describe(Type<Trail>& type);

    /// How many trails have been made so far: whoever painted the trails below a node can tell that none came since.
    static uint64_t Made() { return s_Made; }

    /// The seconds until a point has faded away; 0 leaves no trail.
    float Lifetime() const { return m_Lifetime; }
    void SetLifetime(float seconds) { m_Lifetime = seconds; }
    /// What was left before it stopped emitting still fades away; emitting again starts afresh.
    bool Emitting() const { return m_Emitting; }
    void SetEmitting(bool emitting);
    void Clear() { m_Marks.clear(); }

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;

    void OnLateUpdate() override;
    void OnDisable() override;

protected:
    Ptr<Material> DefaultMaterial() const override;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    static inline uint64_t s_Made = 0;

    float m_Lifetime = 1;
    bool m_Emitting = true;
    /// Oldest first.
    std::vector<Mark> m_Marks;
};

} // namespace zen
