#include "engine/render/Renderer.h"

#include "base/Numbers.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include "engine/device/Device.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <limits>
#include <malloc.h>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace zen {
namespace {

constexpr int kSamples = 4;
constexpr uint32_t kStarSeed = 11;
constexpr float kStarScreenHeight = 720;
constexpr float kShaderTimeWrap = 3600;
/// The screen pixels from which a list's backdrop before its first glyph is drawn in a call of its own.
constexpr float kApartPixels = 128 * 128;
/// A batch of two pictures whose triangles would take more calls than this to draw each with only the picture it reads
/// is drawn whole.
constexpr size_t kMostReadingRuns = 12;
/// While meshes and lists are drawn, the viewport is this many times as wide and high as a pass, the pass in its
/// middle, and the scissor keeps the pixels within the pass. The driver clips what crosses the viewport's sides on a
/// slow path, triangle by triangle, for every batch of vertices of which one lies beyond them, so a ship or a ring at
/// the screen's edge took that path for all its triangles; within the wider viewport it goes as any other, cut by the
/// scissor pixel by pixel. A power of two scales the clip coordinates without rounding, so that every corner lands on
/// the very same spot of the screen.
constexpr int kWiden = 4;
/// The passes with meshes are drawn in strips, when they are not asked for, once the frame before handed the driver
/// this many mesh triangles: fewer are set up quicker than the strips are handed over and copied together.
constexpr size_t kTrianglesForStrips = 150'000;
/// The strips' threads and contexts go once they have not drawn for this long.
constexpr double kSecondsStripsKept = 10;
/// The C library's size from which a heap gives back its free top, which the engine's fixed threshold for mapping
/// blocks apart leaves fixed.
constexpr int kHeapTopGivenBack = 128 << 10;
/// Empty batches handed over beyond those that would reach the furthest batch that may hold a texture let go of, for
/// when the frame's own batches did not all reach as far.
constexpr int kSpareEmptyBatches = 2;
/// How far the batches may reach that were handed over outside the frames: as far as a page read in parts by a frame
/// of the busy galaxy, handed over in ten parts or so.
constexpr int kFurthestBetweenFrames = 15;
/// The frames after such a let-go that hand empty batches over: how many idle batches they reach depends on how long
/// the frame before them takes to shade.
constexpr int kFramesTakingUpIdleBatches = 8;
/// While there are strips, a heap keeps up to this much free at its top.
constexpr int kHeapTopKeptForStrips = 16 << 20;
/// Idle cores that each strip takes. All the driver's contexts share its shading threads, so a strip adds a thread
/// of its own and its share of what the strips draw twice, and with three strips of a busy galaxy the busiest takes
/// a fifth longer than with four.
constexpr double kCoresForAStrip = 3;
/// Strips chosen by the idle cores: the calling thread's and three threads'. A fifth strip would set up another tenth
/// of the triangles twice.
constexpr int kMostStrips = 4;
/// Idle cores from which the driver is flushed as triangles are handed over.
constexpr double kCoresForFlushing = 4;
/// With cores to spare, the software driver is flushed after each draw call that brings what it was handed since the
/// last flush to this many triangles.
constexpr size_t kTrianglesBetweenFlushes = 30'000;
/// How many rows an edge between strips may move from where the strips would take as long as each other to where
/// fewer copies lie across it.
constexpr int kEdgeLeeway = 24;
/// Strips are no lower than this many rows.
constexpr int kLeastStripRows = 64;
/// How far beyond its rows, in pixels, a copy may reach and still be left to the strips that it does reach.
constexpr float kStripMarginPixels = 2;
/// A copy across a strip's edge is handed over in part, in a call of its own, where that leaves out at least this
/// many of its mesh's chunks.
constexpr size_t kLeastChunksLeftOut = 2;

/// What a flat list's triangles read: the batch's picture, its second picture.
constexpr uint8_t kReadsFirst = 1;
constexpr uint8_t kReadsSecond = 2;

/// Hands `draw` the runs of a batch's triangles from the index `first` on, in their order, each with the one of the
/// batch's two pictures that its triangles read, so that each may be drawn by a program that reads only that one: the
/// software rasteriser reads both at every pixel of a program that may read either. Triangles that read neither go
/// with the run they lie in. A triangle reads what the style of its first corner says, as the flat program reads it.
/// Returns false, having handed over nothing, if that takes more than a few runs.
template <class Draw>
bool DrawReadingRuns(const DrawList& list, const DrawList::Batch& batch, uint32_t first, Draw&& draw) {
    struct Run {
        uint32_t first;
        uint32_t count;
        uint8_t reads;
    };
    // One for each thread that draws: the strips draw their lists at the same time.
    thread_local std::vector<Run> runs;
    runs.clear();
    const std::span<const DrawList::Vertex> vertices = list.Vertices();
    const std::span<const uint32_t> indices = list.Indices();
    const uint32_t end = batch.firstIndex + batch.indexCount;
    uint32_t from = first;
    uint8_t reads = 0;
    for (uint32_t at = first; at < end; at += 3) {
        // The program's own thresholds: below an eighth the picture, below three eighths the second.
        const uint8_t source = vertices[indices[at]].style[0];
        const uint8_t readsHere = source < 32 ? kReadsFirst : source < 96 ? kReadsSecond : 0;
        if (readsHere == 0 || readsHere == reads) {
            continue;
        }
        if (reads != 0) {
            if (runs.size() + 1 == kMostReadingRuns) {
                return false;
            }
            runs.push_back({from, at - from, reads});
            from = at;
        }
        reads = readsHere;
    }
    runs.push_back({from, end - from, reads});
    for (const Run& run : runs) {
        draw(run.first, run.count, run.reads);
    }
    return true;
}

void Enable(GLenum test, bool enabled) { enabled ? glEnable(test) : glDisable(test); }

/// Copies are lit at their corners, where their shader can be, when their triangles come out at most this many pixels
/// wide, those whose corners face different ways at most `kCurvedCornerLitPixels`, and the ways to the lights turn by
/// at most `kCornerLitTurn` across one: the pixels between then take the light that they would have worked out, but for
/// a few levels.
constexpr float kCornerLitPixels = 12;
constexpr float kCurvedCornerLitPixels = 8;
constexpr float kCornerLitTurn = 0.02f;

/// Whether the copies of a mesh at the places look the same lit at their corners as at each pixel.
bool LooksLitAtCorners(const Viewpoint& view, const Mesh& mesh, const Lighting& lighting,
                       std::span<const Mat4> places) {
    const Vec3 center = mesh.LocalBounds().Center();
    const float radius = glm::length(mesh.LocalBounds().Extents());
    for (const Mat4& place : places) {
        const float scale =
            std::sqrt(std::max({glm::dot(Vec3(place[0]), Vec3(place[0])), glm::dot(Vec3(place[1]), Vec3(place[1])),
                                glm::dot(Vec3(place[2]), Vec3(place[2]))}));
        const Vec3 middle = TransformPoint(place, center);
        const float nearest = glm::dot(middle - view.position, view.forward) - radius * scale;
        const float pixels = scale * view.pixelsPerUnit / (view.orthographic ? 1 : std::max(nearest, view.near));
        if (!(mesh.TriangleWidth() * pixels <= kCornerLitPixels &&
              mesh.CurvedTriangleWidth() * pixels <= kCurvedCornerLitPixels)) {
            return false;
        }
        for (const std::array<float, 4>& light : lighting.place) {
            if (light[3] != 0 && !(glm::length(Vec3(light[0], light[1], light[2]) - middle) - radius * scale >=
                                   mesh.TriangleWidth() * scale / kCornerLitTurn)) {
                return false;
            }
        }
    }
    return true;
}

/// What a globe's halo is drawn on: the octagon about the circle where its light ends, in the coordinates of the
/// square about that circle (x and y from -0.5 to 0.5, wound as that square is). Beyond the circle the halo adds
/// nothing, and the octagon leaves out 17 % of the square's pixels.
Mesh& HaloOctagon() {
    static const Ptr<Mesh> octagon = [] {
        constexpr uint32_t kCorners = 8;
        const float reach = 0.5f / std::cos(kPi / kCorners);
        std::vector<MeshVertex> corners;
        for (uint32_t i = 0; i < kCorners; ++i) {
            const float angle = (0.5f - float(i)) * 2 * kPi / kCorners;
            corners.push_back(
                {.position = {reach * std::cos(angle), reach * std::sin(angle), 0}, .normal = {0, 0, -1}});
        }
        std::vector<uint32_t> indices;
        for (uint32_t i = 1; i + 1 < kCorners; ++i) {
            indices.insert(indices.end(), {0, i, i + 1});
        }
        return New<Mesh>(std::move(corners), std::move(indices));
    }();
    return *octagon;
}

/// The pixels of a pass: left, bottom, width and height.
std::array<int, 4> PixelsOf(const Frame::Pass& pass) {
    const int left = RoundToInt(pass.pixels.x);
    const int bottom = RoundToInt(pass.pixels.y);
    return {left, bottom, RoundToInt(pass.pixels.x + pass.pixels.width) - left,
            RoundToInt(pass.pixels.y + pass.pixels.height) - bottom};
}

/// Whether the wider viewport can have the pass in its very middle, and the driver takes one that large.
bool GuardFits(const Frame::Pass& pass) {
    static const std::array<GLint, 2> largest = [] {
        std::array<GLint, 2> dims{};
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims.data());
        return dims;
    }();
    const auto [left, bottom, width, height] = PixelsOf(pass);
    return width % 2 == 0 && height % 2 == 0 && kWiden * width <= largest[0] && kWiden * height <= largest[1];
}

