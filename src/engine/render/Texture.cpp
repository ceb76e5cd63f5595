/*
 * Holds a texture's pixels in memory and moves them to the graphics card when Bind finds something
 * to upload. Write marks rows as dirty while the memory copy exists; once Bind has let that copy
 * go, Write queues patches instead, and Read fetches from the card through a framebuffer.
 * TakingStorageOf passes the card's storage from one texture to another. Bind also notes which
 * frames used the storage, and the destructor reports large storages under a mutex, since textures
 * may live on several threads.
 */
#include "engine/render/Texture.h"

#include "base/Error.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

namespace zen {
namespace {

// Rgba at this side takes 8192 * 8192 * 4 = 268435456 bytes, which still fits an int.
constexpr int kLargestSide = 8192;
/// Images may be decoded on loading threads.
std::atomic<int> g_Textures{0};
// An Rgba texture of 512 x 512 is 1048576 bytes and just counts as large; an Alpha one needs 1024
// x 1024. Mipmaps are left out of the sum.
constexpr size_t kLargeStorageBytes = 1 << 20;
std::mutex g_LetGoMutex;
std::vector<Texture::LetGo> g_LargeStoragesLetGo;
std::atomic<uint32_t> g_FramesDrawn{0};
/// The frame drawn on this thread, `kBetweenFrames` on the renderer's thread between frames, 0 on other threads.
constexpr uint32_t kBetweenFrames = UINT32_MAX;
thread_local uint32_t t_FrameDrawn = 0;

} // namespace

// The count goes up only after the size check, because a constructor that throws gets no
// destructor call to take it down again. Resizing fills the pixels with zeros.
Texture::Texture(int width, int height, Format format, Wrap wrap)
    : m_Width(width), m_Height(height), m_Format(format), m_Wrap(wrap) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        Fail("A texture cannot be {} x {} pixels", width, height);
    }
    m_Pixels.resize(size_t(width) * height * BytesPerPixel());
    ++g_Textures;
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, Wrap wrap) : Texture(1, 1, Format::Rgba, wrap) {
    // The 1 x 1 constructor has already finished here, so a throw still runs the destructor, which
    // keeps the count right.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide ||
        rgba.size() != size_t(width) * height * BytesPerPixel()) {
        Fail("{} bytes are no texture of {} x {} pixels", rgba.size(), width, height);
    }
    m_Width = width;
    m_Height = height;
    m_Pixels = std::move(rgba);
}

// Only storage that still lives in the current context is reported. A texture whose storage went
// to another has an empty handle and adds nothing.
Texture::~Texture() {
    if (m_Gpu.IsCurrent() && size_t(m_Width) * m_Height * BytesPerPixel() >= kLargeStorageBytes) {
        const std::lock_guard lock(g_LetGoMutex);
        g_LargeStoragesLetGo.push_back(m_Drawn);
    }
    --g_Textures;
}

// Everything that can fail comes before `from` is changed. The new texture is made at 1 x 1, so no
// full-size pixel block is allocated only to be dropped, and gets its real size afterwards.
Ptr<Texture> Texture::TakingStorageOf(Texture& from) {
    if (!from.HoldsOnlyStorage()) {
        Fail("A texture of {} x {} pixels has no storage to hand over", from.m_Width, from.m_Height);
    }
    std::vector<uint8_t> pixels(size_t(from.m_Width) * from.m_Height * from.BytesPerPixel());
    // This must run while `from` still owns the storage. It also uploads waiting patches, so none
    // is left behind in `from`.
    from.Read(0, 0, from.m_Width, from.m_Height, pixels.data());
    const Ptr<Texture> texture = New<Texture>(1, 1, from.m_Format, from.m_Wrap);
    texture->m_Width = from.m_Width;
    texture->m_Height = from.m_Height;
    texture->m_Mipmaps = from.m_Mipmaps;
    texture->m_DropsPixels = true;
    texture->m_Dropped = true;
    std::vector<uint8_t>().swap(texture->m_Pixels);
    // The handle that comes back is the unused one of the new texture, so the next Bind of `from`
    // creates storage and uploads all its pixels.
    texture->m_Gpu.Swap(from.m_Gpu);
    texture->m_Drawn = std::exchange(from.m_Drawn, {});
    from.m_Pixels = std::move(pixels);
    from.m_Dropped = false;
    return texture;
}

int Texture::InstanceCount() { return g_Textures; }

// fetch_add returns the old value, hence the + 1: the first frame is 1, as 0 means none. Relaxed
// order is enough, since only the number itself has to be unique.
uint32_t Texture::BeginFrameDrawn() {
    t_FrameDrawn = g_FramesDrawn.fetch_add(1, std::memory_order_relaxed) + 1;
    return t_FrameDrawn;
}

void Texture::EndFrameDrawn() { t_FrameDrawn = kBetweenFrames; }

