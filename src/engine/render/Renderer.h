#pragma once

#include "engine/render/Baker.h"
#include "engine/render/BatchesHanded.h"
#include "engine/render/Frame.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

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
        /// The strips that the frame was drawn in, the lowest on the calling thread and each other on a thread and
        /// context of its own; 1 when it was drawn whole on the calling thread. Their triangles are counted in each
        /// strip that draws them.
        int strips = 1;
        /// The CPU that the busiest strip's thread took, in milliseconds.
        double stripCpuMs = 0;
        /// Empty batches handed to the software driver so that it lets go of a texture that an idle batch holds.
        int idleBatches = 0;
    };

    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    void Render();
    /// Once another scene was loaded, the skies and planets baked for the one left behind go, without waiting for a
    /// frame to be drawn. The pictures stay until the new scene's first frame has copied what it shows of them.
    void ForgetBakesOfSceneLeftBehind();
    /// Waits for what `Render` handed to the driver to be drawn. A frame drawn in strips is handed over once their
    /// threads have set up every triangle, and the driver's own threads may still be shading them when `Render`
    /// returns, while the calling thread goes on with the game.
    void Finish();
    /// Whether the driver may still be shading what `Render` drew, which `Finish` waits for.
    bool Shading() const { return m_StripsShading; }
    /// Whether the last frame was drawn in strips and has not been copied to the window since, whatever else waited
    /// for it to be shaded. A frame drawn in one context goes to the window as soon as it is drawn, so it never is.
    bool Unshown() const { return m_Unshown; }
    void CopyToWindow() {
        Finish();
        m_Target.CopyTo(nullptr);
        m_Unshown = false;
    }
    /// What `Render` drew last.
    Ptr<Texture> ReadPixels() {
        Finish();
        return m_Target.Read();
    }
    const Figures& LastFrame() const { return m_Figures; }
    /// The skies, planets and stars kept painted now.
    size_t Bakes() const { return m_Baker.Count(); }

    /// Smooths the edges of meshes, with four samples a pixel. Pictures, text and lines are smooth without it.
    void SetAntiAliasing(bool enabled) { m_AntiAliasing = enabled; }
    /// Leaves out of each mesh the triangles that face away from the eye wherever its copies see it from, which the
    /// driver would cull. Off, the driver gets every triangle, to compare.
    void SetLeavingOutFacesAway(bool enabled) { m_LeavingOutFacesAway = enabled; }
    /// Lights the copies of a mesh whose triangles are a few pixels wide at their corners, where their shader can,
    /// which looks the same and leaves the software driver's pixels less to do. Off, every pixel works out its light,
    /// to compare.
    void SetLightingAtCorners(bool enabled) { m_LightingAtCorners = enabled; }
    /// Draws a sky, in a frame without samples, beneath the solid meshes drawn after it rather than before them, added
    /// only where none of them shows, which looks the same and leaves the software driver fewer pixels to shade. Off,
    /// the sky is drawn first, to compare.
    void SetSkyBeneathMeshes(bool enabled) { m_SkyBeneathMeshes = enabled; }
    /// How many strips of the screen a frame with meshes is drawn in: the lowest by the calling thread, each other on
    /// a thread and graphics context of its own. The software driver works out the vertices and sets up the triangles
    /// on the thread that draws them, so strips share that work out. 0 chooses by the machine's idle cores, and only
    /// for a frame with many triangles; 1 draws everything on the calling thread.
    void SetStrips(int strips) { m_StripsAsked = strips; }

