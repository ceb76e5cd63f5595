#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zen {

/// Writes the corners of quads that share one colour and style, as `DrawList::AddQuadsToWrite` hands them out, each
/// corner whole: its place and texture coordinates, the packed colour, the style and no facing. A vertex's members
/// would be copied one by one, down to the bytes of its colour; here a corner goes in as three stores of what is
/// held in registers already.
class QuadCorners {
public:
    QuadCorners(const std::array<uint8_t, 4>& color, const DrawList::Style& style) {
#if defined(__SSE2__)
        // v's place, then the colour and the style, then the first four bytes of no facing.
        m_Middle = _mm_castsi128_ps(_mm_setr_epi32(0, std::bit_cast<int32_t>(color), std::bit_cast<int32_t>(style), 0));
#else
        std::memcpy(m_Middle.data() + sizeof(float), color.data(), color.size());
        std::memcpy(m_Middle.data() + sizeof(float) + color.size(), style.data(), style.size());
#endif
    }

    void Put(DrawList::Vertex& to, const Vec3& position, float u, float v) const {
        auto* bytes = reinterpret_cast<std::byte*>(&to);
#if defined(__SSE2__)
        // The place and u; v, the colour, the style and the first four bytes of the facing; the rest of the facing.
        _mm_storeu_ps(reinterpret_cast<float*>(bytes), _mm_setr_ps(position.x, position.y, position.z, u));
        _mm_storeu_ps(reinterpret_cast<float*>(bytes + kMiddleFrom), _mm_move_ss(m_Middle, _mm_set_ss(v)));
#else
        const std::array<float, 4> head{position.x, position.y, position.z, u};
        std::memcpy(bytes, head.data(), sizeof head);
        std::memcpy(bytes + kMiddleFrom, m_Middle.data(), m_Middle.size());
        std::memcpy(bytes + kMiddleFrom, &v, sizeof v);
#endif
        std::memset(bytes + kLastFrom, 0, sizeof(DrawList::Vertex) - kLastFrom);
    }

#if defined(__SSE2__)
    /// The same from a place held in the first three lanes of `position`, u and v in lanes `kU` and `kV` of `uvs`.
    template <int kU, int kV>
    void Put(DrawList::Vertex& to, __m128 position, __m128 uvs) const {
        auto* bytes = reinterpret_cast<std::byte*>(&to);
        // z and z, u and u; then x, y, z and u.
        const __m128 zu = _mm_shuffle_ps(uvs, position, _MM_SHUFFLE(2, 2, kU, kU));
        _mm_storeu_ps(reinterpret_cast<float*>(bytes), _mm_shuffle_ps(position, zu, _MM_SHUFFLE(0, 2, 1, 0)));
        _mm_storeu_ps(reinterpret_cast<float*>(bytes + kMiddleFrom),
                      _mm_move_ss(m_Middle, _mm_shuffle_ps(uvs, uvs, _MM_SHUFFLE(kV, kV, kV, kV))));
        std::memset(bytes + kLastFrom, 0, sizeof(DrawList::Vertex) - kLastFrom);
    }
#endif

private:
    /// A vertex holds its place and texture coordinates as five floats, then its colour and the rest: forty bytes,
    /// of which the second sixteen begin with v.
    static constexpr size_t kMiddleFrom = offsetof(DrawList::Vertex, uv) + sizeof(float);
    static constexpr size_t kLastFrom = kMiddleFrom + 16;
    static_assert(offsetof(DrawList::Vertex, uv) == 3 * sizeof(float) && kMiddleFrom == 16 &&
                  offsetof(DrawList::Vertex, color) == kMiddleFrom + sizeof(float) &&
                  offsetof(DrawList::Vertex, style) == kMiddleFrom + 2 * sizeof(float) &&
                  offsetof(DrawList::Vertex, facing) == kMiddleFrom + 3 * sizeof(float) &&
                  sizeof(DrawList::Vertex) == 40);

    /// The second sixteen bytes of every corner, v's place left zero; the last eight are zero, facing nowhere.
#if defined(__SSE2__)
    __m128 m_Middle;
#else
    std::array<std::byte, 16> m_Middle{};
#endif
};

} // namespace zen
