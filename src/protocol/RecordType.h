#pragma once

// What is known about the records at run time. The generator writes one table for each record, so the structs
// themselves carry no code, and a dump or a test can walk any of them.

#include "base/List.h"
#include "base/Ptr.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zen {

struct RecordType;
class WireReader;
class WireWriter;

/// The fields that a record arrived with and our schema lacks, as raw wire bytes. Empty if there were none.
using UnknownFields = Ptr<std::string>;

struct Enumerator {
    int32_t number;
    std::string_view name;
};

struct EnumType {
    std::span<const Enumerator> values; ///< By ascending number.

    /// Empty for a number that has no name.
    std::string_view NameOf(int32_t number) const;
};

enum class FieldKind : uint8_t { Int32, UInt32, Int64, UInt64, Float, Enum, String, Bytes, Record };

/// Works a Ptr<T> or List<Ptr<T>> member without knowing T.
struct SubRecordHolder {
    const RecordType* type;
    size_t (*count)(const void* member);
    const void* (*at)(const void* member, size_t index);

    /// Appends a record to a list; gives a Ptr's record, which is made if it is absent.
    void* (*open)(void* member);
};

struct FieldInfo {
    const char* name;
    uint16_t offset;
    FieldKind kind;
    bool repeated = false;
    bool required = false;
    bool secret = false;
    int32_t defaultNumber = 0;
    std::string_view defaultText;
    const EnumType* enumType = nullptr;
    const SubRecordHolder* holder = nullptr;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }

    /// The member of a string, bytes or repeated field. T must be its very type.
    template <class T>
    T& As(void* record) const {
        return *static_cast<T*>(In(record));
    }
    template <class T>
    const T& As(const void* record) const {
        return *static_cast<const T*>(In(record));
    }

    /// The value of a single number field. An enumeration counts as int32_t.
    template <class T>
    T Load(const void* record) const {
        T value;
        std::memcpy(&value, In(record), sizeof value);
        return value;
    }
    template <class T>
    void Store(void* record, T value) const {
        std::memcpy(In(record), &value, sizeof value);
    }
};

/// One row of the table of command, body type and slot.
struct EnvelopeSlot {
    int32_t command;
    const FieldInfo* overflow; ///< The envelope's field for the overflow envelope; null for its own slots.
    const FieldInfo* field;

    const RecordType& BodyType() const { return *field->holder->type; }
};

struct RecordType {
    std::string_view name;
    std::span<const FieldInfo> fields; ///< By ascending tag.
    const EnvelopeSlot* slot;          ///< Null unless this is the body of a command.
    uint16_t unknownOffset;
    void* (*create)();
    void (*destroy)(void* record);
    void (*read)(WireReader& in, void* record);
    char* (*write)(WireWriter& writer, char* out, const void* record);

    /// A new record, for code that does not know its type.
    std::unique_ptr<void, void (*)(void*)> Create() const { return {create(), destroy}; }

    const UnknownFields& UnknownIn(const void* record) const {
        return *reinterpret_cast<const UnknownFields*>(static_cast<const char*>(record) + unknownOffset);
    }
};

extern const std::span<const RecordType* const> kRecordTypes;

/// The slots of the game and chat envelopes, by ascending command.
extern const std::span<const EnvelopeSlot> kEnvelopeSlots;

template <class T>
concept Record = std::same_as<decltype(T::kType), const RecordType>;

/// A record's store of unknown fields. If it has none, `create` makes an empty one.
template <Record T>
UnknownFields GetExtensionObject(T& record, bool create) {
    if (create) record.unknown_fields.Ensure();
    return record.unknown_fields;
}

} // namespace zen
