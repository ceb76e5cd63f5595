#include "engine/render/Baker.h"

#include "engine/render/Gl.h"
#include "engine/render/Shader.h"
#include "engine/render/Shapes.h"

#include <algorithm>

namespace zen {
namespace {

constexpr int kGlobeWidth = 1024;
constexpr size_t kMostKept = 40;
/// A texture not seen for this long is dropped: a scene left behind keeps none of its skies and planets, which take
/// megabytes each.
constexpr double kSecondsKeptUnseen = 30;
constexpr int kGlobeVariant = -1;

size_t RecipeOf(const Material& material, int variant) {
    const std::hash<std::string_view> hash;
    size_t recipe = std::hash<Ptr<Shader>>()(material.GetShader()) * 31 + variant;
    for (const Material::Property& property : material.Properties()) {
        if (!property.name.starts_with('_')) {
            const std::string_view value(reinterpret_cast<const char*>(&property.value), sizeof property.value);
            recipe += (hash(property.name) | 1) * hash(value);
        }
    }
    return recipe;
}

/// Waits until the driver has painted what was baked.
void AwaitPainting() {
    // The software driver gathers the triangles for each framebuffer into a batch and paints batches on threads of its
    // own. A batch wanted while all the others are still being painted is a new one, which the driver keeps until the
    // context goes, and one that later work no longer needs keeps what it last held, the texture it drew into among
    // it, deleted or not. Skies and planets baked one after the other made it keep several, and with them tens of
    // megabytes of bakes let go of long before. Waiting for each bake keeps it at one batch.
    glFinish();
}

} // namespace

const std::array<SkyFace, 6>& SkyFace::All() {
    static const std::array<SkyFace, 6> faces = {{
        {{1, 0, 0}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 1, 0}},
        {{0, 0, 1}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 1}},
        {{1, 0, 0}, {0, 0, -1}},
    }};
    return faces;
}

Mat4 SkyFace::Matrix(float widening) const { return glm::mat3(right * widening, up * widening, glm::cross(right, up)); }

uint32_t Baker::Globe(const Material& material) {
    GpuHandle& texture = Find(material, kGlobeVariant);
    if (texture.Ensure()) {
        Fill(texture, material, kGlobeWidth, kGlobeWidth / 2, nullptr);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        AwaitPainting();
    }
    return texture.Name();
}

uint32_t Baker::Sky(const Material& material, int face) {
    GpuHandle& texture = Find(material, face);
    if (texture.Ensure()) {
        Fill(texture, material, kSkySide, kSkySide, &SkyFace::All()[face]);
        AwaitPainting();
    }
    return texture.Name();
}

void Baker::BeginFrame(double seconds) {
    if (seconds < m_Now) {
        for (Baked& baked : m_Baked) {
            baked.lastSeen = std::min(baked.lastSeen, seconds);
        }
    }
    m_Now = seconds;
    m_Baked.remove_if([&](const Baked& baked) { return baked.lastSeen < m_Now - kSecondsKeptUnseen; });
    if (m_Baked.size() > kMostKept) {
        const auto older = [](const Baked& a, const Baked& b) { return a.lastFrame < b.lastFrame; };
        if (const auto oldest = std::min_element(m_Baked.begin(), m_Baked.end(), older); oldest->lastFrame < m_Frame) {
            m_Baked.erase(oldest);
        }
    }
    ++m_Frame;
}

GpuHandle& Baker::Find(const Material& material, int variant) {
    const size_t recipe = RecipeOf(material, variant);
    const auto found =
        std::find_if(m_Baked.begin(), m_Baked.end(), [&](auto& baked) { return baked.recipe == recipe; });
    Baked& baked = found != m_Baked.end() ? *found : m_Baked.emplace_back();
    baked.recipe = recipe;
    baked.lastFrame = m_Frame;
    baked.lastSeen = m_Now;
    return baked.texture;
}

void Baker::Fill(const GpuHandle& texture, const Material& material, int width, int height, const SkyFace* face) {
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    m_Framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    glViewport(0, 0, width, height);
    for (const GLenum test : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) {
        glDisable(test);
    }

    Program& program = *material.GetShader()->bake;
    program.Use();
    program.Apply(material);
    if (face) {
        const auto matrix = face->Matrix(float(width) / float(width - 1));
        glUniformMatrix4fv(program.Location(Uniform::LocalToWorld), 1, GL_FALSE, &matrix[0][0]);
    }
    Mesh& quad = *StockMesh(Shape::Quad);
    quad.Bind();
    glDrawElements(GL_TRIANGLES, GLsizei(quad.Indices().size()), GL_UNSIGNED_INT, nullptr);
    // Attached, a texture would outlive its deletion.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

} // namespace zen
