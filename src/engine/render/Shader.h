#pragma once

#include "engine/render/Material.h"

#include <memory>

namespace zen {

/// Where `surfaceAtPlaces` reads its local-to-world matrix: three attributes from this one on, each an axis with one
/// coordinate of the origin as w.
constexpr int kPlaceAttribute = 5;
constexpr int kPlaceVectors = 3;

/// The values that the renderer itself hands to programs. Every other uniform is a material's property.
enum class Uniform : uint8_t {
    WorldToClip,
    LocalToWorld,
    Eye,
    Up,
    Time,
    Ambient,
    LightPlace,
    LightColor,
    PictureTransform,
    Coverage,
    PointScale,
    Sight,
    PixelSize,
    Count,
};

/// A vertex and a fragment stage, compiled when first used. The software driver keeps about a megabyte for each linked
/// program, so one that has not been used for `kSecondsKeptUnused` is let go of and linked again when next used.
class Program {
public:
    using Defaults = std::vector<Material::Property>;

    static constexpr double kSecondsKeptUnused = 120;

    Program(std::string name, std::string vertex, std::string fragment, Defaults defaults = {});
    ~Program();

    /// Lets go of those not used for a while. `seconds` is the stage's unscaled clock, which `Use` goes by too.
    static void LetGoOfUnused(double seconds);
    /// How many are linked in the current graphics context.
    static int LinkedCount();

    /// Makes it the current program. One that does not compile logs one error and draws magenta.
    void Use();
    /// -1, which OpenGL ignores, if the program has no use for it.
    int Location(Uniform uniform) const { return m_Locations[size_t(uniform)]; }
    bool ReadsPicture() const { return m_ReadsPicture; }
    void Apply(const Material& material) const;

private:
    struct Slot {
        Material::Property fallback;
        int location;
        uint32_t type;
    };

    bool Link(const std::string& fragment);
    void FindUniforms();

    std::string m_Name;
    std::string m_Vertex;
    std::string m_Fragment;
    Defaults m_Defaults;
    std::array<int, size_t(Uniform::Count)> m_Locations{};
    std::vector<Slot> m_Slots;
    bool m_ReadsPicture = false;
    double m_LastUsed = 0;
    GpuHandle m_Gpu{GpuHandle::Kind::Program};
};

/// The programs that make up one look of a mesh.
class Shader : public Object {
public:
    /// Throws for an unknown name.
    static Ptr<Shader> BuiltIn(std::string_view name);
    /// `fragment` is GLSL that defines `vec4 Shade()`: see docs/rendering.md.
    static Ptr<Shader> Custom(std::string name, std::string_view fragment);

    Blend blend = Blend::Alpha;
    bool twoSided = false;
    std::unique_ptr<Program> surface;
    /// The surface drawn at many places in one call, each place given as an attribute rather than `uLocalToWorld`.
    std::unique_ptr<Program> surfaceAtPlaces;
    /// Paints the surface's texture once, from the material's properties whose names have no leading underscore.
    std::unique_ptr<Program> bake;
    /// Drawn after the surface: the light around a globe, or the stars of a sky.
    std::unique_ptr<Program> extra;
};

/// The program for a `DrawList` batch, which samples only the textures that the batch has.
Program& FlatProgram(bool picture, bool secondPicture, bool glyphs, bool facing);

} // namespace zen
