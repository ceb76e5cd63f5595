#pragma once

// The building blocks of the generated RecordTables.cpp. Nothing else includes this.

#include "protocol/Records.h"
#include "protocol/WireReader.h"
#include "protocol/WireWriter.h"

#include <algorithm>
#include <array>

namespace zen {

template <class T>
constexpr SubRecordHolder kSingleHolder{
    .type = &T::kType,
    .count = [](const void* member) -> size_t { return *static_cast<const Ptr<T>*>(member) ? 1 : 0; },
    .at = [](const void* member, size_t) -> const void* { return static_cast<const Ptr<T>*>(member)->Get(); },
    .open = [](void* member) -> void* { return &static_cast<Ptr<T>*>(member)->Ensure(); },
};

template <class T>
constexpr SubRecordHolder kListHolder{
    .type = &T::kType,
    .count = [](const void* member) -> size_t { return static_cast<const List<Ptr<T>>*>(member)->Count(); },
    .at = [](const void* member, size_t index) -> const void* {
        return static_cast<const List<Ptr<T>>*>(member)->Data()[index].Get();
    },
    .open = [](void* member) -> void* { return static_cast<List<Ptr<T>>*>(member)->Add(New<T>()).Get(); },
};

template <class T>
constexpr RecordType DescribeRecord(std::string_view name, std::span<const FieldInfo> fields,
                                    const EnvelopeSlot* slot) {
    return {
        .name = name,
        .fields = fields,
        .slot = slot,
        .unknownOffset = offsetof(T, unknown_fields),
        .create = []() -> void* { return new T; },
        .destroy = [](void* record) { delete static_cast<T*>(record); },
        .read = [](WireReader& in, void* record) { ReadFields(in, *static_cast<T*>(record)); },
        .write = [](WireWriter& writer, char* out,
                    const void* record) { return WriteFields(writer, out, *static_cast<const T*>(record)); },
    };
}

} // namespace zen
