/*
 * Helpers over OpenGL ES that describe vertex attributes and fill a pair of vertex and index
 * buffers.
 */
#pragma once

// For the renderer's own .cpp files only.
#include "engine/render/GpuHandle.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace zen {

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call. Integer types are
// normalized, so an unsigned byte of 255 reaches the shader as 1.0.
inline void SetVertexAttribute(GLuint index, GLint size, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT && type != GL_HALF_FLOAT, stride,
                          reinterpret_cast<const void*>(offset));
}

/// Fills the two buffers and leaves them bound.
inline void UploadBuffers(GpuHandle& vertexBuffer, std::span<const std::byte> vertices, GpuHandle& indexBuffer,
                          std::span<const uint32_t> indices, GLenum usage) {
    vertexBuffer.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    indexBuffer.Ensure();
    // The vertex array bound at this moment records this binding.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
}

} // namespace zen
