#pragma once

#include "base/Object.h"
#include "base/Ptr.h"
#include "engine/render/GpuHandle.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zen {

/// Pixels in memory. They reach the graphics card when first drawn, so a texture works with no device at all.
/// Row 0 is the top row and has v = 0. Colour is stored multiplied by its alpha.
class Texture : public Object {
public:
    enum class Format : uint8_t { Rgba, Alpha };
    enum class Wrap : uint8_t { Clamp, Repeat };

    /// Starts fully transparent.
    Texture(int width, int height, Format format = Format::Rgba, Wrap wrap = Wrap::Clamp);
    /// Takes over Rgba pixels, packed row by row.
    Texture(int width, int height, std::vector<uint8_t> rgba, Wrap wrap = Wrap::Clamp);
    ~Texture() override;

    /// An Rgba texture like `from`, which must have let go of its pixels (`HoldsOnlyStorage`), that takes over its
    /// storage on the graphics card, so that the driver makes none anew. What lay there stays until it is written over.
    /// `from` reads its pixels back into memory first, and makes storage anew should it be drawn again.
    static Ptr<Texture> TakingStorageOf(Texture& from);

    /// Textures in memory. For finding leaks.
    static int InstanceCount();

    /// For the renderer: numbers the frame that it now draws on this thread, from 1. A texture bound on that thread
    /// keeps the first and last frames that drew with it, or that it was drawn with between them; other threads keep
    /// nothing.
    static uint32_t BeginFrameDrawn();
    static void EndFrameDrawn();
    /// A texture of a megabyte or more that let go of its storage on the graphics card, and when it was drawn with.
    struct LetGo {
        /// 0 if never in a frame.
        uint32_t firstFrame = 0;
        uint32_t lastFrame = 0;
        bool betweenFrames = false;
    };
    /// Those let go of since the last call.
    static std::vector<LetGo> TakeLargeStoragesLetGo();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    int BytesPerPixel() const { return m_Format == Format::Rgba ? 4 : 1; }
    /// Empty once they were let go of (see `DropPixelsOnUpload`).
    std::span<const uint8_t> Pixels() const { return m_Pixels; }

    /// Replaces a rectangle, which must lie inside. `pitch` is the bytes from one source row to the next; 0 if packed.
    void Write(int x, int y, int width, int height, const uint8_t* pixels, int pitch = 0);

    /// Copies a rectangle of an Rgba texture out, from memory or, once the pixels were let go of, from the graphics
    /// card; writes still on their way there go first. False if they went with a lost context.
    bool Read(int x, int y, int width, int height, uint8_t* pixels);

    /// Keeps smaller copies too, for a texture that is seen from afar.
    void EnableMipmaps() { m_Mipmaps = true; }

    /// For pixels that nothing reads back: lets go of them once they are on the graphics card, which keeps a copy of
    /// its own. What is written later goes there when the texture is next bound.
    void DropPixelsOnUpload() { m_DropsPixels = true; }
    /// Whether the pixels were let go of and went with the graphics context that held them: the texture shows nothing
    /// any more and must be made anew.
    bool IsLost() const { return m_Dropped && !m_Gpu.IsCurrent(); }
    /// Whether the pixels are only on the graphics card, in storage that another texture can take over.
    bool HoldsOnlyStorage() const { return m_Dropped && m_Gpu.IsCurrent(); }

    /// For the renderer: binds to the active texture unit. True if changed rows had to be uploaded first.
    bool Bind();

private:
    /// A rectangle written after the pixels were let go of, on its way to the graphics card.
    struct Patch {
        int x;
        int y;
        int width;
        int height;
        std::vector<uint8_t> pixels;
    };

    int m_Width;
    int m_Height;
    Format m_Format;
    Wrap m_Wrap;
    bool m_Mipmaps = false;
    bool m_DropsPixels = false;
    bool m_Dropped = false;
    std::vector<uint8_t> m_Pixels;
    std::vector<Patch> m_Patches;
    int m_DirtyTop = 0;
    int m_DirtyBottom = 0;
    GpuHandle m_Gpu{GpuHandle::Kind::Texture};
    /// When the storage on the graphics card was drawn with (see `BeginFrameDrawn`).
    LetGo m_Drawn;
};

} // namespace zen
