#include "protocol/WireReader.h"

#include "base/Error.h"
#include "base/Strings.h"

#include <protozero/pbf_reader.hpp>

#include <algorithm>
#include <bit>

namespace zen {

bool WireReader::Read(std::string& text) {
    if (!Is(WireType::length_delimited)) return false;
    // A bad text reads as empty rather than vanishing, since the entries of a list are often known by position.
    const std::string_view bytes = TakeDelimited();
    text = std::string(IsValidUtf8(bytes) ? bytes : std::string_view());
    return true;
}

bool WireReader::Read(List<uint8_t>& bytes) {
    if (!Is(WireType::length_delimited)) return false;
    const std::string_view content = TakeDelimited();
    m_Pool.Assign(bytes, reinterpret_cast<const uint8_t*>(content.data()), static_cast<int>(content.size()));
    return true;
}

void WireReader::Keep(UnknownFields& unknown) {
    protozero::pbf_reader field(m_FieldStart, m_End - m_FieldStart);
    field.next();
    field.skip();
    m_At = field.data().data();
    unknown.Ensure().append(m_FieldStart, m_At);
}

uint64_t WireReader::TakeLongVarint() {
    if (m_End - m_At < static_cast<ptrdiff_t>(protozero::max_varint_length)) {
        return protozero::decode_varint(&m_At, m_End);
    }
    // The low seven bits of each byte, up to the first byte whose top bit is clear, are the number's groups of seven
    // bits from the lowest up. They are gathered pairwise: bytes into 14 bits, those into 28, those into 56.
    uint64_t word;
    std::memcpy(&word, m_At, sizeof word);
    static_assert(std::endian::native == std::endian::little);
    const uint64_t ends = ~word & 0x8080808080808080;
    const auto gather = [](uint64_t bytes) {
        bytes &= 0x7F7F7F7F7F7F7F7F;
        bytes = (bytes & 0x007F007F007F007F) | ((bytes & 0x7F007F007F007F00) >> 1);
        bytes = (bytes & 0x00003FFF00003FFF) | ((bytes & 0x3FFF00003FFF0000) >> 2);
        return (bytes & 0x000000000FFFFFFF) | ((bytes & 0x0FFFFFFF00000000) >> 4);
    };
    if (ends != 0) {
        const int last = std::countr_zero(ends);
        m_At += (last >> 3) + 1;
        return gather(word & ((uint64_t(2) << last) - 1));
    }
    // Nine or ten bytes, as every negative number takes: the tenth holds only the top bit.
    const auto* tail = reinterpret_cast<const uint8_t*>(m_At) + 8;
    const uint64_t value = gather(word) | uint64_t(tail[0] & 0x7F) << 56;
    if (tail[0] < 0x80) {
        m_At += 9;
        return value;
    }
    if (tail[1] >= 0x80) throw protozero::varint_too_long_exception();
    m_At += 10;
    return value | uint64_t(tail[1] & 1) << 63;
}

int WireReader::CountRepeats() const {
    // The key is matched by its bytes, as it was written; a value cut short or running long stops the count and is
    // left to the real read to report.
    const int keySize = protozero::length_of_varint(m_Key);
    uint8_t key[protozero::max_varint_length];
    protozero::add_varint_to_buffer(reinterpret_cast<char*>(key), m_Key);
    const auto* at = reinterpret_cast<const uint8_t*>(m_At);
    const auto* end = reinterpret_cast<const uint8_t*>(m_End);
    int count = 0;
    const auto sameKey = [&] { return at[0] == key[0] && (keySize == 1 || std::memcmp(at, key, keySize) == 0); };
    while (end - at > keySize && sameKey()) {
        at += keySize;
        uint64_t size = 0;
        switch (static_cast<WireType>(m_Key & 7)) {
        case WireType::varint: {
            const uint8_t* limit = std::min(end, at + protozero::max_varint_length);
            const uint8_t* last = std::find_if(at, limit, [](uint8_t byte) { return byte < 0x80; });
            if (last == limit) return count;
            size = last + 1 - at;
            break;
        }
        case WireType::fixed64: size = 8; break;
        case WireType::fixed32: size = 4; break;
        case WireType::length_delimited: {
            const char* cursor = reinterpret_cast<const char*>(at);
            try {
                size = protozero::decode_varint(&cursor, m_End);
            } catch (const protozero::exception&) {
                return count;
            }
            at = reinterpret_cast<const uint8_t*>(cursor);
            break;
        }
        default: return count;
        }
        if (size > static_cast<uint64_t>(end - at)) return count;
        at += size;
        ++count;
    }
    return count;
}

int WireReader::CountPacked(size_t fixedSize) const {
    const auto size = static_cast<size_t>(m_End - m_At);
    if (Is(WireType::fixed32)) {
        return static_cast<int>(size / fixedSize);
    }
    return static_cast<int>(std::count_if(m_At, m_End, [](char byte) { return static_cast<uint8_t>(byte) < 0x80; }));
}

void WireReader::FailAllowance(const RecordType& type) {
    Fail("Too many {} records for a message of this size", type.name);
}

} // namespace zen
