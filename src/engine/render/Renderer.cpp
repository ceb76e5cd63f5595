#include "engine/render/Renderer.h"

#include "base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zen {
namespace {

constexpr int kSamples = 4;
constexpr uint32_t kStarSeed = 11;
constexpr float kStarScreenHeight = 720;
constexpr float kShaderTimeWrap = 3600;
/// The screen pixels from which a list's backdrop before its first glyph is drawn in a call of its own.
constexpr float kApartPixels = 128 * 128;
/// While meshes and lists are drawn, the viewport is this many times as wide and high as a pass, the pass in its
/// middle, and the scissor keeps the pixels within the pass. The driver clips what crosses the viewport's sides on a
/// slow path, triangle by triangle, for every batch of vertices of which one lies beyond them, so a ship or a ring at
/// the screen's edge took that path for all its triangles; within the wider viewport it goes as any other, cut by the
/// scissor pixel by pixel. A power of two scales the clip coordinates without rounding, so that every corner lands on
/// the very same spot of the screen.
constexpr int kWiden = 4;

void Enable(GLenum test, bool enabled) { enabled ? glEnable(test) : glDisable(test); }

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

void SetGuardedViewport(const Frame::Pass& pass) {
    const auto [left, bottom, width, height] = PixelsOf(pass);
    glViewport(left - (kWiden - 1) * width / 2, bottom - (kWiden - 1) * height / 2, kWiden * width, kWiden * height);
    glScissor(left, bottom, width, height);
    glEnable(GL_SCISSOR_TEST);
}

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

/// A solid mesh that hides what lies behind it by depth, and whose look is all in one program.
bool IsHiddenByDepth(const Frame::Command& command) {
    return command.mesh && command.material->Blending() == Blend::Opaque && command.occlusion == Occlusion::ByMeshes &&
           !command.material->GetShader()->extra;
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

void Renderer::Render() {
    m_Figures = {};
    PictureAtlas& atlas = PictureAtlas::Shared();
    if (const int loads = Scene::LoadCount(); loads != m_SceneLoads) {
        m_SceneLoads = loads;
        atlas.BeginScene();
    }
    ForgetBakesOfSceneLeftBehind();
    Program::LetGoOfUnused(Time::Real());
    atlas.BeginFrame(Time::Real());
    m_Frame.Record();
    atlas.EndFrame();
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
    if (sampled > 0 && HasSky(passes[0]) && FillsScreen(passes[0]) &&
        std::none_of(passes.begin() + 1, passes.begin() + ptrdiff_t(sampled),
                     [](const Frame::Pass& pass) { return HasSky(pass) || pass.background; })) {
        m_SkyUnder = &passes[0];
    }

    m_Target.Bind(Screen::Width(), Screen::Height());
    if (sampled > 0) {
        m_SampledTarget.Bind(Screen::Width(), Screen::Height(), kSamples);
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(true);
    glClearColor(0, 0, 0, m_SkyUnder ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_DepthWritten = false;
    for (size_t i = 0; i < passes.size(); ++i) {
        DrawPass(passes[i], i + 1 == sampled ? resolveAt : kNoResolve);
    }
}

void Renderer::ForgetBakesOfSceneLeftBehind() {
    if (const int loads = Scene::LoadCount(); loads != m_BakedForLoads) {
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

void Renderer::DrawPass(const Frame::Pass& pass, size_t resolveAt) {
    SetViewport(pass);
    if (HasSky(pass)) {
        if (&pass != m_SkyUnder) {
            DrawSky(pass, false);
        }
    } else if (pass.background) {
        glClearColor(pass.background->r, pass.background->g, pass.background->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (pass.clearsDepth && m_DepthWritten) {
        glDepthMask(true);
        glClear(GL_DEPTH_BUFFER_BIT);
        m_DepthWritten = glIsEnabled(GL_SCISSOR_TEST);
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
            on ? SetGuardedViewport(pass) : SetViewport(pass);
            guarding = on;
        }
    };
    const auto resolve = [&] {
        guard(false);
        m_SampledTarget.CopyTo(&m_Target, true);
        if (m_SkyUnder) {
            SetViewport(*m_SkyUnder);
            DrawSky(*m_SkyUnder, true);
        }
        SetViewport(pass);
    };
    for (size_t i = 0; i < commands.size();) {
        if (i == resolveAt) {
            resolve();
        }
        size_t end = i + 1;
        guard(true);
        if (IsHiddenByDepth(commands[i])) {
            while (end < commands.size() && IsHiddenByDepth(commands[end]) &&
                   commands[end].material->Queue() == commands[i].material->Queue()) {
                ++end;
            }
            for (size_t j = end; j-- > i;) {
                DrawMesh(commands[j], guarded, true);
            }
        } else {
            commands[i].list ? DrawFlat(commands[i], guarded, guards) : DrawMesh(commands[i], guarded);
        }
        i = end;
    }
    guard(false);
    if (resolveAt == commands.size()) {
        resolve();
    }
}

void Renderer::SetViewport(const Frame::Pass& pass) {
    const auto [left, bottom, width, height] = PixelsOf(pass);
    glViewport(left, bottom, width, height);
    glScissor(left, bottom, width, height);
    Enable(GL_SCISSOR_TEST, !FillsScreen(pass));
}

void Renderer::DrawSky(const Frame::Pass& pass, bool under) {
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
            glBindTexture(GL_TEXTURE_2D, m_Baker.Sky(*pass.sky, face));
            SetMatrix(program, Uniform::LocalToWorld, SkyFace::All()[face].Matrix());
            DrawTriangles(*StockMesh(Shape::Quad));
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
        m_Figures.uploads += m_Stars->Bind();
        glDrawArrays(GL_POINTS, 0, GLsizei(m_Stars->Vertices().size()));
        ++m_Figures.drawCalls;
    };
    if (!under) {
        SetState(Blend::Opaque, Occlusion::None);
        nebula();
        SetState(Blend::Additive, Occlusion::None);
        stars();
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

void Renderer::DrawFlat(const Frame::Command& command, const Viewpoint& view, bool widened) {
    if (command.list->IsEmpty()) {
        return;
    }
    SetState(Blend::Alpha, m_DepthWritten ? command.occlusion : Occlusion::None);
    m_Figures.uploads += command.list->Bind();
    const Mat4 toClip = view.worldToClip * command.localToWorld;
    // Where the list lies flat on the screen, as the interface does, the screen pixels that a unit of its x and y
    // covers; 0 where it does not.
    const bool flatOnScreen = toClip[0][3] == 0 && toClip[1][3] == 0 && toClip[2][3] == 0 && toClip[3][3] != 0;
    const float pixelsPerArea = flatOnScreen ? std::abs(toClip[0][0] * toClip[1][1] - toClip[0][1] * toClip[1][0]) /
                                                   (toClip[3][3] * toClip[3][3]) * float(Screen::Width()) *
                                                   float(Screen::Height()) / 4 * (widened ? kWiden * kWiden : 1)
                                             : 0;
    for (const DrawList::Batch& batch : command.list->Batches()) {
        const auto use = [&](bool glyphs) {
            Program& program = FlatProgram(bool(batch.picture), bool(batch.secondPicture), glyphs, batch.faces);
            program.Use();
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
            glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * sizeof(uint32_t)));
            ++m_Figures.drawCalls;
        };
        if (batch.glyphs) {
            glActiveTexture(GL_TEXTURE1);
            m_Figures.uploads += batch.glyphs->Bind();
            glActiveTexture(GL_TEXTURE0);
        }
        if (batch.secondPicture) {
            glActiveTexture(GL_TEXTURE2);
            m_Figures.uploads += batch.secondPicture->Bind();
            glActiveTexture(GL_TEXTURE0);
        }
        if (batch.picture) {
            m_Figures.uploads += batch.picture->Bind();
        }
        // The software rasteriser runs both sides of the shader's choice between glyphs and pictures at every pixel,
        // so large backdrops that come before the first glyph, such as full-width shades, are drawn in a call of their
        // own without the glyphs' side; a small one is not worth the call.
        uint32_t first = batch.firstIndex;
        if (batch.glyphs && batch.leadCount > 0 && batch.leadArea * pixelsPerArea >= kApartPixels) {
            use(false);
            draw(first, batch.leadCount);
            first += batch.leadCount;
        }
        use(bool(batch.glyphs));
        draw(first, batch.firstIndex + batch.indexCount - first);
        m_Figures.flatTriangles += batch.indexCount / 3;
    }
}

void Renderer::DrawMesh(const Frame::Command& command, const Viewpoint& view, bool nearFirst) {
    const Material& material = *command.material;
    const Shader& shader = *material.GetShader();
    SetState(material.Blending(), command.occlusion);
    Enable(GL_CULL_FACE, !shader.twoSided);
    glFrontFace(IsMirrored(command.localToWorld) ? GL_CCW : GL_CW);
    m_DepthWritten |= material.Blending() == Blend::Opaque;

    // A shader whose every stage leaves the matrix to the vertices draws all the places at once.
    Program* program = shader.surface.get();
    if (command.places && shader.surfaceAtPlaces) {
        shader.surfaceAtPlaces->Use();
        if (shader.surfaceAtPlaces->Location(Uniform::LocalToWorld) < 0) {
            program = shader.surfaceAtPlaces.get();
        }
    }
    UseForMesh(*program, command, view);
    if (program->ReadsPicture()) {
        BindPicture(material);
    }
    Mesh& mesh = *command.mesh;
    const std::span<const Frame::Sight> sights = m_Frame.Sights(command);
    const auto drawPlaces = [&](std::span<const Mat4> places, const Frame::Sight* sight) {
        if (!command.places) {
            DrawTriangles(mesh, sight);
        } else if (program == shader.surfaceAtPlaces.get()) {
            DrawAtPlaces(mesh, places, nearFirst, sight);
        } else {
            for (const Mat4& place : places) {
                SetMatrix(*program, Uniform::LocalToWorld, place);
                DrawTriangles(mesh, sight);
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

    if (shader.extra) {
        SetState(Blend::Additive, command.occlusion);
        UseForMesh(*shader.extra, command, view);
        DrawTriangles(*StockMesh(Shape::Quad));
    }
}

void Renderer::BindPicture(const Material& material) {
    if (material.GetShader()->bake) {
        return glBindTexture(GL_TEXTURE_2D, m_Baker.Globe(material));
    }
    if (!m_White) {
        constexpr uint8_t kWhite[] = {255, 255, 255, 255};
        m_White = New<Texture>(1, 1);
        m_White->Write(0, 0, 1, 1, kWhite);
    }
    m_Figures.uploads += (material.MainPicture() ? material.MainPicture()->Tile() : m_White)->Bind();
}

int Renderer::BindFacing(Mesh& mesh, const Frame::Sight* sight) {
    m_Figures.uploads += mesh.Bind();
    const std::span<const uint32_t> indices = mesh.Indices();
    if (!sight || (!(sight->leastDot > -1) && sight->eye == Vec4{}) || !m_LeavingOutFacesAway) {
        return int(indices.size());
    }
    // What faces away from the eye wherever the sight's places see it from would be culled by the driver, once it had
    // worked out its corners and set it up.
    const std::span<const Vec4> fronts = mesh.Fronts();
    if (m_Facing.size() < indices.size()) {
        m_Facing.resize(indices.size());
    }
    uint32_t* kept = m_Facing.data();
    const auto keep = [&](auto faces) {
        for (size_t i = 0; i < fronts.size(); ++i) {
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
    const size_t count = size_t(kept - m_Facing.data());
    if (count > 0 && count < indices.size()) {
        m_FacingIndices.Ensure();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_FacingIndices.Name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(count * sizeof(uint32_t)), m_Facing.data(), GL_STREAM_DRAW);
    }
    return int(count);
}

void Renderer::DrawAtPlaces(Mesh& mesh, std::span<const Mat4> places, bool nearFirst, const Frame::Sight* sight) {
    // A place's last row is always 0, 0, 0, 1, so it goes as three vectors: the axes with one coordinate of the origin
    // each. The driver fetches every one of them for every vertex of every copy.
    m_PlaceRows.resize(places.size() * kPlaceVectors);
    Vec4* rows = m_PlaceRows.data();
    for (size_t i = 0; i < places.size(); ++i) {
        const Mat4& place = places[nearFirst ? places.size() - 1 - i : i];
        for (int axis = 0; axis < kPlaceVectors; ++axis) {
            *rows++ = Vec4(Vec3(place[axis]), place[3][axis]);
        }
    }
    const int count = BindFacing(mesh, sight);
    if (count == 0) {
        return;
    }
    m_Places.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, m_Places.Name());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_PlaceRows.size() * sizeof(Vec4)), m_PlaceRows.data(), GL_STREAM_DRAW);
    for (int axis = 0; axis < kPlaceVectors; ++axis) {
        SetVertexAttribute(kPlaceAttribute + axis, 4, GL_FLOAT, kPlaceVectors * sizeof(Vec4), axis * sizeof(Vec4));
        glVertexAttribDivisor(kPlaceAttribute + axis, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, nullptr, GLsizei(places.size()));
    ++m_Figures.drawCalls;
    m_Figures.meshTriangles += size_t(count) / 3 * places.size();
    // The mesh's own vertex array goes back to how it drew at one place, with its own indices.
    for (int axis = 0; axis < kPlaceVectors; ++axis) {
        glVertexAttribDivisor(kPlaceAttribute + axis, 0);
        glDisableVertexAttribArray(kPlaceAttribute + axis);
    }
    if (size_t(count) < mesh.Indices().size()) {
        mesh.BindOwnIndices();
    }
}

void Renderer::DrawTriangles(Mesh& mesh, const Frame::Sight* sight) {
    const int count = BindFacing(mesh, sight);
    if (count == 0) {
        return;
    }
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, nullptr);
    ++m_Figures.drawCalls;
    m_Figures.meshTriangles += size_t(count) / 3;
    if (size_t(count) < mesh.Indices().size()) {
        mesh.BindOwnIndices();
    }
}

} // namespace zen
