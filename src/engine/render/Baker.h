#pragma once

#include "engine/math/Mat4.h"
#include "engine/render/Material.h"

#include <array>
#include <list>

namespace zen {

/// One of the six squares of a sky.
struct SkyFace {
    Vec3 right;
    Vec3 up;

    static const std::array<SkyFace, 6>& All();
    /// Turns the square at z = 1 into this one, `widening` times as large.
    Mat4 Matrix(float widening = 1) const;
};

/// Paints the textures of skies, planets and stars when they are first seen, and keeps those seen lately. Materials
/// that differ only in properties with a leading underscore share theirs.
class Baker {
public:
    /// The texels along a sky face. The outermost lie exactly on its edges, so neighbours meet without a seam.
    static constexpr int kSkySide = 768;

    /// The texture's OpenGL name. Painting it changes the bound framebuffer and the drawing state.
    uint32_t Globe(const Material& material);
    uint32_t Sky(const Material& material, int face);
    /// Drops the textures not seen for a while, and those seen longest ago if there are too many, but none that the
    /// last frame showed. `seconds` is a clock that goes on while frames are not drawn, so that a scene left behind
    /// lets go of its skies after the same time however seldom the screen is drawn; should it go back, what is kept
    /// counts as seen then.
    void BeginFrame(double seconds);
    /// Another scene was loaded: everything goes at once, rather than when it was unseen for long enough. The skies and
    /// planets of the scene left behind take tens of megabytes, and what the new one shows takes a quad each to paint.
    void BeginScene() { m_Baked.clear(); }
    /// How many textures are kept. For finding leaks.
    size_t Count() const { return m_Baked.size(); }

private:
    struct Baked {
        size_t recipe = 0;
        int lastFrame = 0;
        double lastSeen = 0; ///< On the clock that BeginFrame is given.
        GpuHandle texture{GpuHandle::Kind::Texture};
    };

    GpuHandle& Find(const Material& material, int variant);
    void Fill(const GpuHandle& texture, const Material& material, int width, int height, const SkyFace* face);

    std::list<Baked> m_Baked;
    int m_Frame = 0;
    double m_Now = 0;
    GpuHandle m_Framebuffer{GpuHandle::Kind::Framebuffer};
};

} // namespace zen
