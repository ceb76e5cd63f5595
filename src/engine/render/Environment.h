#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace zen {

/// The scene's sky and ambient light. A scene may place one; otherwise the first change makes one. Either way the
/// settings go when the scene does.
class Environment : public Component {
public:
    static constexpr Color kDefaultAmbient{0.2f, 0.23f, 0.31f, 1};

    static void Describe(Type<Environment>& type);

    /// Drawn by cameras that clear to the sky and have none of their own. May be empty.
    static Ptr<Material> Sky();
    static void SetSky(const Ptr<Material>& sky);
    static Color Ambient();
    static void SetAmbient(const Color& ambient);

    void OnEnable() override;
    void OnDisable() override;

private:
    static Environment* Current();
    static Environment& Ensure();

    Ptr<Material> m_Sky;
    Color m_Ambient = kDefaultAmbient;
};

} // namespace zen
