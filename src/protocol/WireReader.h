#pragma once

#include "protocol/RecordPool.h"
#include "protocol/RecordType.h"

#include <protozero/exception.hpp>
#include <protozero/types.hpp>
#include <protozero/varint.hpp>

#include <type_traits>

namespace zen {

/// Walks the fields of one record's bytes, on behalf of the generated ReadFields functions. Malformed input throws
/// protozero::exception. No record type holds itself, so the schema bounds the recursion whatever the input.
class WireReader {
public:
    /// `allowance` is the memory that sub-records may still take, and `pool` where they are made; both are shared by
    /// all the readers of one message.
    WireReader(std::string_view bytes, size_t& allowance, RecordPool& pool)
        : m_At(bytes.data()), m_End(m_At + bytes.size()), m_Allowance(allowance), m_Pool(pool) {}

    /// Moves to the next field, which must then be read or kept. False at the end.
    bool Next() {
        if (m_At == m_End) return false;
        m_FieldStart = m_At;
        m_Key = TakeKey();
        return true;
    }

    uint32_t Tag() const { return m_Key >> 3; }

    /// Each Read returns false, having read nothing, if the field's wire type does not suit the member.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    bool Read(T& number) {
        if (!Is(WireType::varint)) return false;
        number = static_cast<T>(TakeVarint());
        return true;
    }

    bool Read(float& number) {
        if (!Is(WireType::fixed32)) return false;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return true;
    }

    bool Read(std::string& text);
    bool Read(List<uint8_t>& bytes);

    /// Merges into a sub-record that is already there.
    template <class T>
    bool Read(Ptr<T>& record) {
        if (!Is(WireType::length_delimited)) return false;
        if (sizeof(T) > m_Allowance) FailAllowance(T::kType);
        m_Allowance -= sizeof(T);
        WireReader inner(TakeDelimited(), m_Allowance, m_Pool);
        if (!record) record = m_Pool.New<T>();
        ReadFields(inner, *record);
        return true;
    }

    /// A list that starts here makes room at once for the run of entries that follow with the same key: texts and
    /// records count the run first, numbers read it into a buffer. Other writers may pack a list of numbers or
    /// enumerators into one field, and either form reads the same.
    template <class T>
    bool Read(List<T>& values) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (Is(WireType::length_delimited)) return ReadPacked(values);
            return ReadRun(values);
        }
        T value{};
        if (!Read(value)) return false;
        if constexpr (!std::is_arithmetic_v<T> && !std::is_enum_v<T>) {
            if (values.Empty()) m_Pool.Reserve(values, 1 + CountRepeats());
        }
        values.Add(std::move(value));
        return true;
    }

    /// Appends the field, byte for byte, to a record's unknown fields.
    void Keep(UnknownFields& unknown);

private:
    using WireType = protozero::pbf_wire_type;

    template <class T>
    bool ReadPacked(List<T>& values) {
        WireReader packed(TakeDelimited(), m_Allowance, m_Pool);
        packed.m_Key = static_cast<uint32_t>(std::is_floating_point_v<T> ? WireType::fixed32 : WireType::varint);
        m_Pool.Reserve(values, values.Count() + packed.CountPacked(sizeof(T)));
        while (packed.m_At != packed.m_End) packed.Read(values.Add(T()));
        return true;
    }

    /// Reads this number and those of the fields right after it with the same key, up to a buffer's worth.
    template <class T>
    bool ReadRun(List<T>& values) {
        constexpr int kBuffered = 64;
        T run[kBuffered];
        const char* key = m_FieldStart;
        const auto keySize = static_cast<size_t>(m_At - key);
        if (!Read(run[0])) return false;
        int count = 1;
        // A repeated key has the same wire type, so each read succeeds or throws.
        while (count<kBuffered&& static_cast<size_t>(m_End - m_At)> keySize && m_At[0] == key[0] &&
               (keySize == 1 || std::memcmp(m_At, key, keySize) == 0)) {
            m_FieldStart = m_At;
            m_At += keySize;
            Read(run[count++]);
        }
        if (values.Empty()) {
            m_Pool.Assign(values, run, count);
        } else {
            values.Reserve(values.Count() + count);
            for (int i = 0; i < count; ++i) values.Add(run[i]);
        }
        return true;
    }

    /// How many fields after this one have its key, up to the first that has another. Reads nothing.
    int CountRepeats() const;
    /// How many numbers the rest of a packed field holds, if it is well formed.
    int CountPacked(size_t fixedSize) const;

    bool Is(WireType wireType) const { return (m_Key & 7) == static_cast<uint32_t>(wireType); }
    /// Most numbers are small; the rest are left to a routine that reads eight bytes at once.
    uint64_t TakeVarint() {
        if (m_At != m_End && static_cast<uint8_t>(*m_At) < 0x80) return static_cast<uint8_t>(*m_At++);
        return TakeLongVarint();
    }
    uint64_t TakeLongVarint();
    std::string_view TakeDelimited() { return Take(TakeVarint()); }

    /// From tag 16 on a key has two bytes, which is too common to leave to the general routine.
    uint32_t TakeKey() {
        const auto* at = reinterpret_cast<const uint8_t*>(m_At);
        if (at[0] < 0x80 || m_End - m_At < 2 || at[1] >= 0x80) return static_cast<uint32_t>(TakeVarint());
        m_At += 2;
        return (at[0] & 0x7F) | (at[1] << 7);
    }

    std::string_view Take(uint64_t size) {
        if (size > static_cast<uint64_t>(m_End - m_At)) throw protozero::end_of_buffer_exception();
        m_At += size;
        return {m_At - size, size};
    }

    [[noreturn]] static void FailAllowance(const RecordType& type);

    const char* m_At;
    const char* m_End;
    const char* m_FieldStart = nullptr;
    uint32_t m_Key = 0;
    size_t& m_Allowance;
    RecordPool& m_Pool;
};

} // namespace zen