/// The same view seen through the wider viewport: each pixel lands where it did in the pass's own.
Viewpoint Guarded(const Viewpoint& view) {
    Viewpoint guarded = view;
    for (int column = 0; column < 4; ++column) {
        guarded.worldToClip[column][0] /= kWiden;
        guarded.worldToClip[column][1] /= kWiden;
    }
    return guarded;
}

/// The least and most clip space y / w at which a mesh's bounds at a place may be seen through `worldToClip`; false if
/// the box reaches behind the eye, where it may be seen at any height. A box in front of the eye is seen within the
/// outline of its corners, so y / w is at its least and most at two of them.
bool HeightsSeen(const Mat4& worldToClip, const Bounds& bounds, const Mat4& place, float& least, float& most) {
    const Mat4 toClip = worldToClip * place;
    const Vec3 half = bounds.Extents();
    const Vec4 center = toClip * Vec4(bounds.Center(), 1);
    const Vec2 sides[3] = {Vec2(toClip[0][1], toClip[0][3]) * half.x, Vec2(toClip[1][1], toClip[1][3]) * half.y,
                           Vec2(toClip[2][1], toClip[2][3]) * half.z};
    least = std::numeric_limits<float>::infinity();
    most = -least;
    for (int corner = 0; corner < 8; ++corner) {
        Vec2 clip(center.y, center.w);
        for (int axis = 0; axis < 3; ++axis) {
            clip += corner & (1 << axis) ? sides[axis] : -sides[axis];
        }
        if (!(clip.y > 0) || std::isnan(clip.x)) {
            return false;
        }
        const float height = clip.x / clip.y;
        least = std::min(least, height);
        most = std::max(most, height);
    }
    return true;
}

/// How far a box lies from a plane ax + by + cz + d = 0, in the plane's own measure, at its corner furthest along the
/// plane's way, and at its corner furthest against it.
float Furthest(const Vec4& plane, const Bounds& box) {
    return glm::dot(Vec3(plane), box.Center()) + plane.w + glm::dot(glm::abs(Vec3(plane)), box.Extents());
}

