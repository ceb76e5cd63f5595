#pragma once

// For code that walks records by their tables: turns a field's kind into its C++ type.

#include "protocol/RecordType.h"

#include <type_traits>

namespace zen {

/// The C++ type of a bytes field.
using ByteList = List<uint8_t>;

/// Calls `visit.operator()<T>()` with the type T of one value of the field; for a sub-record, that is RecordType.
template <class Visitor>
auto VisitValueType(const FieldInfo& field, Visitor&& visit) {
    switch (field.kind) {
    case FieldKind::Int32:
    case FieldKind::Enum: return visit.template operator()<int32_t>();
    case FieldKind::UInt32: return visit.template operator()<uint32_t>();
    case FieldKind::Int64: return visit.template operator()<int64_t>();
    case FieldKind::UInt64: return visit.template operator()<uint64_t>();
    case FieldKind::Float: return visit.template operator()<float>();
    case FieldKind::String: return visit.template operator()<std::string>();
    case FieldKind::Bytes: return visit.template operator()<ByteList>();
    case FieldKind::Record: return visit.template operator()<RecordType>();
    }
    __builtin_unreachable();
}

/// Calls `use` with each value that belongs on the wire: all of a list's, and a single one unless it is the default.
template <class T, class Use>
void ForEachValue(const FieldInfo& field, const void* record, Use&& use) {
    if constexpr (std::is_same_v<T, RecordType>) {
        const void* member = field.In(record);
        const size_t count = field.holder->count(member);
        for (size_t i = 0; i < count; ++i) {
            use(field.holder->at(member, i));
        }
    } else if constexpr (std::is_same_v<T, ByteList>) {
        const ByteList& bytes = field.As<ByteList>(record);
        if (!bytes.Empty()) {
            use(std::string_view(reinterpret_cast<const char*>(bytes.Data()), bytes.Count()));
        }
    } else if (field.repeated) {
        for (const T& value : field.As<List<T>>(record)) {
            use(value);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        const std::string_view text = field.As<std::string>(record);
        if (text != field.defaultText) {
            use(text);
        }
    } else {
        const T value = field.Load<T>(record);
        if (value != static_cast<T>(field.defaultNumber) || field.required) {
            use(value);
        }
    }
}

/// Sets a single number or string field, or appends to a repeated one.
template <class T>
void PutValue(const FieldInfo& field, void* record, T value) {
    if (field.repeated) {
        field.As<List<T>>(record).Add(std::move(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        field.Store(record, value);
    } else {
        field.As<T>(record) = std::move(value);
    }
}

} // namespace zen
