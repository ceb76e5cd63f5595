/*
 * Turns records into text by visiting the schema's fields, in two forms: a single line for logs,
 * and a list of name and value pairs. Both build on DumpValues, which formats the values of one
 * field and masks secret ones. The line leaves out fields that yield no value, while the list has
 * an entry for each field.
 */
#include "protocol/Codec.h"
#include "protocol/FieldValues.h"

#include <fmt/format.h>

#include <vector>

namespace zen {
namespace {

// Declared ahead because DumpValue for a sub-record calls it, and it reaches DumpValue again
// through DumpValues.
std::string DumpFields(const RecordType& type, const void* record);

std::string DumpValue(const FieldInfo& field, std::integral auto number) {
    // An enumeration's number without a name falls back to its digits, so an unfamiliar value
    // stays visible.
    const std::string_view name = field.enumType ? field.enumType->NameOf(static_cast<int32_t>(number)) : "";
    return name.empty() ? fmt::to_string(number) : std::string(name);
}

std::string DumpValue(const FieldInfo&, float number) { return fmt::to_string(number); }

std::string DumpValue(const FieldInfo& field, std::string_view text) {
    if (field.kind != FieldKind::Bytes) {
        // The debug format adds quotes and escapes line breaks, which keeps a dump on one line.
        return fmt::format("{:?}", text);
    }
    // Viewed as unsigned numbers, so that the bytes 10 and 255 read <0A FF>.
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return fmt::format("<{:02X}>", fmt::join(bytes, " "));
}

std::string DumpValue(const FieldInfo& field, const void* subRecord) {
    // An empty entry in a list can be dumped, though Encode refuses it.
    return subRecord ? DumpFields(*field.holder->type, subRecord) : "null";
}

std::vector<std::string> DumpValues(const FieldInfo& field, const void* record) {
    std::vector<std::string> values;
    VisitValueType(field, [&]<class T>() {
        // A secret list gives one mask per value, so its length shows but not its content.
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
    // The doubled braces print as literal ones. Only Dump adds a type name, so nested records read
    // like "pos: {k: 1}".
    return fmt::format("{{{}}}", fmt::join(items, ", "));
}

/// A single value at its default is shown too, and a text without quotes.
std::string FieldText(const FieldInfo& field, const void* record) {
    // Comes before anything else, so the text does not tell whether a secret is set or how many
    // values it has.
    if (field.secret) {
        return "***";
    }
    if (field.repeated) {
        return fmt::format("[{}]", fmt::join(DumpValues(field, record), ", "));
    }
    return VisitValueType(field, [&]<class T>() -> std::string {
        if constexpr (std::is_same_v<T, std::string>) {
            return field.As<std::string>(record);
        } else if constexpr (std::is_arithmetic_v<T>) {
            // Loaded directly, since DumpValues yields nothing for a number at its default and a 0
            // would be lost.
            return DumpValue(field, field.Load<T>(record));
        } else {
            const std::vector<std::string> values = DumpValues(field, record);
            return values.empty() ? (field.kind == FieldKind::Record ? "null" : "") : values.front();
        }
    });
}

} // namespace

std::vector<std::pair<std::string_view, std::string>> FieldTexts(const RecordType& type, const void* record) {
    std::vector<std::pair<std::string_view, std::string>> texts;
    for (const FieldInfo& field : type.fields) {
        texts.emplace_back(field.name, FieldText(field, record));
    }
    return texts;
}

std::string Dump(const RecordType& type, const void* record) {
    return std::string(type.name) + DumpFields(type, record);
}

} // namespace zen