private:
    /// The most batches of work that the software driver keeps (see Renderer.cpp).
    static constexpr int kMostDriverBatches = 64;
    /// What drawing needs of one graphics context: the device's, or a strip's on its own thread.
    struct Context;
    class Strips;
    /// How a mesh's or a list's vertices are read, as the device's context set them up, for the strips' contexts,
    /// which have vertex arrays of their own.
    struct Layout {
        struct Attribute {
            uint32_t buffer = 0;
            int size = 0;
            uint32_t type = 0;
            bool normalized = false;
            int stride = 0;
            const void* offset = nullptr;
        };
        static constexpr int kAttributes = 8;
        std::array<Attribute, kAttributes> attributes{};
        uint32_t indices = 0;
    };

    void BakeWhatIsMissing();
    /// Hands the software driver empty batches behind the frame's, in the frames after a large texture was let go of
    /// that a batch it keeps from a busier frame may hold, so that it takes up and clears them (see Renderer.cpp).
    void TakeUpIdleBatches(int batches);
    /// The furthest of the driver's batches, in the order it takes them up, that may still hold the texture once this
    /// frame was handed over; 0 if none beyond the first, which every frame takes up.
    int FurthestHolding(const Texture::LetGo& letGo) const;
    static bool IsSoftware();
    /// The machine's cores less what other programs keep busy, read once a second.
    void ReadIdleCores();
    /// How many strips the passes are drawn in this frame, after one that handed the driver `lastTriangles`.
    int StripsFor(std::span<const Frame::Pass> passes, size_t lastTriangles);
    /// Draws the passes in strips, resolving the samples as `DrawPass` does in the pass `sampled` counts to, and
    /// copies the strips to the target; false if the strips cannot draw.
    bool DrawInStrips(int count, std::span<const Frame::Pass> passes, size_t sampled, size_t resolveAt);
    /// Moves the edges between the strips towards each taking as long as the others.
    void MoveStripEdges(std::span<Context* const> strips, int height);
    /// Copies what was drawn with samples to the target without, depth and all, before the command `resolveAt`, or
    /// after the last one if it is their number.
    void DrawPass(Context& context, const Frame::Pass& pass, size_t resolveAt);
    void SetViewport(const Context& context, const Frame::Pass& pass) const;
    void SetGuardedViewport(const Context& context, const Frame::Pass& pass) const;
    static void Scissor(const Context& context, const Frame::Pass& pass);
    /// How a sky is drawn: over the whole pass; `Under` what was drawn, which has left a pixel's alpha at the share
    /// that hides the sky; or `Beneath` it, added where no mesh has written depth.
    enum class SkyGoes { Over, Under, Beneath };
    void DrawSky(Context& context, const Frame::Pass& pass, SkyGoes goes);
    /// Draws the sky that `context` put off, if any, through its own pass's viewport.
    void DrawSkyPutOff(Context& context);
    /// With `widened`, the view is as seen through the wider viewport that meshes and lists are drawn through.
    void DrawFlat(Context& context, const Frame::Command& command, const Viewpoint& view, bool widened);
    /// With `nearFirst`, the places of a mesh drawn at several go from the last to the first.
    void DrawMesh(Context& context, const Frame::Command& command, const Viewpoint& view, bool nearFirst = false);
    /// Its surface alone, where it may be in sight.
    void DrawSurfaceInSight(Context& context, const Frame::Command& command, const Viewpoint& view, bool nearFirst);
    /// The light about a globe, if it has one.
    void DrawHalo(Context& context, const Frame::Command& command, const Viewpoint& view);
    /// The mesh's own triangles, without the light about a globe.
    void DrawSurface(Context& context, const Frame::Command& command, const Viewpoint& view, bool nearFirst);
    void BindPicture(Context& context, const Material& material);
    /// Without a sight, all of its triangles. A copy at the place `across`, which a strip sees only in part, its rows
    /// or the pass's sides cutting across it, hands over only its chunks that the strip may see.
    void DrawTriangles(Context& context, Mesh& mesh, const Frame::Sight* sight = nullptr, const Mat4* across = nullptr);
    /// One call for all the places, whose matrices go to the program as attributes.
    void DrawAtPlaces(Context& context, Mesh& mesh, std::span<const Mat4> places, bool nearFirst,
                      const Frame::Sight* sight);
    /// Binds the mesh, and the indices of the triangles of it that may face the eye from the sight's places; returns
    /// how many of those there are.
    int BindFacing(Context& context, Mesh& mesh, const Frame::Sight* sight);
    /// Adds to the context's cut indices, of the `count` that `BindFacing` bound, those of the chunks in the runs from
    /// `firstRun` to before `endRun`; returns how many.
    static uint32_t AddCut(Context& context, const Mesh& mesh, int count, uint32_t firstRun, uint32_t endRun);
    static void BindCutIndices(Context& context);
    /// False if a strip's context cannot draw it.
    bool BindMesh(Context& context, Mesh& mesh);
    bool BindList(Context& context, DrawList& list);
    /// The device's context reads back how the bound vertex array reads the owner's vertices, and a strip's sets up
    /// its own alike; false if nothing was kept for the owner.
    void KeepLayout(const void* owner);
    bool ApplyLayout(const void* owner) const;
    /// The device's context keeps what a strip's binds in its stead.
    uint32_t Globe(Context& context, const Material& material);
    uint32_t Sky(Context& context, const Material& material, int face);
    template <class Bake>
    uint32_t Baked(Context& context, const Material& material, int variant, Bake bake);
    template <class Bind>
    bool BindVertices(Context& context, const void* owner, Bind bind);

    Frame m_Frame;
    Baker m_Baker;
    RenderTarget m_Target;
    RenderTarget m_SampledTarget;
    Ptr<Texture> m_White;
    Ptr<Mesh> m_Stars;
    std::unique_ptr<Context> m_Main;
    std::unique_ptr<Strips> m_Strips;
    /// What the strips read of this frame, found by the device's context before they draw.
    std::unordered_map<const void*, Layout> m_Layouts;
    std::map<std::pair<const Material*, int>, uint32_t> m_Baked;
    std::unordered_map<const Material*, Texture*> m_Pictures;
    /// The rows where the strips meet, from the screen's bottom 0 to its height.
    std::vector<int> m_StripEdges;
    /// The triangles of copies that lay across each row's lower edge in the last frame drawn in strips, as the
    /// differences from the row below.
    std::vector<float> m_Across;
    /// Reads a strip's pixels in the device's context.
    GpuHandle m_StripReader{GpuHandle::Kind::Framebuffer};
    /// A target of one pixel that the empty batches clear.
    GpuHandle m_EmptyTarget{GpuHandle::Kind::Framebuffer};
    GpuHandle m_EmptyPixel{GpuHandle::Kind::Renderbuffer};
    /// How many batches the frames handed the driver.
    BatchesHanded m_BatchesHanded;
    /// The furthest batch that may hold a texture let go of, and how many frames are still to hand empty batches.
    int m_FurthestHeld = 0;
    int m_FramesTakingUpBatches = 0;
    bool m_LeavingOutFacesAway = true;
    bool m_LightingAtCorners = true;
    bool m_SkyBeneathMeshes = true;
    static constexpr size_t kNoResolve = SIZE_MAX;
    /// The pass whose sky is drawn once the samples end.
    const Frame::Pass* m_SkyUnder = nullptr;
    /// In this frame a sky may wait beneath the solid meshes after it.
    bool m_SkyMayWait = false;
    bool m_AntiAliasing = true;
    int m_StripsAsked = 0;
    /// The strips drew the last frame, and their rows are copied to the target once the driver has shaded them.
    bool m_StripsShading = false;
    /// The strips drew the last frame, which has not gone to the window yet.
    bool m_Unshown = false;
    /// When the strips last drew, by the steady clock.
    double m_StripsDrewAt = 0;
    /// The machine's cores less what other programs keep busy, as last read, when, and this program's CPU then.
    double m_IdleCores = 0;
    double m_LoadReadAt = -1;
    double m_CpuAtLoadRead = 0;
    /// The device gave no contexts for strips, so none are asked for again.
    bool m_StripsRefused = false;
    /// After how many triangles handed over the driver is flushed, 0 for never.
    size_t m_FlushEvery = 0;
    int m_SceneLoads = 0;
    int m_BakedForLoads = 0;
    Figures m_Figures;
};

} // namespace zen
