/*
 * Fills a record from wire bytes by looking up each tag in the record's schema and storing the
 * value as the field's type. Sub-records recurse through the same Decoder, which therefore charges
 * them all to one memory allowance. A field that the schema lacks, or whose wire type does not
 * fit, is copied byte for byte into the record's unknown fields.
 */
#include "base/Error.h"
#include "base/Strings.h"
#include "protocol/Codec.h"
#include "protocol/FieldValues.h"

#include <protozero/pbf_reader.hpp>

#include <algorithm>

namespace zen {
namespace {

using protozero::pbf_reader;
using WireType = protozero::pbf_wire_type;

// Two bytes of input can stand for an empty record of hundreds. Honest traffic stays far below this allowance.
constexpr size_t kBaseAllowance = 4 << 20;
// A message of 20,000 bytes gets 4,194,304 + 640,000 = 4,834,304 bytes for its sub-records.
constexpr size_t kAllowancePerByte = 32;

bool IsUtf8(std::string_view text) {
    const bool isAscii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    return isAscii || IsValidUtf8(text);
}

// The view points into the input and copies nothing, so it is good only while the input lives.
std::string_view ReadView(pbf_reader& in) {
    const protozero::data_view view = in.get_view();
    return {view.data(), view.size()};
}

template <class T>
void ReadPacked(pbf_reader& in, List<T>& values) {
    if constexpr (std::is_same_v<T, float>) {
        for (const float value : in.get_packed_float()) {
            values.Add(value);
        }
    } else {
        for (const uint64_t value : in.get_packed_uint64()) {
            // The cast keeps the low bits, which restores a negative number that was sign-extended
            // to 64 bits: ten bytes of varint for -1 become an int32_t of -1 again.
            values.Add(static_cast<T>(value));
        }
    }
}

template <class T>
bool ReadNumbers(pbf_reader& in, const FieldInfo& field, void* record) {
    constexpr bool kIsFloat = std::is_same_v<T, float>;
    if (in.wire_type() == (kIsFloat ? WireType::fixed32 : WireType::varint)) {
        PutValue(field, record, kIsFloat ? static_cast<T>(in.get_float()) : static_cast<T>(in.get_uint64()));
        return true;
    }
    // A list may arrive packed in one block or as one field per value; both forms append to the
    // same list.
    if (field.repeated && in.wire_type() == WireType::length_delimited) {
        ReadPacked(in, field.As<List<T>>(record));
        return true;
    }
    return false;
}

void PutText(const FieldInfo& field, void* record, std::string_view text) {
    // A bad text in a list becomes an empty entry, as the others are often told apart by their position.
    PutValue(field, record, IsUtf8(text) ? std::string(text) : std::string());
}

/// No record type holds itself, so the schema bounds the recursion whatever the input.
class Decoder {
public:
    explicit Decoder(size_t inputSize) : m_Allowance(kBaseAllowance + kAllowancePerByte * inputSize) {}

    void ReadFields(const RecordType& type, void* record, std::string_view bytes) {
        pbf_reader in(bytes.data(), bytes.size());
        // start marks the first byte of the key, before next() consumes it, so an unknown field is
        // kept with its key: number 99 holding varint 5 is saved as 98 06 05.
        for (const char* start = bytes.data(); in.next(); start = in.data().data()) {
            const FieldInfo* field = type.FindField(in.tag());
            if (!field || !ReadField(in, *field, record)) {
                in.skip();
                type.UnknownIn(record).Ensure().append(start, in.data().data());
            }
        }
    }

private:
    /// Reads nothing and returns false if the wire type does not suit the field.
    bool ReadField(pbf_reader& in, const FieldInfo& field, void* record) {
        return VisitValueType(field, [&]<class T>() {
            if constexpr (std::is_arithmetic_v<T>) {
                return ReadNumbers<T>(in, field, record);
            } else {
                // Tested before the read, because the caller can skip the field only while its
                // value is still unread.
                if (in.wire_type() != WireType::length_delimited) {
                    return false;
                }
                PutDelimited<T>(field, record, ReadView(in));
                return true;
            }
        });
    }

    template <class T>
    void PutDelimited(const FieldInfo& field, void* record, std::string_view bytes) {
        if constexpr (std::is_same_v<T, std::string>) {
            PutText(field, record, bytes);
        } else if constexpr (std::is_same_v<T, ByteList>) {
            field.As<ByteList>(record) = ByteList::From(bytes);
        } else {
            const RecordType& type = *field.holder->type;
            // Compared before subtracting, as the unsigned allowance would otherwise wrap round.
            // With 4,834,304 bytes and a record type of 500, the 9,669th record fails. Nothing is
            // given back when a sub-record ends.
            if (type.size > m_Allowance) {
                Fail("Too many {} records for a message of this size", type.name);
            }
            m_Allowance -= type.size;
            ReadFields(type, field.holder->open(field.In(record)), bytes);
        }
    }

    size_t m_Allowance;
};

} // namespace

// The outermost record is not charged to the allowance. On failure it keeps the fields read so
// far.
void DecodeInto(const RecordType& type, void* record, std::string_view bytes) {
    try {
        Decoder(bytes.size()).ReadFields(type, record, bytes);
    } catch (const protozero::exception& failure) {
        Fail("Malformed {} of {} bytes: {}", type.name, bytes.size(), failure.what());
    }
}

} // namespace zen
