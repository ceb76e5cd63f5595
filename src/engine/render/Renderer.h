#pragma once

#include "engine/render/Baker.h"
#include "engine/render/Frame.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/RenderTarget.h"

namespace zen {

/// Draws the scene with OpenGL ES into a target of the screen's size. Needs a `Device` for as long as it is used.
class Renderer {
public:
    struct Figures {
        int drawCalls = 0;
        /// Vertex buffers and textures sent to the graphics card.
        int uploads = 0;
        /// What the frame's own lists of flat triangles keep in memory.
        size_t listBytes = 0;
        /// The skies, planets and stars kept painted after the frame.
        size_t bakes = 0;
        /// Triangles handed to the driver, each copy's counted: of meshes, and of the lists of flat triangles. The
        /// driver works out the vertices and sets up each triangle on the calling thread.
        size_t meshTriangles = 0;
        size_t flatTriangles = 0;
    };

    void Render();
    /// Once another scene was loaded, the skies and planets baked for the one left behind go, without waiting for a
    /// frame to be drawn. The pictures stay until the new scene's first frame has copied what it shows of them.
    void ForgetBakesOfSceneLeftBehind();
    void CopyToWindow() const { m_Target.CopyTo(nullptr); }
    /// What `Render` drew last.
    Ptr<Texture> ReadPixels() const { return m_Target.Read(); }
    const Figures& LastFrame() const { return m_Figures; }
    /// The skies, planets and stars kept painted now.
    size_t Bakes() const { return m_Baker.Count(); }

    /// Smooths the edges of meshes, with four samples a pixel. Pictures, text and lines are smooth without it.
    void SetAntiAliasing(bool enabled) { m_AntiAliasing = enabled; }
    /// Leaves out of each mesh the triangles that face away from the eye wherever its copies see it from, which the
    /// driver would cull. Off, the driver gets every triangle, to compare.
    void SetLeavingOutFacesAway(bool enabled) { m_LeavingOutFacesAway = enabled; }

private:
    void BakeWhatIsMissing();
    /// Copies what was drawn with samples to the target without, depth and all, before the command `resolveAt`, or
    /// after the last one if it is their number.
    void DrawPass(const Frame::Pass& pass, size_t resolveAt);
    void SetViewport(const Frame::Pass& pass);
    /// With `under`, beneath what was drawn, which has left a pixel's alpha at the share that hides the sky.
    void DrawSky(const Frame::Pass& pass, bool under);
    /// With `widened`, the view is as seen through the wider viewport that meshes and lists are drawn through.
    void DrawFlat(const Frame::Command& command, const Viewpoint& view, bool widened);
    /// With `nearFirst`, the places of a mesh drawn at several go from the last to the first.
    void DrawMesh(const Frame::Command& command, const Viewpoint& view, bool nearFirst = false);
    void BindPicture(const Material& material);
    /// Without a sight, all of its triangles.
    void DrawTriangles(Mesh& mesh, const Frame::Sight* sight = nullptr);
    /// One call for all the places, whose matrices go to the program as attributes.
    void DrawAtPlaces(Mesh& mesh, std::span<const Mat4> places, bool nearFirst, const Frame::Sight* sight);
    /// Binds the mesh, and the indices of the triangles of it that may face the eye from the sight's places; returns
    /// how many of those there are.
    int BindFacing(Mesh& mesh, const Frame::Sight* sight);

    Frame m_Frame;
    Baker m_Baker;
    RenderTarget m_Target;
    RenderTarget m_SampledTarget;
    Ptr<Texture> m_White;
    Ptr<Mesh> m_Stars;
    GpuHandle m_Places{GpuHandle::Kind::Buffer};
    /// The places of a call of copies as the vertices read them, three vectors each.
    std::vector<Vec4> m_PlaceRows;
    GpuHandle m_FacingIndices{GpuHandle::Kind::Buffer};
    std::vector<uint32_t> m_Facing;
    bool m_LeavingOutFacesAway = true;
    static constexpr size_t kNoResolve = SIZE_MAX;
    /// The pass whose sky is drawn once the samples end.
    const Frame::Pass* m_SkyUnder = nullptr;
    bool m_AntiAliasing = true;
    bool m_DepthWritten = false;
    int m_SceneLoads = 0;
    int m_BakedForLoads = 0;
    Figures m_Figures;
};

} // namespace zen
