#pragma once

#include "protocol/RecordType.h"

#include <protozero/types.hpp>
#include <protozero/varint.hpp>

#include <bit>
#include <type_traits>

namespace zen {

/// Writes one message in one pass, on behalf of the generated WriteFields functions. A writer may write one message
/// after another in the same buffer.
///
/// The cursor `out` is handed from call to call so that it stays in a register. Any call may move the buffer, and
/// returns the cursor's new place.
class WireWriter {
public:
    char* Begin() { return m_Buffer ? m_Buffer.get() : Grow(nullptr, 0); }
    std::string Finish(const char* out) const { return {m_Buffer.get(), OffsetOf(out)}; }
    /// Lets go of a buffer larger than `kept` bytes.
    void Trim(size_t kept) {
        if (static_cast<size_t>(m_End - m_Buffer.get()) > kept) {
            m_Buffer.reset();
            m_End = nullptr;
        }
    }

    /// A single value, unless it is the default.
    template <class T>
    char* Put(char* out, uint32_t tag, const T& value, const T& usual = T()) {
        return value == usual ? out : PutAlways(out, tag, value);
    }

    char* Put(char* out, uint32_t tag, const std::string& text, std::string_view usual = {}) {
        return text == usual ? out : PutAlways(out, tag, text);
    }

    char* Put(char* out, uint32_t tag, const List<uint8_t>& bytes) {
        return bytes.Empty() ? out : PutAlways(out, tag, {reinterpret_cast<const char*>(bytes.Data()), bytes.size()});
    }

    template <class T>
    char* Put(char* out, uint32_t tag, const Ptr<T>& record) {
        return record ? PutAlways(out, tag, record) : out;
    }

    template <class T>
    char* Put(char* out, uint32_t tag, const List<T>& values) {
        for (const T *value = values.Data(), *end = value + values.Count(); value != end; ++value) {
            out = PutAlways(out, tag, *value);
        }
        return out;
    }

    /// A negative number is sign-extended to ten bytes.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    char* PutAlways(char* out, uint32_t tag, T value) {
        return PutVarint(PutKey(out, tag, WireType::varint), static_cast<uint64_t>(value));
    }

    char* PutAlways(char* out, uint32_t tag, float value) {
        static_assert(std::endian::native == std::endian::little);
        out = PutKey(out, tag, WireType::fixed32);
        std::memcpy(out, &value, sizeof value);
        return out + sizeof value;
    }

    char* PutAlways(char* out, uint32_t tag, std::string_view bytes) {
        return PutRaw(PutVarint(PutKey(out, tag, WireType::length_delimited), bytes.size()), bytes);
    }

    /// Most sub-records are short, so one byte is left for the length, and the content is moved up if it needs more.
    template <class T>
    char* PutAlways(char* out, uint32_t tag, const Ptr<T>& record) {
        out = PutKey(out, tag, WireType::length_delimited) + 1;
        const size_t start = OffsetOf(out);
        out = WriteFields(*this, out, *record);
        const size_t length = OffsetOf(out) - start;
        if (length > kMaxOneByteVarint) return PutLongLength(out, length);
        m_Buffer[start - 1] = static_cast<char>(length);
        return out;
    }

    char* PutUnknown(char* out, const UnknownFields& unknown) { return unknown ? PutRaw(out, *unknown) : out; }

private:
    using WireType = protozero::pbf_wire_type;

    static constexpr size_t kMaxOneByteVarint = 127;
    static constexpr size_t kMaxHeadSize = 2 * protozero::max_varint_length;

    static char* PutVarint(char* out, uint64_t value) { return out + protozero::add_varint_to_buffer(out, value); }

    /// Also makes room for the number that follows the key.
    char* PutKey(char* out, uint32_t tag, WireType wireType) {
        return PutVarint(Reserve(out, kMaxHeadSize), (tag << 3) | static_cast<uint32_t>(wireType));
    }

    char* PutRaw(char* out, std::string_view bytes) {
        out = Reserve(out, bytes.size());
        return out + bytes.copy(out, bytes.size());
    }

    char* Reserve(char* out, size_t size) {
        if (static_cast<size_t>(m_End - out) >= size) [[likely]]
            return out;
        return Grow(out, size);
    }

    size_t OffsetOf(const char* out) const { return out - m_Buffer.get(); }
    char* PutLongLength(char* out, size_t length);
    char* Grow(char* out, size_t size);

    std::unique_ptr<char[]> m_Buffer;
    char* m_End = nullptr;
};

} // namespace zen
