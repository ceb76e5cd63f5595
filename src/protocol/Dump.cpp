#include "protocol/Codec.h"
#include "protocol/FieldValues.h"

#include <fmt/format.h>

#include <vector>

namespace zen {
namespace {

std::string DumpFields(const RecordType& type, const void* record);

std::string DumpValue(const FieldInfo& field, std::integral auto number) {
    const std::string_view name = field.enumType ? field.enumType->NameOf(static_cast<int32_t>(number)) : "";
    return name.empty() ? fmt::to_string(number) : std::string(name);
}

std::string DumpValue(const FieldInfo&, float number) { return fmt::to_string(number); }

std::string DumpValue(const FieldInfo& field, std::string_view text) {
    if (field.kind != FieldKind::Bytes) {
        return fmt::format("{:?}", text);
    }
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return fmt::format("<{:02X}>", fmt::join(bytes, " "));
}

std::string DumpValue(const FieldInfo& field, const void* subRecord) {
    return subRecord ? DumpFields(*field.holder->type, subRecord) : "null";
}

std::vector<std::string> DumpValues(const FieldInfo& field, const void* record) {
    std::vector<std::string> values;
    VisitValueType(field, [&]<class T>() {
        ForEachValue<T>(field, record,
                        [&](const auto& value) { values.push_back(field.secret ? "***" : DumpValue(field, value)); });
    });
    return values;
}

std::string DumpFields(const RecordType& type, const void* record) {
    std::vector<std::string> items;
    for (const FieldInfo& field : type.fields) {
        const std::vector<std::string> values = DumpValues(field, record);
        if (values.empty()) {
            continue;
        }
        items.push_back(field.repeated ? fmt::format("{}: [{}]", field.name, fmt::join(values, ", "))
                                       : fmt::format("{}: {}", field.name, values.front()));
    }
    // Unknown fields might hold secrets, so only their size is shown.
    if (const UnknownFields& unknown = type.UnknownIn(record)) {
        items.push_back(fmt::format("{} unknown bytes", unknown->size()));
    }
    return fmt::format("{{{}}}", fmt::join(items, ", "));
}

} // namespace

std::string Dump(const RecordType& type, const void* record) {
    return std::string(type.name) + DumpFields(type, record);
}

} // namespace zen