std::vector<Texture::LetGo> Texture::TakeLargeStoragesLetGo() {
    const std::lock_guard lock(g_LetGoMutex);
    return std::exchange(g_LargeStoragesLetGo, {});
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* pixels, int pitch) {
    // Comparing with m_Width - x rather than adding x + width cannot overflow, because x is known
    // not to be negative by then.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > m_Width - x || height > m_Height - y) {
        Fail("{} x {} pixels at ({}, {}) do not fit a texture of {} x {}", width, height, x, y, m_Width, m_Height);
    }
    if (width == 0 || height == 0) {
        return;
    }
    const int rowBytes = width * BytesPerPixel();
    const ptrdiff_t step = pitch != 0 ? pitch : rowBytes;
    if (m_Dropped) {
        // There is no memory copy to change, so the rectangle is kept, packed, until Bind. Patches
        // stay in the order written, so that the later of two overlapping ones wins.
        Patch& patch = m_Patches.emplace_back(Patch{x, y, width, height, {}});
        patch.pixels.resize(size_t(rowBytes) * height);
        for (int row = 0; row < height; ++row) {
            std::memcpy(&patch.pixels[size_t(row) * rowBytes], pixels + row * step, rowBytes);
        }
        return;
    }
    for (int row = 0; row < height; ++row) {
        std::memcpy(&m_Pixels[(size_t(y + row) * m_Width + x) * BytesPerPixel()], pixels + row * step, rowBytes);
    }
    // Equal top and bottom mean nothing is dirty, so the first write must set the top instead of
    // taking the minimum with 0. Writing rows 10 to 20 and then 5 to 8 gives 5 to 20, with the
    // untouched rows between them included.
    m_DirtyTop = m_DirtyTop == m_DirtyBottom ? y : std::min(m_DirtyTop, y);
    m_DirtyBottom = std::max(m_DirtyBottom, y + height);
}

bool Texture::Read(int x, int y, int width, int height, uint8_t* pixels) {
    if (m_Format != Format::Rgba || x < 0 || y < 0 || width < 0 || height < 0 || width > m_Width - x ||
        height > m_Height - y) {
        Fail("{} x {} pixels at ({}, {}) cannot be read from a texture of {} x {}", width, height, x, y, m_Width,
             m_Height);
    }
    const size_t rowBytes = size_t(width) * BytesPerPixel();
    if (!m_Dropped) {
        for (int row = 0; row < height; ++row) {
            std::memcpy(pixels + row * rowBytes, &m_Pixels[(size_t(y + row) * m_Width + x) * BytesPerPixel()],
                        rowBytes);
        }
        return true;
    }
    if (IsLost()) {
        return false;
    }
    if (!m_Patches.empty()) {
        // Patches must reach the card before it is read. This leaves the texture bound to the
        // active unit and counts as a use in the frame record.
        Bind();
    }
    // One framebuffer serves every read; the one bound before is bound again.
    static GpuHandle framebuffer{GpuHandle::Kind::Framebuffer};
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Gpu.Name(), 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Row 0 was uploaded first and is read first, so the rows need no flipping.
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // A texture left attached to the shared framebuffer could keep its storage alive after being
    // deleted.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    return true;
}

bool Texture::Bind() {
    if (t_FrameDrawn == kBetweenFrames) {
        m_Drawn.betweenFrames = true;
    } else if (t_FrameDrawn != 0) {
        // The first frame is set once, and 0 stands for not yet set; the last frame moves on with
        // each bind.
        m_Drawn.firstFrame = m_Drawn.firstFrame != 0 ? m_Drawn.firstFrame : t_FrameDrawn;
        m_Drawn.lastFrame = t_FrameDrawn;
    }
    const bool created = m_Gpu.Ensure();
    glBindTexture(GL_TEXTURE_2D, m_Gpu.Name());
    if (!created && m_DirtyTop == m_DirtyBottom && m_Patches.empty()) {
        return false;
    }

    const bool rgba = m_Format == Format::Rgba;
    const GLenum layout = rgba ? GL_RGBA : GL_RED;
    // Rows are packed. With OpenGL's default alignment of 4, an Alpha row of 5 pixels would be
    // taken as 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (created) {
        const GLint wrap = m_Wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // The filter is set only when storage is created, so EnableMipmaps has to come before the
        // first Bind.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        // Pixels that were let go of went with the context that held them: a lost texture starts empty.
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, m_Width, m_Height, 0, layout, GL_UNSIGNED_BYTE,
                     m_Dropped ? nullptr : m_Pixels.data());
    } else if (m_DirtyTop != m_DirtyBottom) {
        // Whole rows are sent, even for a narrow write, so that the source is one unbroken block.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_DirtyTop, m_Width, m_DirtyBottom - m_DirtyTop, layout, GL_UNSIGNED_BYTE,
                        &m_Pixels[size_t(m_DirtyTop) * m_Width * BytesPerPixel()]);
    }
    for (const Patch& patch : m_Patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, layout, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
    m_Patches.clear();
    if (m_Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    m_DirtyTop = 0;
    m_DirtyBottom = 0;
    if (m_DropsPixels && !m_Dropped) {
        // Swapping with an empty vector frees the memory, where clear() would keep its capacity.
        std::vector<uint8_t>().swap(m_Pixels);
        m_Dropped = true;
    }
    return true;
}

} // namespace zen
