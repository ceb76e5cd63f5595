/*
 * Creates and deletes OpenGL objects through handles stamped with the number of the context they
 * were made in. A stamp other than the current number makes a handle count as empty. Losing the
 * context therefore takes one increment, with no visit to the handles.
 */
#include "engine/render/GpuHandle.h"

#include "engine/render/Gl.h"

#include <utility>

namespace zen {
namespace {

// Starts at 1 because 0 in a handle means that it holds no object.
uint32_t g_Context = 1;

} // namespace

bool GpuHandle::Ensure() {
    if (m_Context == g_Context) {
        return false;
    }
    m_Context = g_Context;
    switch (m_Kind) {
    case Kind::Texture: glGenTextures(1, &m_Name); break;
    case Kind::Buffer: glGenBuffers(1, &m_Name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &m_Name); break;
    case Kind::Program: m_Name = glCreateProgram(); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
    }
    return true;
}

void GpuHandle::Release() {
    // A name from an earlier context may belong to another object in this one, so it is only
    // forgotten.
    if (m_Context == g_Context) {
        switch (m_Kind) {
        case Kind::Texture: glDeleteTextures(1, &m_Name); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_Name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
        case Kind::Program: glDeleteProgram(m_Name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
        }
    }
    m_Name = 0;
    m_Context = 0;
}

void GpuHandle::Swap(GpuHandle& other) {
    std::swap(m_Name, other.m_Name);
    std::swap(m_Context, other.m_Context);
}

bool GpuHandle::IsCurrent() const { return m_Name != 0 && m_Context == g_Context; }

void GpuHandle::ForgetAll() { ++g_Context; }

} // namespace zen