float Nearest(const Vec4& plane, const Bounds& box) {
    return glm::dot(Vec3(plane), box.Center()) + plane.w - glm::dot(glm::abs(Vec3(plane)), box.Extents());
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

double ThreadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// When the program started, near enough.
const double g_StartedAt = SteadySeconds();

void SetState(Blend blend, Occlusion occlusion) {
    Enable(GL_BLEND, blend != Blend::Opaque);
    Enable(GL_CULL_FACE, false);
    Enable(GL_DEPTH_TEST, occlusion == Occlusion::ByMeshes);
    glDepthMask(blend == Blend::Opaque);
}

void SetMatrix(const Program& program, Uniform uniform, const Mat4& matrix) {
    glUniformMatrix4fv(program.Location(uniform), 1, GL_FALSE, &matrix[0][0]);
}

void UseForMesh(Program& program, const Frame::Command& command, const Viewpoint& view) {
    const Material& material = *command.material;
    const Lighting& lighting = command.lighting;
    const Vec3 eye = view.orthographic ? -view.forward : view.position;
    const Vec2 tiling = material.PictureTiling();
    const Vec2 offset = material.PictureOffset();
    program.Use();
    program.Apply(material);
    SetMatrix(program, Uniform::WorldToClip, view.worldToClip);
    SetMatrix(program, Uniform::LocalToWorld, command.localToWorld);
    glUniform4f(program.Location(Uniform::Eye), eye.x, eye.y, eye.z, view.orthographic ? 0 : 1);
    glUniform3f(program.Location(Uniform::Up), view.up.x, view.up.y, view.up.z);
    glUniform1f(program.Location(Uniform::Time), float(std::fmod(Time::Now(), kShaderTimeWrap)));
    glUniform3f(program.Location(Uniform::Ambient), lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    glUniform4fv(program.Location(Uniform::LightPlace), 2, lighting.place[0].data());
    glUniform4fv(program.Location(Uniform::LightColor), 2, lighting.color[0].data());
    glUniform4f(program.Location(Uniform::PictureTransform), tiling.x, tiling.y, offset.x, offset.y);
    glUniform2f(program.Location(Uniform::Coverage), material.Blending() != Blend::Opaque,
                material.Blending() != Blend::Additive);
}

/// A solid mesh that hides what lies behind it by depth. A globe's light about it is added over what it hides.
bool IsHiddenByDepth(const Frame::Command& command) {
    return command.mesh && command.material->Blending() == Blend::Opaque && command.occlusion == Occlusion::ByMeshes;
}

/// Whether a sky not drawn yet may still go beneath what the command draws, with the same result: a solid mesh hides
/// it where it writes depth, and what is added to a pixel adds up the same whichever goes first. A see-through colour
/// blended over the sky needs it there already.
bool LetsSkyWait(const Frame::Command& command) {
    if (command.list) {
        return command.list->IsEmpty();
    }
    const Blend blend = command.material->Blending();
    return blend == Blend::Additive || (blend == Blend::Opaque && command.occlusion == Occlusion::ByMeshes);
}

bool IsMirrored(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

bool HasSky(const Frame::Pass& pass) { return pass.sky && pass.sky->GetShader() == Shader::BuiltIn("Sky"); }

bool FillsScreen(const Frame::Pass& pass) {
    return RoundToInt(pass.pixels.x) == 0 && RoundToInt(pass.pixels.y) == 0 &&
           RoundToInt(pass.pixels.x + pass.pixels.width) == Screen::Width() &&
           RoundToInt(pass.pixels.y + pass.pixels.height) == Screen::Height();
}

/// Calls `visit` with the number of each face of the sky that may be in sight.
template <class Visit>
void ForVisibleFaces(const Mat4& skyToClip, Visit visit) {
    for (int i = 0; i < int(SkyFace::All().size()); ++i) {
        const SkyFace& face = SkyFace::All()[i];
        const Vec3 center = glm::cross(face.right, face.up);
        const Vec3 corners[] = {center - face.right - face.up, center - face.right + face.up,
                                center + face.right + face.up, center + face.right - face.up};
        if (MayBeInSight(skyToClip, corners)) {
            visit(i);
        }
    }
}

} // namespace

struct Renderer::Context {
    /// Which context of the share group: 0 is the device's.
    int slot = 0;
    /// Binds and uploads what drawing the pass would, and draws nothing: the device's context does this before the
    /// strips draw the pass, so that they find everything on the graphics card and only read it.
    bool preparing = false;
    RenderTarget* target = nullptr;
    RenderTarget* sampled = nullptr;
    RenderTarget ownTarget;
    RenderTarget ownSampled;
    GpuHandle places{GpuHandle::Kind::Buffer};
    /// The places of a call of copies as the vertices read them, three vectors each.
    std::vector<Vec4> placeRows;
    GpuHandle facingIndices{GpuHandle::Kind::Buffer};
    std::vector<uint32_t> facing;
    /// A strip's one vertex array, set up for each mesh and list as the device's context set up theirs.
    GLuint vertexArray = 0;
    Figures figures;
    bool depthWritten = false;
    /// The pass whose sky waits to be drawn beneath the solid meshes that follow it, and the draw calls made before
    /// it was put off: with none since, it is drawn over the screen as it would have been.
    const Frame::Pass* skyPutOff = nullptr;
    int callsBeforeSky = 0;
    /// The triangles handed to the driver, as the figures counted them, when it was last flushed, and how often it was
    /// flushed in this frame.
    size_t flushedAt = 0;
    int flushes = 0;
    /// The screen's rows that the target holds, from `bottom` to below `top`.
    int bottom = 0;
    int top = 0;
    /// A strip leaves out the copies that lie wholly above or below it, as seen through the pass's own view.
    bool culls = false;
    Mat4 cullToClip{1};
    /// The pass's own view, through which a mesh shows only within the camera's pixels, whatever the viewport.
    Mat4 passToClip{1};
    float clipBottom = -1;
    float clipTop = 1;
    float clipLeft = -1;
    float clipRight = 1;

    /// In front of the eye, where w > 0, the planes in a mesh's space at a place beyond which a point is seen below the
    /// strip (y - bottom w < 0), above it (y - top w > 0), left of the pass (x - left w < 0) and right of it
    /// (x - right w > 0).
    struct Sides {
        Vec4 w, below, above, left, right;
    };
    Sides SidesAt(const Mat4& place) const {
        const Mat4 toClip = cullToClip * place;
        const Vec4 x(toClip[0][0], toClip[1][0], toClip[2][0], toClip[3][0]);
        const Vec4 y(toClip[0][1], toClip[1][1], toClip[2][1], toClip[3][1]);
        const Vec4 w(toClip[0][3], toClip[1][3], toClip[2][3], toClip[3][3]);
        return {w, y - clipBottom * w, y - clipTop * w, x - clipLeft * w, x - clipRight * w};
    }

    /// While the device's context prepares the strips: how many triangles of copies lie across each row's lower
    /// edge, as the differences from one row to the next, for the strips to meet where few do.
    std::vector<float>* across = nullptr;
    float passBottom = 0;
    float passHeight = 0;

    /// Of the copies of one call that the strip sees only in part and that are handed over in part: which of the places
    /// drawn, and its runs of chunks and their indices in `cutIndices`.
    struct Cut {
        uint32_t place = 0;
        uint32_t firstRun = 0;
        uint32_t endRun = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    std::vector<Cut> cuts;
    /// Runs of a mesh's chunks, from the first to before the end.
    std::vector<std::array<uint32_t, 2>> runs;
    /// Where each chunk's triangles begin among those of the mesh handed over, the ones that may face the eye, and
    /// where the last ends; none while they are all handed over.
    std::vector<uint32_t> chunkStarts;
    std::vector<uint32_t> cutIndices;
    GpuHandle cutBuffer{GpuHandle::Kind::Buffer};

    /// Whether a copy may be seen in the strip, and whether beyond its rows or the pass's sides too, so that some of
    /// its triangles may not.
    enum class Reach { None, Whole, Across };

    bool Reaches(const Mesh& mesh, const Mat4& place) { return ReachOf(mesh, place) != Reach::None; }

    /// Adds to `runs` those of the mesh's chunks at the place that may be seen in the strip, and returns true;
    /// false, adding none, where too few would be left out.
    bool AddChunksReaching(const Mesh& mesh, const Mat4& place) {
        // A box lies wholly on one side of a plane where its corner furthest that way does.
        const Sides sides = SidesAt(place);
        const std::span<const Bounds> chunks = mesh.Chunks();
        const size_t first = runs.size();
        size_t leftOut = 0;
        for (uint32_t i = 0; i < uint32_t(chunks.size()); ++i) {
            const Bounds& chunk = chunks[i];
            if (Nearest(sides.w, chunk) > 0 && (Furthest(sides.below, chunk) < 0 || Nearest(sides.above, chunk) > 0 ||
                                                Furthest(sides.left, chunk) < 0 || Nearest(sides.right, chunk) > 0)) {
                ++leftOut;
            } else if (runs.size() > first && runs.back()[1] == i) {
                runs.back()[1] = i + 1;
            } else {
                runs.push_back({i, i + 1});
            }
        }
        if (leftOut < kLeastChunksLeftOut) {
            runs.resize(first);
            return false;
        }
        return true;
    }

    Reach ReachOf(const Mesh& mesh, const Mat4& place) {
        if (!culls && !across) {
            return Reach::Whole;
        }
        float least = 0;
        float most = 0;
        const bool seen = HeightsSeen(cullToClip, mesh.LocalBounds(), place, least, most);
        if (across) {
            const auto row = [&](float height) {
                return int(std::clamp(std::floor(passBottom + (height + 1) / 2 * passHeight), -1.0f,
                                      float(across->size() - 2)));
            };
            const int low = seen ? row(least) : -1;
            const int high = seen ? row(most) : int(across->size()) - 2;
            if (low < high) {
                const float triangles = float(mesh.Indices().size() / 3);
                (*across)[size_t(low + 1)] += triangles;
                (*across)[size_t(high + 1)] -= triangles;
            }
            return Reach::Whole;
        }
        if (!seen) {
            return Reach::Whole;
        }
        if (most < clipBottom || least > clipTop) {
            return Reach::None;
        }
        if (mesh.Chunks().empty()) {
            return Reach::Whole;
        }
        if (least < clipBottom || most > clipTop) {
            return Reach::Across;
        }
        // Or across the pass's left or right side.
        const Sides sides = SidesAt(place);
        return Nearest(sides.left, mesh.LocalBounds()) > 0 && Furthest(sides.right, mesh.LocalBounds()) < 0
                   ? Reach::Whole
                   : Reach::Across;
    }
};

namespace {

/// Drawing in strips, the driver takes several megabytes of small blocks a frame on each strip's thread and frees them
/// once the frame is shaded; at the fixed size the heaps gave them back only to fault them in again at the next frame,
/// some two thousand pages a frame. So while there are strips, heaps keep that room, and give it back when they go.
void KeepHeapRoomForStrips([[maybe_unused]] bool keep) {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, keep ? kHeapTopKeptForStrips : kHeapTopGivenBack);
#endif
}

} // namespace

/// The strips' threads, each with a context of the device's share group current on it for as long as it runs.
class Renderer::Strips {
public:
    using Job = std::function<void(Context&)>;

    explicit Strips(int count) {
        KeepHeapRoomForStrips(true);
        for (int i = 0; i < count; ++i) {
            void* context = Device::MakeSharedContext();
            if (!context) {
                break;
            }
            m_GlContexts.push_back(context);
        }
        m_Contexts.resize(m_GlContexts.size());
        m_Shaded.assign(m_GlContexts.size(), true);
        for (size_t i = 0; i < m_GlContexts.size(); ++i) {
            m_Threads.emplace_back([this, i] { Run(int(i)); });
        }
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [&] { return m_Started == int(m_Threads.size()); });
    }

    Strips(const Strips&) = delete;
    Strips& operator=(const Strips&) = delete;

    ~Strips() {
        // Before the contexts go, so that what they free goes back to the system.
        KeepHeapRoomForStrips(false);
        {
            const std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Changed.notify_all();
        for (std::thread& thread : m_Threads) {
            thread.join();
        }
        for (void* context : m_GlContexts) {
            Device::DeleteSharedContext(context);
        }
    }

    /// Whether every strip has its context, as many as were asked for.
    bool Ready(int count) const { return m_Failed == 0 && int(m_Threads.size()) == count; }

    /// Runs the job on every strip's thread at once, and `meanwhile` on the calling thread, and returns when all have
    /// handed what they draw to the driver. The job only reads what the calling thread holds, which changes none of it
    /// meanwhile; the driver goes on shading the strips until `WaitShaded` tells that they are done.
    void Draw(const Job& job, const std::function<void()>& meanwhile) {
        {
            std::unique_lock lock(m_Mutex);
            // A round left unfinished by a failure ends first.
            m_Changed.wait(lock, [&] { return std::all_of(m_Shaded.begin(), m_Shaded.end(), std::identity()); });
            m_Job = &job;
            m_Handed = 0;
            std::fill(m_Shaded.begin(), m_Shaded.end(), false);
            ++m_Round;
        }
        m_Changed.notify_all();
        std::exception_ptr failure;
        try {
            meanwhile();
        } catch (...) {
            failure = std::current_exception();
        }
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [&] { return m_Handed == int(m_Threads.size()); });
        m_Job = nullptr;
        // What a strip could not draw is thrown here, as drawing on the calling thread would have. The calling thread's
        // own failure comes first, and a strip's is then dropped rather than left for the next frame.
        if (failure || m_Failure) {
            const std::exception_ptr thrown = failure ? failure : m_Failure;
            m_Failure = nullptr;
            std::rethrow_exception(thrown);
        }
    }

    /// Waits until one of the strips not yet `taken` is shaded, and returns which; -1 once all are taken.
    int WaitShaded(std::vector<bool>& taken) {
        std::unique_lock lock(m_Mutex);
        int found = -1;
        m_Changed.wait(lock, [&] {
            bool left = false;
            for (size_t i = 0; i < m_Shaded.size() && found < 0; ++i) {
                left |= !taken[i];
                found = !taken[i] && m_Shaded[i] ? int(i) : -1;
            }
            return found >= 0 || !left;
        });
        if (found >= 0) {
            taken[size_t(found)] = true;
        }
        return found;
    }

    std::span<Context* const> Contexts() const { return m_Contexts; }

private:
    void Run(int index) {
        const bool current = Device::MakeCurrent(m_GlContexts[size_t(index)]) && glGetString(GL_VERSION) != nullptr;
        std::optional<Context> context;
        if (current) {
            Program::DrawOnContext(index + 1);
            context.emplace();
            context->slot = index + 1;
            context->target = &context->ownTarget;
            context->sampled = &context->ownSampled;
            glGenVertexArrays(1, &context->vertexArray);
            glBindVertexArray(context->vertexArray);
        }
        uint64_t round = 0;
        {
            const std::lock_guard lock(m_Mutex);
            m_Contexts[size_t(index)] = context ? &*context : nullptr;
            m_Failed += current ? 0 : 1;
            ++m_Started;
        }
        m_Changed.notify_all();
        for (;;) {
            const Job* job = nullptr;
            {
                std::unique_lock lock(m_Mutex);
                m_Changed.wait(lock, [&] { return m_Stopping || m_Round != round; });
                if (m_Stopping) {
                    break;
                }
                round = m_Round;
                job = m_Job;
            }
            std::exception_ptr failure;
            try {
                if (context) {
                    (*job)(*context);
                }
            } catch (...) {
                failure = std::current_exception();
            }
            {
                const std::lock_guard lock(m_Mutex);
                ++m_Handed;
                if (failure && !m_Failure) {
                    m_Failure = failure;
                }
            }
            m_Changed.notify_all();
            // The driver's threads shade what was handed over, and the strip is ready to be copied once they are done.
            if (context) {
                glFinish();
            }
            {
                const std::lock_guard lock(m_Mutex);
                m_Shaded[size_t(index)] = true;
            }
            m_Changed.notify_all();
        }
        if (context) {
            glDeleteVertexArrays(1, &context->vertexArray);
            // Its framebuffers belong to this context, so they go while it is current.
            context.reset();
            Device::MakeCurrent(nullptr);
        }
        Device::EndThread();
    }

    std::vector<void*> m_GlContexts;
    std::vector<Context*> m_Contexts;
    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    const Job* m_Job = nullptr;
    std::exception_ptr m_Failure;
    uint64_t m_Round = 0;
    int m_Started = 0;
    /// How many strips have handed this round's drawing to the driver, and which of them the driver has shaded.
    int m_Handed = 0;
    std::vector<bool> m_Shaded;
    int m_Failed = 0;
    bool m_Stopping = false;
};

Renderer::Renderer() : m_Main(std::make_unique<Context>()) {
    m_Main->target = &m_Target;
    m_Main->sampled = &m_SampledTarget;
}

// The strips' contexts go only once the driver is done with what they handed over.
Renderer::~Renderer() { Finish(); }

void Renderer::Render() {
    const size_t lastTriangles = m_Figures.meshTriangles;
    m_Figures = {};
    const uint32_t frame = Texture::BeginFrameDrawn();
    // The strips drawn in the frame before are copied to the target first, each copy a batch.
    const int copies = m_StripsShading ? int(m_Strips->Contexts().size()) : 0;
    PictureAtlas& atlas = PictureAtlas::Shared();
    if (const int loads = Scene::LoadCount(); loads != m_SceneLoads) {
        m_SceneLoads = loads;
        atlas.BeginScene();
        Program::BeginScene(Time::Real());
        m_Frame.BeginScene();
    }
    atlas.BeginFrame(Time::Real());
    m_Frame.Record();
    atlas.EndFrame();
    // The strips of the frame before may still be shading: recording the scene needs none of their textures, programs
    // or targets, so it went first.
    Finish();
    // What the target held is drawn over, shown or not.
    m_Unshown = false;
    ForgetBakesOfSceneLeftBehind();
    Program::LetGoOfUnused(Time::Real());
    ChooseFlatPrograms(Time::Real());
    m_Figures.listBytes = m_Frame.StreamBytes();
    BakeWhatIsMissing();

    // Samples cost dearly, and only the edges of meshes need them: what comes after the last mesh that is not
    // additive, such as shields, particles, pictures, lines and the whole interface, goes without, tested against the
    // depth that the meshes left. A shield fades out at its outline, so its rim is smooth without samples.
    const auto passes = m_Frame.Passes();
    size_t sampled = m_AntiAliasing && Quality::AntiAliasing() ? passes.size() : 0;
    size_t resolveAt = kNoResolve;
    const auto needsSamples = [](const Frame::Command& command) {
        return command.mesh && command.material->Blending() != Blend::Additive;
    };
    for (; sampled > 0; --sampled) {
        const auto commands = m_Frame.Commands(passes[sampled - 1]);
        const auto last = std::find_if(commands.rbegin(), commands.rend(), needsSamples);
        if (passes[sampled - 1].hasMeshes && last != commands.rend()) {
            resolveAt = size_t(commands.rend() - last);
            break;
        }
    }

    // The first camera's sky, behind everything on the whole screen, needs no samples either: it goes under what the
    // samples resolved to, through the share of each pixel that they left clear.
    m_SkyUnder = nullptr;
    m_SkyMayWait = m_SkyBeneathMeshes && sampled == 0;
    if (sampled > 0 && HasSky(passes[0]) && FillsScreen(passes[0]) &&
        std::none_of(passes.begin() + 1, passes.begin() + ptrdiff_t(sampled),
                     [](const Frame::Pass& pass) { return HasSky(pass) || pass.background; })) {
        m_SkyUnder = &passes[0];
    }

    // A frame with meshes may be drawn in strips, the samples resolved among them, the interface over them.
    size_t split = passes.size();
    while (split > 0 && !passes[split - 1].hasMeshes) {
        --split;
    }
    if (IsSoftware()) {
        ReadIdleCores();
    }
    // On a busy machine the shading threads find no cores to work on meanwhile, and are only woken more often.
    m_FlushEvery = IsSoftware() && m_IdleCores >= kCoresForFlushing ? kTrianglesBetweenFlushes : 0;
    const int strips = StripsFor(passes.first(split), lastTriangles);
    m_Main->figures = {};
    m_Main->flushedAt = 0;
    m_Main->flushes = 0;
    m_Main->depthWritten = false;
    m_Target.Bind(Screen::Width(), Screen::Height());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    size_t first = 0;
    // The stage's clock, as the atlas and the baker age by: where frames are stepped without being drawn, the strips
    // go as soon after the last one as in play.
    const double now = Time::Real();
    if (strips > 1 && DrawInStrips(strips, passes, sampled, resolveAt)) {
        first = passes.size();
        m_StripsDrewAt = now;
    } else {
        // Their contexts and targets hold tens of megabytes in the driver.
        if (m_Strips && !(now - m_StripsDrewAt < kSecondsStripsKept)) {
            m_Strips.reset();
        }
        if (sampled > 0) {
            m_SampledTarget.Bind(Screen::Width(), Screen::Height(), kSamples);
        }
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(true);
        glClearColor(0, 0, 0, m_SkyUnder ? 0 : 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (size_t i = first; i < passes.size(); ++i) {
        DrawPass(*m_Main, passes[i], i + 1 == sampled ? resolveAt : kNoResolve);
    }
    DrawSkyPutOff(*m_Main);
    if (IsSoftware()) {
        // The batches of the frame: its parts between flushes, where the samples were resolved, the copies.
        const int handed = std::min(copies + 1 + m_Main->flushes + (sampled > 0 ? 1 : 0), kMostDriverBatches);
        m_BatchesHanded.Add(frame, handed);
        for (const Texture::LetGo& letGo : Texture::TakeLargeStoragesLetGo()) {
            const int furthest = FurthestHolding(letGo);
            if (furthest > 0) {
                m_FurthestHeld = std::max(m_FramesTakingUpBatches > 0 ? m_FurthestHeld : 0, furthest);
                m_FramesTakingUpBatches = kFramesTakingUpIdleBatches;
            }
        }
        if (m_FramesTakingUpBatches > 0) {
            --m_FramesTakingUpBatches;
            // Handed over behind the frame's own, which take up the batches before them.
            TakeUpIdleBatches(
                std::min(std::max(m_FurthestHeld + 1 - handed, 0) + kSpareEmptyBatches, kMostDriverBatches));
        }
    }
    Texture::EndFrameDrawn();
    const Figures& main = m_Main->figures;
    m_Figures.drawCalls += main.drawCalls;
    m_Figures.uploads += main.uploads;
    m_Figures.meshTriangles += main.meshTriangles;
    m_Figures.flatTriangles += main.flatTriangles;
}

// The software driver keeps each batch of work it was handed, and what that batch drew with and into, until it takes
// the batch up again for new work, and it takes up the first that it is done with. A frame handed over in parts, or
// while the one before was still shading, leaves batches that quieter frames never reach, and a texture let go of
// after such a frame keeps its storage there: an atlas page 16 MB for the rest of a stay. Empty batches handed over
// right behind this frame's, while it is shading, find the batches before them busy and take up the idle ones in
// turn, which lets go of what they held. Clearing a pixel of its own leaves what is drawn as it is. A frame with meshes
// is handed over in two batches at least, the samples resolved between them: a picture of 4 MB drawn after them
// stayed in the second while frames without meshes followed.
void Renderer::TakeUpIdleBatches(int batches) {
    m_Figures.idleBatches = batches;
    GLint framebuffer = 0;
    GLint renderbuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    const bool made = m_EmptyTarget.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, m_EmptyTarget.Name());
    if (made) {
        m_EmptyPixel.Ensure();
        glBindRenderbuffer(GL_RENDERBUFFER, m_EmptyPixel.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 0, GL_RGBA8, 1, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_EmptyPixel.Name());
        glBindRenderbuffer(GL_RENDERBUFFER, GLuint(renderbuffer));
    }
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    for (int i = 0; i < batches; ++i) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    if (scissored) {
        glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
}

int Renderer::FurthestHolding(const Texture::LetGo& letGo) const {
    const int between = letGo.betweenFrames ? kFurthestBetweenFrames : 0;
    if (letGo.firstFrame == 0) {
        return between;
    }
    // Any batch that a frame drawing with it handed over, and not only those that no frame reached since: one that a
    // later frame handed over as many need not have been taken up again, as the driver took the one before it where
    // that was already shaded (seen in a stay, where a page stayed for minutes behind frames each handed over in two).
    // None that a frame before the texture's first handed: a busy one long before, as a galaxy's flushed thirty
    // times, would have every page that goes hand thirty empty batches for the rest of a stay.
    return std::max(between, m_BatchesHanded.MostBetween(letGo.firstFrame, letGo.lastFrame) - 1);
}

bool Renderer::IsSoftware() {
    // A graphics card sets up triangles itself; only the software driver does it on the thread that draws.
    static const bool software = [] {
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
    }();
    return software;
}

void Renderer::ReadIdleCores() {
    // The machine's load is read once a second, less what this program kept busy.
    const double now = SteadySeconds();
    if (std::abs(now - m_LoadReadAt) < 1) {
        return;
    }
    const double cpu = ProcessCpuSeconds();
    // The load average counts this program's threads too. Until there is a reading to go from, its rate is taken over
    // its life so far, which the minute's average has mostly seen: taken as none, its own work read as others' and the
    // first second drew in fewer strips than the cores allowed.
    const double since = m_LoadReadAt >= 0 ? m_LoadReadAt : g_StartedAt;
    const double before = m_LoadReadAt >= 0 ? m_CpuAtLoadRead : 0;
    const double ours = now > since ? (cpu - before) / (now - since) : 0;
    double load = 0;
    const double others = getloadavg(&load, 1) == 1 ? std::max(load - ours, 0.0) : 0;
    m_IdleCores = double(std::thread::hardware_concurrency()) - others;
    m_LoadReadAt = now;
    m_CpuAtLoadRead = cpu;
}

int Renderer::StripsFor(std::span<const Frame::Pass> passes, size_t lastTriangles) {
    int count = m_StripsAsked;
    if (count == 0 && IsSoftware() && lastTriangles >= kTrianglesForStrips) {
        // The strips pay only with cores to spare, for them and for the driver's shading threads: on a busy machine
        // the work they add, the copies across their edges set up twice and the flat lists in each, costs more than
        // the calling thread saves.
        count = std::clamp(int(m_IdleCores / kCoresForAStrip), 1, kMostStrips);
    }
    count = std::min({count, Program::kContexts, Screen::Height() / kLeastStripRows});
    return passes.empty() ? 1 : std::max(count, 1);
}

bool Renderer::DrawInStrips(int count, std::span<const Frame::Pass> passes, size_t sampled, size_t resolveAt) {
    if (m_StripsRefused) {
        return false;
    }
    if (!m_Strips || !m_Strips->Ready(count - 1)) {
        m_Strips.reset();
        m_Strips = std::make_unique<Strips>(count - 1);
        if (!m_Strips->Ready(count - 1)) {
            m_Strips.reset();
            m_StripsRefused = true;
            return false;
        }
    }
    // Everything the strips draw with is uploaded here first, and what they cannot ask for themselves kept.
    m_Layouts.clear();
    m_Baked.clear();
    m_Pictures.clear();
    const auto drawPasses = [&](Context& context) {
        for (size_t i = 0; i < passes.size(); ++i) {
            const Frame::Pass& pass = passes[i];
            const auto [left, bottom, passWidth, passHeight] = PixelsOf(pass);
            context.cullToClip = pass.view.worldToClip;
            if (context.culls) {
                const float margin = kStripMarginPixels * 2 / float(passHeight);
                context.clipBottom = float(context.bottom - bottom) * 2 / float(passHeight) - 1 - margin;
                context.clipTop = float(context.top - bottom) * 2 / float(passHeight) - 1 + margin;
                context.clipLeft = -1 - kStripMarginPixels * 2 / float(passWidth);
                context.clipRight = -context.clipLeft;
            } else {
                context.passBottom = float(bottom);
                context.passHeight = float(passHeight);
            }
            DrawPass(context, pass, i + 1 == sampled ? resolveAt : kNoResolve);
        }
        DrawSkyPutOff(context);
    };
    m_Across.assign(size_t(Screen::Height()) + 2, 0);
    m_Main->preparing = true;
    m_Main->across = &m_Across;
    drawPasses(*m_Main);
    m_Main->preparing = false;
    m_Main->across = nullptr;
    glFinish();

    const int width = Screen::Width();
    const int height = Screen::Height();
    // The calling thread draws the lowest strip itself, in the device's context, straight into the target.
    std::vector<Context*> strips{m_Main.get()};
    const std::span<Context* const> contexts = m_Strips->Contexts();
    strips.insert(strips.end(), contexts.begin(), contexts.end());
    if (m_StripEdges.size() != size_t(count) + 1 || m_StripEdges.back() != height) {
        m_StripEdges.resize(size_t(count) + 1);
        for (int i = 0; i <= count; ++i) {
            m_StripEdges[size_t(i)] = height * i / count;
        }
    }
    for (int i = 0; i < count; ++i) {
        Context& strip = *strips[size_t(i)];
        strip.bottom = m_StripEdges[size_t(i)];
        strip.top = m_StripEdges[size_t(i) + 1];
        strip.culls = true;
    }
    const float clearAlpha = m_SkyUnder ? 0 : 1;
    const Strips::Job job = [&](Context& strip) {
        const double began = ThreadCpuMs();
        if (strip.slot != 0) {
            strip.figures = {};
        }
        strip.flushedAt = 0;
        strip.flushes = 0;
        strip.depthWritten = false;
        // Of the screen's size, though only the strip's rows are drawn and the rest never touched.
        strip.target->Bind(width, height);
        if (sampled > 0) {
            strip.sampled->Bind(width, height, kSamples);
        }
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthFunc(GL_LEQUAL);
        glScissor(0, strip.bottom, width, strip.top - strip.bottom);
        glEnable(GL_SCISSOR_TEST);
        glDepthMask(true);
        glClearColor(0, 0, 0, clearAlpha);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawPasses(strip);
        strip.figures.stripCpuMs = ThreadCpuMs() - began;
    };
    try {
        m_Strips->Draw(job, [&] { job(*m_Main); });
    } catch (...) {
        m_Main->culls = false;
        throw;
    }
    m_Main->culls = false;

    m_Figures.strips = count;
    MoveStripEdges(strips, height);
    // The calling thread's own figures are counted with the rest of its context's.
    for (const Context* strip : contexts) {
        m_Figures.drawCalls += strip->figures.drawCalls;
        m_Figures.meshTriangles += strip->figures.meshTriangles;
        m_Figures.flatTriangles += strip->figures.flatTriangles;
    }
    for (const Context* strip : strips) {
        m_Figures.stripCpuMs = std::max(m_Figures.stripCpuMs, strip->figures.stripCpuMs);
    }
    m_StripsShading = true;
    m_Unshown = true;
    return true;
}

void Renderer::Finish() {
    if (!m_StripsShading) {
        return;
    }
    m_StripsShading = false;
    // Each strip's rows are copied as soon as the driver has shaded them, while it may still shade the others.
    const std::span<Context* const> contexts = m_Strips->Contexts();
    std::vector<bool> taken(contexts.size(), false);
    for (int i = m_Strips->WaitShaded(taken); i >= 0; i = m_Strips->WaitShaded(taken)) {
        const Context& strip = *contexts[size_t(i)];
        strip.target->CopyRowsTo(m_Target, strip.bottom, strip.top, m_StripReader);
    }
}

void Renderer::MoveStripEdges(std::span<Context* const> strips, int height) {
    // The CPU that each strip's thread took, spread evenly over its rows, the edges go halfway to where each would
    // take as long as the others, so that the busiest strip, which the frame waits for, does no more than the rest.
    // Its triangles do not tell: a strip's rows cost too, by the tiles that its lists and the sky cover. The driver
    // sets up a tile row that an edge cuts for both strips, but edges held to its tile rows unbalance the strips by
    // more than that spares.
    double total = 0;
    for (const Context* strip : strips) {
        total += strip->figures.stripCpuMs;
    }
    if (!(total > 0)) {
        return;
    }
    const int count = int(strips.size());
    const int least = kLeastStripRows / 4;
    size_t below = 0;
    double belowMs = 0;
    for (int edge = 1; edge < count; ++edge) {
        const double wanted = total * edge / count;
        while (below + 1 < strips.size() && belowMs + strips[below]->figures.stripCpuMs < wanted) {
            belowMs += strips[below]->figures.stripCpuMs;
            ++below;
        }
        const Context& strip = *strips[below];
        const double share = strip.figures.stripCpuMs > 0 ? (wanted - belowMs) / strip.figures.stripCpuMs : 0.5;
        const int balanced = strip.bottom + int(std::lround(std::clamp(share, 0.0, 1.0) * (strip.top - strip.bottom)));
        int& moved = m_StripEdges[size_t(edge)];
        moved = (moved + balanced) / 4 * 2;
        // Copies across an edge are drawn on both sides of it; nearby, the edge goes where the fewest lie across.
        const int from = std::max(moved - kEdgeLeeway, 1);
        const int to = std::min(moved + kEdgeLeeway, height - 1);
        float across = 0;
        float fewest = std::numeric_limits<float>::infinity();
        int best = moved;
        for (int row = 0; row <= to; ++row) {
            across += m_Across[size_t(row)];
            if (row >= from && row % 2 == 0 &&
                (across < fewest || (across == fewest && std::abs(row - moved) < std::abs(best - moved)))) {
                fewest = across;
                best = row;
            }
        }
        moved = best;
    }
    for (int edge = 1; edge < count; ++edge) {
        m_StripEdges[size_t(edge)] = std::clamp(m_StripEdges[size_t(edge)], m_StripEdges[size_t(edge) - 1] + least,
                                                height - (count - edge) * least);
    }
}

void Renderer::ForgetBakesOfSceneLeftBehind() {
    if (const int loads = Scene::LoadCount(); loads != m_BakedForLoads) {
        Finish();
        m_BakedForLoads = loads;
        m_Baker.BeginScene();
    }
}

void Renderer::BakeWhatIsMissing() {
    m_Baker.BeginFrame(Time::Real());
    for (const Frame::Pass& pass : m_Frame.Passes()) {
        if (HasSky(pass)) {
            ForVisibleFaces(pass.view.camera->SkyToClip(), [&](int face) { m_Baker.Sky(*pass.sky, face); });
        }
        for (const Frame::Command& command : m_Frame.Commands(pass)) {
            if (command.material && command.material->GetShader()->bake) {
                m_Baker.Globe(*command.material);
            }
        }
    }
    m_Figures.bakes = m_Baker.Count();
}

void Renderer::DrawPass(Context& c, const Frame::Pass& pass, size_t resolveAt) {
    c.passToClip = pass.view.worldToClip;
    // A sky put off goes before what would paint over it, or forget which pixels the meshes took.
    if (HasSky(pass) || pass.background || (pass.clearsDepth && c.depthWritten)) {
        DrawSkyPutOff(c);
    }
    SetViewport(c, pass);
    if (HasSky(pass)) {
        if (m_SkyMayWait) {
            c.skyPutOff = &pass;
            c.callsBeforeSky = c.figures.drawCalls;
        } else if (&pass != m_SkyUnder) {
            DrawSky(c, pass, SkyGoes::Over);
        }
    } else if (pass.background && !c.preparing) {
        glClearColor(pass.background->r, pass.background->g, pass.background->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (pass.clearsDepth && c.depthWritten && !c.preparing) {
        glDepthMask(true);
        glClear(GL_DEPTH_BUFFER_BIT);
        c.depthWritten = !FillsScreen(pass);
    }
    // The frame puts solid meshes far to near; drawn near to far instead, what they hide fails the depth test before
    // it is shaded. They write and test depth, so the picture is the same either way.
    const std::span<const Frame::Command> commands = m_Frame.Commands(pass);
    // Meshes and lists go through the wider viewport, the sky through the pass's own.
    const bool guards = GuardFits(pass);
    const Viewpoint guarded = guards ? Guarded(pass.view) : pass.view;
    bool guarding = false;
    const auto guard = [&](bool on) {
        if (guards && on != guarding) {
            on ? SetGuardedViewport(c, pass) : SetViewport(c, pass);
            guarding = on;
        }
    };
    const auto resolve = [&] {
        guard(false);
        if (!c.preparing) {
            c.culls ? c.sampled->CopyTo(c.target, true, c.bottom, c.top) : c.sampled->CopyTo(c.target, true);
        }
        if (m_SkyUnder) {
            SetViewport(c, *m_SkyUnder);
            DrawSky(c, *m_SkyUnder, SkyGoes::Under);
        }
        SetViewport(c, pass);
    };
    for (size_t i = 0; i < commands.size();) {
        if (i == resolveAt) {
            resolve();
        }
        if (c.skyPutOff && !LetsSkyWait(commands[i])) {
            guard(false);
            DrawSkyPutOff(c);
            SetViewport(c, pass);
        }
        size_t end = i + 1;
        guard(true);
        if (IsHiddenByDepth(commands[i])) {
            while (end < commands.size() && IsHiddenByDepth(commands[end]) &&
                   commands[end].material->Queue() == commands[i].material->Queue()) {
                ++end;
            }
            // The light about a globe goes over all of them, lying over whatever lies behind its middle.
            for (size_t j = end; j-- > i;) {
                DrawSurfaceInSight(c, commands[j], guarded, true);
            }
            for (size_t j = i; j < end; ++j) {
                DrawHalo(c, commands[j], guarded);
            }
        } else {
            commands[i].list ? DrawFlat(c, commands[i], guarded, guards) : DrawMesh(c, commands[i], guarded);
        }
        i = end;
        // The software driver sorts what it is handed into the screen's tiles, and shades them on threads of its own
        // only once the context is flushed: flushed now and then, they shade the first triangles while the thread
        // hands over the rest.
        const size_t handed = c.figures.meshTriangles + c.figures.flatTriangles;
        if (m_FlushEvery > 0 && !c.preparing && handed >= c.flushedAt + m_FlushEvery) {
            glFlush();
            c.flushedAt = handed;
            ++c.flushes;
        }
    }
    guard(false);
    if (resolveAt == commands.size()) {
        resolve();
    }
}

// A strip's viewport is the same as the screen's, so that every corner lands on the very same spot, and its scissor
// keeps to its rows.
void Renderer::SetViewport(const Context& c, const Frame::Pass& pass) const {
    const auto [left, bottom, width, height] = PixelsOf(pass);
    glViewport(left, bottom, width, height);
    Scissor(c, pass);
    Enable(GL_SCISSOR_TEST, c.culls || !FillsScreen(pass));
}

void Renderer::SetGuardedViewport(const Context& c, const Frame::Pass& pass) const {
    const auto [left, bottom, width, height] = PixelsOf(pass);
    glViewport(left - (kWiden - 1) * width / 2, bottom - (kWiden - 1) * height / 2, kWiden * width, kWiden * height);
    Scissor(c, pass);
    glEnable(GL_SCISSOR_TEST);
}

void Renderer::Scissor(const Context& c, const Frame::Pass& pass) {
    const auto [left, bottom, width, height] = PixelsOf(pass);
    if (!c.culls) {
        return glScissor(left, bottom, width, height);
    }
    const int low = std::max(bottom, c.bottom);
    const int high = std::min(bottom + height, c.top);
    glScissor(left, low, width, std::max(high - low, 0));
}

void Renderer::DrawSkyPutOff(Context& c) {
    if (!c.skyPutOff) {
        return;
    }
    const Frame::Pass& pass = *c.skyPutOff;
    c.skyPutOff = nullptr;
    SetViewport(c, pass);
    DrawSky(c, pass, c.figures.drawCalls == c.callsBeforeSky ? SkyGoes::Over : SkyGoes::Beneath);
}

void Renderer::DrawSky(Context& c, const Frame::Pass& pass, SkyGoes goes) {
    const Shader& shader = *pass.sky->GetShader();
    const Mat4 skyToClip = pass.view.camera->SkyToClip();
    const float inset = float(Baker::kSkySide - 1) / Baker::kSkySide;

    const auto nebula = [&] {
        Program& program = *shader.surface;
        program.Use();
        program.Apply(*pass.sky);
        SetMatrix(program, Uniform::WorldToClip, skyToClip);
        glUniform4f(program.Location(Uniform::PictureTransform), inset, inset, 0, 0);
        ForVisibleFaces(skyToClip, [&](int face) {
            glBindTexture(GL_TEXTURE_2D, Sky(c, *pass.sky, face));
            SetMatrix(program, Uniform::LocalToWorld, SkyFace::All()[face].Matrix());
            DrawTriangles(c, *StockMesh(Shape::Quad));
        });
    };
    const auto stars = [&] {
        if (!m_Stars) {
            m_Stars = MakeStarField(kStarSeed);
        }
        Program& program = *shader.extra;
        program.Use();
        program.Apply(*pass.sky);
        SetMatrix(program, Uniform::WorldToClip, skyToClip);
        glUniform1f(program.Location(Uniform::PointScale), pass.pixels.height / kStarScreenHeight);
        if (BindMesh(c, *m_Stars) && !c.preparing) {
            glDrawArrays(GL_POINTS, 0, GLsizei(m_Stars->Vertices().size()));
            ++c.figures.drawCalls;
        }
    };
    if (goes == SkyGoes::Over) {
        SetState(Blend::Opaque, Occlusion::None);
        nebula();
        SetState(Blend::Additive, Occlusion::None);
        stars();
        return;
    }
    if (goes == SkyGoes::Beneath) {
        // At the far end of the depth range it passes the test only where no mesh wrote depth, and there it adds to
        // what was added before, as what was added after it adds to it.
        SetState(Blend::Additive, Occlusion::ByMeshes);
        glBlendFunc(GL_ONE, GL_ONE);
        glDepthRangef(1, 1);
        nebula();
        stars();
        glDepthRangef(0, 1);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    }
    // Beneath what is there, a pixel takes the sky by the share that is still clear, which its alpha tells. The stars
    // leave that share as it is, so they go first.
    SetState(Blend::Additive, Occlusion::None);
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    stars();
    nebula();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::DrawFlat(Context& c, const Frame::Command& command, const Viewpoint& view, bool widened) {
    if (command.list->IsEmpty()) {
        return;
    }
    SetState(Blend::Alpha, c.depthWritten ? command.occlusion : Occlusion::None);
    if (!BindList(c, *command.list)) {
        return;
    }
    if (c.preparing) {
        // The strips read the list's vertices on their own threads, to find the runs that reach them: what it reads
        // of others is copied in here, on this one.
        command.list->Vertices();
    }
    const Mat4 toClip = view.worldToClip * command.localToWorld;
    // Where the list lies flat on the screen, as the interface does, the screen pixels that a unit of its x and y
    // covers; 0 where it does not.
    const bool flatOnScreen = toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0 && toClip[3][3] != 0;
    const float pixelsPerArea = flatOnScreen ? std::abs(toClip[0][0] * toClip[1][1] - toClip[0][1] * toClip[1][0]) /
                                                   (toClip[3][3] * toClip[3][3]) * float(Screen::Width()) *
                                                   float(Screen::Height()) / 4 * (widened ? kWiden * kWiden : 1)
                                             : 0;
    for (const DrawList::Batch& batch : command.list->Batches()) {
        const auto use = [&](bool glyphs, uint8_t reads) {
            Program& program = UseFlatProgram(reads != 0, reads == (kReadsFirst | kReadsSecond), glyphs, batch.faces);
            SetMatrix(program, Uniform::WorldToClip, toClip);
            if (batch.faces) {
                // Turned vertices are in the world, as in the frame's own lists.
                glUniform4f(program.Location(Uniform::Eye), view.position.x, view.position.y, view.position.z, 1);
                glUniform4f(program.Location(Uniform::Sight), view.forward.x, view.forward.y, view.forward.z,
                            view.near);
                glUniform4f(program.Location(Uniform::PixelSize), view.pixelsPerUnit,
                            float(Screen::Height()) / DrawList::Facing::kDesignHeight, view.orthographic ? 1 : 0, 0);
            }
        };
        const auto draw = [&](uint32_t first, uint32_t count) {
            if (c.preparing) {
                return;
            }
            // A strip draws them all: those beyond its rows are culled by the driver as it sets them up, cheaper
            // than finding them here.
            glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * sizeof(uint32_t)));
            ++c.figures.drawCalls;
            c.figures.flatTriangles += count / 3;
        };
        if (batch.glyphs) {
            glActiveTexture(GL_TEXTURE1);
            c.figures.uploads += batch.glyphs->Bind();
            glActiveTexture(GL_TEXTURE0);
        }
        if (batch.secondPicture) {
            glActiveTexture(GL_TEXTURE2);
            c.figures.uploads += batch.secondPicture->Bind();
            glActiveTexture(GL_TEXTURE0);
        }
        if (batch.picture) {
            c.figures.uploads += batch.picture->Bind();
        }
        // The software rasteriser runs both sides of the shader's choice between glyphs and pictures at every pixel,
        // so large backdrops that come before the first glyph, such as full-width shades, are drawn in a call of their
        // own without the glyphs' side; a small one is not worth the call.
        const uint8_t reads = (batch.picture ? kReadsFirst : 0) | (batch.secondPicture ? kReadsSecond : 0);
        uint32_t first = batch.firstIndex;
        if (batch.glyphs && batch.leadCount > 0 && batch.leadArea * pixelsPerArea >= kApartPixels) {
            use(false, reads);
            draw(first, batch.leadCount);
            first += batch.leadCount;
        }
        // Likewise both pictures' reads, where a batch has two: its runs of triangles that read one are drawn with a
        // program that reads only that one.
        if (!batch.glyphs && batch.secondPicture && !c.preparing &&
            DrawReadingRuns(*command.list, batch, first, [&](uint32_t from, uint32_t count, uint8_t reads) {
                // The first picture texture is read from where the program reads it; the second page is bound there
                // for a run that reads it alone.
                c.figures.uploads += (reads == kReadsSecond ? batch.secondPicture : batch.picture)->Bind();
                use(false, reads);
                draw(from, count);
            })) {
            continue;
        }
        use(bool(batch.glyphs), reads);
        draw(first, batch.firstIndex + batch.indexCount - first);
    }
}

void Renderer::DrawMesh(Context& c, const Frame::Command& command, const Viewpoint& view, bool nearFirst) {
    DrawSurfaceInSight(c, command, view, nearFirst);
    DrawHalo(c, command, view);
}

void Renderer::DrawSurfaceInSight(Context& c, const Frame::Command& command, const Viewpoint& view, bool nearFirst) {
    const Material& material = *command.material;
    const Shader& shader = *material.GetShader();
    SetState(material.Blending(), command.occlusion);
    Enable(GL_CULL_FACE, !shader.twoSided);
    glFrontFace(IsMirrored(command.localToWorld) ? GL_CCW : GL_CW);
    c.depthWritten |= material.Blending() == Blend::Opaque;
    // A strip leaves out a mesh at one place that lies wholly above or below it. The light about a globe may reach
    // beyond the mesh, so that is drawn in every strip and wherever the globe's own box lies beyond the view, which
    // leaves the globe out.
    const bool surface =
        command.places ||
        (c.Reaches(*command.mesh, command.localToWorld) &&
         (!shader.extra || MayBeInSight(c.passToClip * command.localToWorld, command.mesh->LocalBounds(), 0)));
    if (surface) {
        DrawSurface(c, command, view, nearFirst);
    }
}

void Renderer::DrawHalo(Context& c, const Frame::Command& command, const Viewpoint& view) {
    if (const Shader& shader = *command.material->GetShader(); shader.extra) {
        SetState(Blend::Additive, command.occlusion);
        UseForMesh(*shader.extra, command, view);
        DrawTriangles(c, HaloOctagon());
    }
}

void Renderer::DrawSurface(Context& c, const Frame::Command& command, const Viewpoint& view, bool nearFirst) {
    const Material& material = *command.material;
    const Shader& shader = *material.GetShader();

    // Copies whose triangles are a few pixels wide are lit at their corners, if the shader can be.
    const std::span<const Mat4> allPlaces =
        command.places ? std::span<const Mat4>(*command.places) : std::span(&command.localToWorld, 1);
    const bool atCorners =
        m_LightingAtCorners && shader.atCorners && LooksLitAtCorners(view, *command.mesh, command.lighting, allPlaces);
    // A shader whose every stage leaves the matrix to the vertices draws all the places at once.
    Program* program = atCorners ? shader.atCorners.get() : shader.surface.get();
    Program* const atPlaces = atCorners ? shader.atCornersAtPlaces.get() : shader.surfaceAtPlaces.get();
    if (command.places && atPlaces) {
        atPlaces->Use();
        if (atPlaces->Location(Uniform::LocalToWorld) < 0) {
            program = atPlaces;
        }
    }
    UseForMesh(*program, command, view);
    if (program->ReadsPicture()) {
        BindPicture(c, material);
    }
    Mesh& mesh = *command.mesh;
    const std::span<const Frame::Sight> sights = m_Frame.Sights(command);
    // Asked only of a strip: while preparing, the copy's reach was counted already.
    const auto across = [&](const Mat4& place) {
        return c.culls && c.ReachOf(mesh, place) == Context::Reach::Across ? &place : nullptr;
    };
    const auto drawPlaces = [&](std::span<const Mat4> places, const Frame::Sight* sight) {
        if (!command.places) {
            DrawTriangles(c, mesh, sight, across(command.localToWorld));
        } else if (program == atPlaces) {
            DrawAtPlaces(c, mesh, places, nearFirst, sight);
        } else {
            for (const Mat4& place : places) {
                if (const Context::Reach reach = c.ReachOf(mesh, place); reach != Context::Reach::None) {
                    SetMatrix(*program, Uniform::LocalToWorld, place);
                    DrawTriangles(c, mesh, sight, reach == Context::Reach::Across ? &place : nullptr);
                }
            }
        }
    };
    if (sights.empty()) {
        drawPlaces(command.places ? std::span<const Mat4>(*command.places) : std::span<const Mat4>(), nullptr);
    }
    for (size_t i = 0; i < sights.size(); ++i) {
        const Frame::Sight& sight = sights[nearFirst ? sights.size() - 1 - i : i];
        drawPlaces(command.places ? std::span(*command.places).subspan(sight.firstPlace, sight.placeCount)
                                  : std::span<const Mat4>(),
                   &sight);
    }
}

void Renderer::BindPicture(Context& c, const Material& material) {
    if (material.GetShader()->bake) {
        return glBindTexture(GL_TEXTURE_2D, Globe(c, material));
    }
    // While the strips draw, the calling thread's included, each binds what the device's context prepared for them
    // all: a picture asked for again might have taken a rendition that came meanwhile, letting go of the texture that
    // the others bind.
    if (c.slot != 0 || c.culls) {
        // Bound and uploaded by the device's context before the strips drew, so only bound here.
        if (const auto found = m_Pictures.find(&material); found != m_Pictures.end()) {
            found->second->Bind();
        }
        return;
    }
    if (!m_White) {
        constexpr uint8_t kWhite[] = {255, 255, 255, 255};
        m_White = New<Texture>(1, 1);
        m_White->Write(0, 0, 1, 1, kWhite);
    }
    Texture& picture = *(material.MainPicture() ? material.MainPicture()->Tile() : m_White);
    c.figures.uploads += picture.Bind();
    if (c.preparing) {
        m_Pictures[&material] = &picture;
    }
}

uint32_t Renderer::Globe(Context& c, const Material& material) {
    return Baked(c, material, -1, [&] { return m_Baker.Globe(material); });
}

uint32_t Renderer::Sky(Context& c, const Material& material, int face) {
    return Baked(c, material, face, [&] { return m_Baker.Sky(material, face); });
}

template <class Bake>
uint32_t Renderer::Baked(Context& c, const Material& material, int variant, Bake bake) {
    if (c.slot != 0) {
        const auto found = m_Baked.find({&material, variant});
        return found != m_Baked.end() ? found->second : 0;
    }
    const uint32_t name = bake();
    if (c.preparing) {
        m_Baked[{&material, variant}] = name;
    }
    return name;
}

bool Renderer::BindMesh(Context& c, Mesh& mesh) {
    return BindVertices(c, &mesh, [&] { return mesh.Bind(); });
}

bool Renderer::BindList(Context& c, DrawList& list) {
    return BindVertices(c, &list, [&] { return list.Bind(); });
}

template <class Bind>
bool Renderer::BindVertices(Context& c, const void* owner, Bind bind) {
    if (c.slot == 0) {
        c.figures.uploads += bind();
        if (c.preparing) {
            KeepLayout(owner);
        }
        return true;
    }
    return ApplyLayout(owner);
}

void Renderer::KeepLayout(const void* owner) {
    Layout& layout = m_Layouts[owner];
    for (int i = 0; i < Layout::kAttributes; ++i) {
        Layout::Attribute& attribute = layout.attributes[size_t(i)];
        GLint value = 0;
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &value);
        if (!value) {
            attribute = {};
            continue;
        }
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &value);
        attribute.buffer = GLuint(value);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_SIZE, &attribute.size);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_TYPE, &value);
        attribute.type = GLenum(value);
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &value);
        attribute.normalized = value != 0;
        glGetVertexAttribiv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_STRIDE, &attribute.stride);
        void* offset = nullptr;
        glGetVertexAttribPointerv(GLuint(i), GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
        attribute.offset = offset;
    }
    GLint indices = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &indices);
    layout.indices = GLuint(indices);
}

