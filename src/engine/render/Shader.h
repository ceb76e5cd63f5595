#pragma once

#include "engine/render/Material.h"

#include <array>
#include <atomic>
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
/// program, so one that has not been used for `kSecondsKeptUnused` is let go of and linked again when next used, and
/// one that the scene shown has not used goes `kSecondsKeptIntoTheNextScene` after it was loaded.
class Program {
public:
    using Defaults = std::vector<Material::Property>;

    static constexpr double kSecondsKeptUnused = 120;
    /// A scene draws with what it shows in its first frames; what the scene before drew with stays this long after the
    /// load for a player who looks in and goes straight back, and is linked again with the scene's first frame later.
    static constexpr double kSecondsKeptIntoTheNextScene = 10;
    /// For a program used in bursts, such as a bake's: skies and planets are baked when a scene is loaded or a planet
    /// or a face of the sky first comes into view, a few in a row. The bake programs are the largest of all, nearly
    /// 4 MB in the software driver for the planets', and a scene is loaded again at each reconnect; linking one again
    /// takes a few milliseconds beside the tens that a bake itself takes.
    static constexpr double kSecondsKeptAfterABurst = 4;
    /// Graphics contexts of one share group that may draw at once, each on its own thread: the first is the device's.
    static constexpr int kContexts = 5;

    Program(std::string name, std::string vertex, std::string fragment, Defaults defaults = {});
    ~Program();

    /// Lets go of those not used for a while. `seconds` is the stage's unscaled clock, which `Use` goes by too.
    static void LetGoOfUnused(double seconds);
    /// Another scene is shown from now on, by the same clock: what has not been used since goes soon.
    static void BeginScene(double seconds);
    /// How many are linked in the current graphics context.
    static int LinkedCount();
    /// Which of the share group's contexts the calling thread draws with. A program's uniforms belong to the program,
    /// shared by the group, so each context that draws at the same time as another links programs of its own.
    static void DrawOnContext(int context) { t_Context = context; }

    /// Whether the calling thread draws with the device's context, the one whose use keeps programs linked.
    static bool OnTheDevicesContext() { return t_Context == 0; }

    /// Whether the device's context has it linked.
    bool IsLinked() const { return m_Linked[0].gpu.IsCurrent(); }
    /// How long it stays linked while not used: `kSecondsKeptUnused` unless told otherwise.
    void KeepUnusedFor(double seconds) { m_KeptUnused = seconds; }

    /// Makes it the current program. One that does not compile logs one error and draws magenta. Only the device's
    /// context keeps it from being let go of: another uses only what that one used in the same frame.
    void Use() { Use(true); }
    /// The same for a linked program that draws what another would: this keeps it linked no longer than it would be.
    void UseInPlaceOfAnother() { Use(false); }
    /// -1, which OpenGL ignores, if the program has no use for it.
    int Location(Uniform uniform) const { return m_Linked[size_t(t_Context)].locations[size_t(uniform)]; }
    bool ReadsPicture() const { return m_Linked[size_t(t_Context)].readsPicture; }
    void Apply(const Material& material) const;

private:
    struct Slot {
        Material::Property fallback;
        int location;
        uint32_t type;
    };
    /// What one context links.
    struct Linked {
        std::array<int, size_t(Uniform::Count)> locations{};
        std::vector<Slot> slots;
        bool readsPicture = false;
        GpuHandle gpu{GpuHandle::Kind::Program};
    };

    void Use(bool keeps);
    bool Link(Linked& linked, const std::string& fragment);
    void FindUniforms(Linked& linked);

    static inline thread_local int t_Context = 0;

    std::string m_Name;
    std::string m_Vertex;
    std::string m_Fragment;
    Defaults m_Defaults;
    double m_LastUsed = 0;
    double m_KeptUnused = kSecondsKeptUnused;
    /// The device's context could not compile it, so the others draw magenta at once. The strips read it while that
    /// context may be linking, and only it writes it.
    std::atomic<bool> m_Failed = false;
    std::array<Linked, kContexts> m_Linked;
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
    /// The surface lit at its corners rather than at each pixel, once and at many places, if the shader has it: for
    /// copies whose triangles are a few pixels wide, where it looks the same and leaves the pixels less to do.
    std::unique_ptr<Program> atCorners;
    std::unique_ptr<Program> atCornersAtPlaces;
    /// Paints the surface's texture once, from the material's properties whose names have no leading underscore.
    std::unique_ptr<Program> bake;
    /// Drawn after the surface: the light around a globe, or the stars of a sky.
    std::unique_ptr<Program> extra;
};

/// Makes the program for a `DrawList` batch current, and returns it: one that samples only the textures that the batch
/// has and turns bands to face the eye only for a batch of them. One that is not linked yet, and was asked for in fewer
/// than `kFramesBeforeAFlatProgramOfItsOwn` frames since it was last asked for within `Program::kSecondsKeptUnused`,
/// draws with a linked one that does all that it does and more, if there is one: a panel's batch shown for a frame or
/// two links nothing then, and keeps no program of its own for the next two minutes. Nor does that keep the one that
/// stands in, which may be what only the scene left behind drew with.
Program& UseFlatProgram(bool picture, bool secondPicture, bool glyphs, bool facing);
constexpr int kFramesBeforeAFlatProgramOfItsOwn = 30;
/// Chooses what each kind of batch draws with in the frame to come: called once the programs not used for a while
/// have gone, before anything is drawn, while no strip draws. `seconds` is the clock that `Program::LetGoOfUnused`
/// goes by.
void ChooseFlatPrograms(double seconds);

} // namespace zen
