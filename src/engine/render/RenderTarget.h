#pragma once

#include "engine/render/Texture.h"

#include <filesystem>

namespace zen {

/// A colour and a depth buffer on the graphics card to draw into.
class RenderTarget {
public:
    /// Makes it the one drawn into. A change of size or samples loses what it held.
    void Bind(int width, int height, int samples = 0);
    /// Copies the colour, averaging samples, to a target of the same size; null is the window. That one is left bound.
    /// With `depth`, the depth goes too, one sample's of each pixel. Only the rows from `bottom` to below `top` go, all
    /// of them where `top` is negative.
    void CopyTo(const RenderTarget* destination, bool depth = false, int bottom = 0, int top = -1) const;
    /// Copies the rows from `bottom` to below `top` of the colour of a target without samples, drawn in another
    /// context of the share group, to a target of the same size through `reader`, a framebuffer of the current
    /// context. The destination is left bound.
    void CopyRowsTo(const RenderTarget& destination, int bottom, int top, GpuHandle& reader) const;
    /// What was drawn, opaque. Only for a target without samples.
    Ptr<Texture> Read() const;

private:
    int m_Width = 0;
    int m_Height = 0;
    int m_Samples = 0;
    GpuHandle m_Framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle m_Color{GpuHandle::Kind::Renderbuffer};
    GpuHandle m_Depth{GpuHandle::Kind::Renderbuffer};
};

/// Makes the folder if need be. Throws if the file cannot be written.
void SavePng(const Texture& pixels, const std::filesystem::path& file);

} // namespace zen