bool Renderer::ApplyLayout(const void* owner) const {
    const auto found = m_Layouts.find(owner);
    if (found == m_Layouts.end()) {
        return false;
    }
    for (int i = 0; i < Layout::kAttributes; ++i) {
        const Layout::Attribute& attribute = found->second.attributes[size_t(i)];
        if (attribute.buffer == 0) {
            glDisableVertexAttribArray(GLuint(i));
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, attribute.buffer);
        glEnableVertexAttribArray(GLuint(i));
        glVertexAttribPointer(GLuint(i), attribute.size, attribute.type, attribute.normalized, attribute.stride,
                              attribute.offset);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, found->second.indices);
    return true;
}

int Renderer::BindFacing(Context& c, Mesh& mesh, const Frame::Sight* sight) {
    c.chunkStarts.clear();
    if (!BindMesh(c, mesh)) {
        return 0;
    }
    const std::span<const uint32_t> indices = mesh.Indices();
    if (!sight || (!(sight->leastDot > -1) && sight->eye == Vec4{}) || !m_LeavingOutFacesAway) {
        return int(indices.size());
    }
    // What faces away from the eye wherever the sight's places see it from would be culled by the driver, once it had
    // worked out its corners and set it up. The ways the triangles face are worked out when first asked for: the
    // device's context asks before the strips, whose threads then only read them.
    const std::span<const Vec4> fronts = mesh.Fronts();
    if (c.preparing) {
        return int(indices.size());
    }
    if (c.facing.size() < indices.size()) {
        c.facing.resize(indices.size());
    }
    uint32_t* kept = c.facing.data();
    // A strip may hand over only some chunks of a copy, of the triangles kept here.
    const bool chunked = c.culls && !mesh.Chunks().empty();
    const auto keep = [&](auto faces) {
        for (size_t i = 0; i < fronts.size(); ++i) {
            if (chunked && i % Mesh::kChunkTriangles == 0) {
                c.chunkStarts.push_back(uint32_t(kept - c.facing.data()));
            }
            if (faces(fronts[i])) {
                std::copy_n(&indices[3 * i], 3, kept);
                kept += 3;
            }
        }
    };
    if (sight->eye != Vec4{}) {
        const Vec4 eye = sight->eye;
        keep([&](const Vec4& front) { return glm::dot(Vec3(front), Vec3(eye)) - front.w * eye.w >= -sight->behind; });
    } else {
        keep([&](const Vec4& front) { return glm::dot(Vec3(front), sight->axis) >= sight->leastDot; });
    }
    const size_t count = size_t(kept - c.facing.data());
    if (chunked) {
        c.chunkStarts.push_back(uint32_t(count));
    }
    if (count > 0 && count < indices.size()) {
        c.facingIndices.Ensure();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.facingIndices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(count * sizeof(uint32_t)), c.facing.data(), GL_STREAM_DRAW);
    }
    return int(count);
}

