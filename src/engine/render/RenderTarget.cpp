/*
 * Keeps a framebuffer with a colour and a depth renderbuffer, copies it to another target or the
 * window, and reads it back as a texture that can be saved as a PNG. Bind has to come first: it
 * makes the buffers and stores the size that the copies and the reading go by. Each of these steps
 * changes the bound framebuffer and does not restore the caller's.
 */
#include "engine/render/RenderTarget.h"

#include "base/Error.h"
#include "engine/render/Gl.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace zen {

void RenderTarget::Bind(int width, int height, int samples) {
    const bool created = m_Framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    // A framebuffer just made has nothing attached, so it goes through the set-up even at the size
    // stored before.
    if (!created && width == m_Width && height == m_Height && samples == m_Samples) {
        return;
    }
    m_Width = width;
    m_Height = height;
    m_Samples = samples;

    const auto attach = [&](GpuHandle& buffer, GLenum format, GLenum place) {
        buffer.Ensure();
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        // New storage discards the old contents, even where only the sample count changed; zero
        // samples give an ordinary buffer.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.Name());
    };
    attach(m_Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // The size is stored already, so without this the next call with the same values would
        // return early with an incomplete framebuffer.
        m_Framebuffer.Release();
        Fail("The graphics card cannot draw {} x {} pixels with {} samples", width, height, samples);
    }
}

void RenderTarget::CopyTo(const RenderTarget* destination, bool depth, int bottom, int top) const {
    top = top < 0 ? m_Height : top;
    const GLuint name = destination ? destination->m_Framebuffer.Name() : 0;
    // The scissor box would clip the blit; the test stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    if (depth) {
        glDepthMask(true);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, name);
    // Both rectangles are the same, as resolving samples needs, and depth can only be copied with
    // GL_NEAREST.
    glBlitFramebuffer(0, bottom, m_Width, top, 0, bottom, m_Width, top,
                      GL_COLOR_BUFFER_BIT | (depth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
}

void RenderTarget::CopyRowsTo(const RenderTarget& destination, int bottom, int top, GpuHandle& reader) const {
    reader.Ensure();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader.Name());
    // Framebuffers are not shared between contexts but renderbuffers are, so the colour is read
    // through a framebuffer of this context.
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.m_Framebuffer.Name());
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, bottom, m_Width, top, 0, bottom, m_Width, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination.m_Framebuffer.Name());
}

Ptr<Texture> RenderTarget::Read() const {
    const size_t pitch = size_t(m_Width) * 4;
    std::vector<uint8_t> rows(pitch * size_t(m_Height));
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (size_t alpha = 3; alpha < rows.size(); alpha += 4) {
        rows[alpha] = UINT8_MAX;
    }
    // They come bottom row first; turned over in place, they become the texture's own.
    for (size_t top = 0, bottom = rows.size() - pitch; top < bottom; top += pitch, bottom -= pitch) {
        // Of five rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
        std::swap_ranges(rows.begin() + ptrdiff_t(top), rows.begin() + ptrdiff_t(top + pitch),
                         rows.begin() + ptrdiff_t(bottom));
    }
    return New<Texture>(m_Width, m_Height, std::move(rows));
}

void SavePng(const Texture& pixels, const std::filesystem::path& file) {
    std::error_code ignored; // writing fails too, and says why
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows the texture's bytes without copying them, so the texture must outlive
    // it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.Pixels().data()), pixels.Width(),
                                           pixels.Height(), 32, pixels.Width() * pixels.BytesPerPixel(),
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Fail("Cannot save {}: {}", file.string(), SDL_GetError());
    }
}

} // namespace zen
