#include "base/Error.h"
#include "protocol/Codec.h"
#include "protocol/FieldValues.h"

#include <protozero/types.hpp>
#include <protozero/varint.hpp>

#include <algorithm>
#include <bit>

namespace zen {
namespace {

using WireType = protozero::pbf_wire_type;

static_assert(std::endian::native == std::endian::little, "floats are copied as they lie in memory");

/// Room for a key and one varint.
constexpr size_t kMaxHeadSize = 2 * protozero::max_varint_length;

char* WriteVarint(char* out, uint64_t value) { return out + protozero::add_varint_to_buffer(out, value); }

/// Writes in one pass. The cursor is handed from call to call so that it stays in a register; any call may move the
/// buffer, and returns the cursor's new place.
class Encoder {
public:
    std::string Run(const RecordType& type, const void* record) && {
        m_Buffer.resize(OffsetOf(WriteFields(m_Buffer.data(), type, record)));
        return std::move(m_Buffer);
    }

private:
    char* WriteFields(char* out, const RecordType& type, const void* record) {
        for (const FieldInfo& field : type.fields) {
            VisitValueType(field, [&]<class T>() {
                ForEachValue<T>(field, record, [&](const auto& value) { out = Write(out, field, value); });
            });
        }
        const UnknownFields& unknown = type.UnknownIn(record);
        return unknown ? WriteRaw(out, *unknown) : out;
    }

    /// A negative number is sign-extended to ten bytes.
    char* Write(char* out, const FieldInfo& field, std::integral auto value) {
        return WriteVarint(WriteKey(out, field, WireType::varint), static_cast<uint64_t>(value));
    }

    char* Write(char* out, const FieldInfo& field, float value) {
        out = WriteKey(out, field, WireType::fixed32);
        std::memcpy(out, &value, sizeof value);
        return out + sizeof value;
    }

    char* Write(char* out, const FieldInfo& field, std::string_view bytes) {
        return WriteRaw(WriteVarint(WriteKey(out, field, WireType::length_delimited), bytes.size()), bytes);
    }

    /// Most sub-records are short, so one byte is left for the length, and the content is moved up if it needs more.
    char* Write(char* out, const FieldInfo& field, const void* subRecord) {
        if (!subRecord) {
            Fail("The list {} holds an empty {}", field.name, field.holder->type->name);
        }
        out = WriteKey(out, field, WireType::length_delimited);
        const size_t lengthAt = OffsetOf(out);
        out = Reserve(WriteFields(out + 1, *field.holder->type, subRecord), kMaxHeadSize);

        char* head = m_Buffer.data() + lengthAt;
        const size_t length = out - (head + 1);
        const int lengthSize = protozero::length_of_varint(length);
        if (lengthSize > 1) {
            std::memmove(head + lengthSize, head + 1, length);
        }
        return WriteVarint(head, length) + length;
    }

    /// Also makes room for the number that follows the key.
    char* WriteKey(char* out, const FieldInfo& field, WireType wireType) {
        return WriteVarint(Reserve(out, kMaxHeadSize), (uint32_t{field.tag} << 3) | static_cast<uint32_t>(wireType));
    }

    char* WriteRaw(char* out, std::string_view bytes) {
        return std::ranges::copy(bytes, Reserve(out, bytes.size())).out;
    }

    char* Reserve(char* out, size_t size) { return OffsetOf(out) + size <= m_Buffer.size() ? out : Grow(out, size); }

    [[gnu::noinline]] char* Grow(char* out, size_t size) {
        const size_t offset = OffsetOf(out);
        m_Buffer.resize(2 * (offset + size));
        return m_Buffer.data() + offset;
    }

    size_t OffsetOf(const char* out) const { return out - m_Buffer.data(); }

    std::string m_Buffer;
};

} // namespace

std::string Encode(const RecordType& type, const void* record) { return Encoder().Run(type, record); }

} // namespace zen
