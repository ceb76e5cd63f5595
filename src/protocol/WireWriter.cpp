/*
 * Holds the writer's slow paths: a larger buffer, and a length that outgrows its one reserved
 * byte.
 */
#include "protocol/WireWriter.h"

#include <algorithm>

namespace zen {
namespace {

constexpr size_t kFirstCapacity = 512;
constexpr size_t kGrowth = 4;

} // namespace

char* WireWriter::PutLongLength(char* out, size_t length) {
    char* content = Reserve(out, protozero::max_varint_length) - length;
    char* head = content - 1;
    // Must precede the length, which would overwrite the content's first bytes; 300 takes two
    // bytes, so the content moves up by one.
    std::memmove(head + protozero::length_of_varint(length), content, length);
    return PutVarint(head, length) + length;
}

char* WireWriter::Grow(char* out, size_t size) {
    const size_t used = OffsetOf(out);
    const size_t capacity = std::max(kFirstCapacity, kGrowth * used + size);
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(m_Buffer.get(), used, larger.get());
    m_Buffer = std::move(larger);
    m_End = m_Buffer.get() + capacity;
    return m_Buffer.get() + used;
}

} // namespace zen