uint32_t Renderer::AddCut(Context& c, const Mesh& mesh, int count, uint32_t firstRun, uint32_t endRun) {
    const std::span<const uint32_t> kept = size_t(count) < mesh.Indices().size()
                                               ? std::span<const uint32_t>(c.facing.data(), size_t(count))
                                               : mesh.Indices();
    if (c.chunkStarts.empty()) {
        for (size_t i = 0; i < kept.size(); i += 3 * Mesh::kChunkTriangles) {
            c.chunkStarts.push_back(uint32_t(i));
        }
        c.chunkStarts.push_back(uint32_t(kept.size()));
    }
    const size_t before = c.cutIndices.size();
    for (uint32_t run = firstRun; run < endRun; ++run) {
        const auto [first, end] = c.runs[run];
        c.cutIndices.insert(c.cutIndices.end(), kept.begin() + c.chunkStarts[first], kept.begin() + c.chunkStarts[end]);
    }
    return uint32_t(c.cutIndices.size() - before);
}

void Renderer::BindCutIndices(Context& c) {
    c.cutBuffer.Ensure();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.cutBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(c.cutIndices.size() * sizeof(uint32_t)), c.cutIndices.data(),
                 GL_STREAM_DRAW);
}

void Renderer::DrawAtPlaces(Context& c, Mesh& mesh, std::span<const Mat4> places, bool nearFirst,
                            const Frame::Sight* sight) {
    // A place's last row is always 0, 0, 0, 1, so it goes as three vectors: the axes with one coordinate of the origin
    // each. The driver fetches every one of them for every vertex of every copy.
    c.placeRows.resize(places.size() * kPlaceVectors);
    c.cuts.clear();
    c.runs.clear();
    Vec4* rows = c.placeRows.data();
    for (size_t i = 0; i < places.size(); ++i) {
        const Mat4& place = places[nearFirst ? places.size() - 1 - i : i];
        const Context::Reach reach = c.ReachOf(mesh, place);
        if (reach == Context::Reach::None) {
            continue;
        }
        const auto firstRun = uint32_t(c.runs.size());
        if (reach == Context::Reach::Across && c.AddChunksReaching(mesh, place)) {
            c.cuts.push_back({.place = uint32_t(rows - c.placeRows.data()) / kPlaceVectors,
                              .firstRun = firstRun,
                              .endRun = uint32_t(c.runs.size())});
        }
        for (int axis = 0; axis < kPlaceVectors; ++axis) {
            *rows++ = Vec4(Vec3(place[axis]), place[3][axis]);
        }
    }
    const size_t drawn = size_t(rows - c.placeRows.data()) / kPlaceVectors;
    if (drawn == 0) {
        return;
    }
    const int count = BindFacing(c, mesh, sight);
    if (count == 0 || c.preparing) {
        return;
    }
    c.places.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, c.places.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(drawn * kPlaceVectors * sizeof(Vec4)), c.placeRows.data(), GL_STREAM_DRAW);
    const auto drawCopies = [&](size_t first, size_t end, size_t firstIndex, size_t indexCount) {
        if (first == end || indexCount == 0) {
            return;
        }
        for (int axis = 0; axis < kPlaceVectors; ++axis) {
            SetVertexAttribute(kPlaceAttribute + axis, 4, GL_FLOAT, kPlaceVectors * sizeof(Vec4),
                               (first * kPlaceVectors + size_t(axis)) * sizeof(Vec4));
            glVertexAttribDivisor(kPlaceAttribute + axis, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), GLsizei(end - first));
        ++c.figures.drawCalls;
        c.figures.meshTriangles += indexCount / 3 * (end - first);
    };
    if (c.cuts.empty()) {
        drawCopies(0, drawn, 0, size_t(count));
    } else {
        // The copies seen in part are drawn in calls of their own, with only their chunks that the strip may see, in
        // their turn among the others.
        c.cutIndices.clear();
        for (Context::Cut& cut : c.cuts) {
            cut.firstIndex = uint32_t(c.cutIndices.size());
            cut.indexCount = AddCut(c, mesh, count, cut.firstRun, cut.endRun);
        }
        const auto bindWhole = [&] {
            size_t(count) < mesh.Indices().size() ? glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.facingIndices.Name())
                                                  : mesh.BindOwnIndices();
        };
        BindCutIndices(c);
        size_t next = 0;
        for (const Context::Cut& cut : c.cuts) {
            if (next < cut.place) {
                bindWhole();
                drawCopies(next, cut.place, 0, size_t(count));
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, c.cutBuffer.Name());
            }
            drawCopies(cut.place, cut.place + 1, cut.firstIndex, cut.indexCount);
            next = cut.place + 1;
        }
        bindWhole();
        drawCopies(next, drawn, 0, size_t(count));
    }
    // The mesh's own vertex array goes back to how it drew at one place, with its own indices.
    for (int axis = 0; axis < kPlaceVectors; ++axis) {
        glVertexAttribDivisor(kPlaceAttribute + axis, 0);
        glDisableVertexAttribArray(kPlaceAttribute + axis);
    }
    if ((size_t(count) < mesh.Indices().size() || !c.cuts.empty()) && c.slot == 0) {
        mesh.BindOwnIndices();
    }
}

void Renderer::DrawTriangles(Context& c, Mesh& mesh, const Frame::Sight* sight, const Mat4* across) {
    c.runs.clear();
    const bool cut = across && c.AddChunksReaching(mesh, *across);
    const int count = BindFacing(c, mesh, sight);
    if (count == 0 || c.preparing) {
        return;
    }
    int drawing = count;
    if (cut) {
        c.cutIndices.clear();
        drawing = int(AddCut(c, mesh, count, 0, uint32_t(c.runs.size())));
        BindCutIndices(c);
    }
    if (drawing > 0) {
        glDrawElements(GL_TRIANGLES, GLsizei(drawing), GL_UNSIGNED_INT, nullptr);
        ++c.figures.drawCalls;
        c.figures.meshTriangles += size_t(drawing) / 3;
    }
    if ((size_t(count) < mesh.Indices().size() || cut) && c.slot == 0) {
        mesh.BindOwnIndices();
    }
}

} // namespace zen
