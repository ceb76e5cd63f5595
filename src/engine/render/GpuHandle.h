#pragma once

#include <cstdint>

namespace zen {

/// Owns one object on the graphics card. It may outlive the graphics context, and is simply empty in the next one.
class GpuHandle {
public:
    enum class Kind : uint8_t { Texture, Buffer, VertexArray, Program, Framebuffer, Renderbuffer };

    explicit GpuHandle(Kind kind) : m_Kind(kind) {}
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { Release(); }

    /// Creates the object unless it exists. True if it was created now and has yet to be filled.
    bool Ensure();
    void Release();
    /// Takes over the other's object, which must be of the same kind, and leaves it this one's, if any.
    void Swap(GpuHandle& other);
    uint32_t Name() const { return m_Name; }
    /// Whether the object exists in the current graphics context.
    bool IsCurrent() const;

    /// Called by the device when its context goes, and takes every object with it.
    static void ForgetAll();

private:
    Kind m_Kind;
    uint32_t m_Name = 0;
    uint32_t m_Context = 0;
};

} // namespace zen
