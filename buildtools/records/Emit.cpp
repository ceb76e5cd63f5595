#include "Emit.h"

#include "Schema.h"

#include <fmt/format.h>

#include <algorithm>

namespace zen {
namespace {

using fmt::format;

constexpr const char* kBanner = "// Generated from src/protocol/*.proto. Do not edit.\n";

std::string SpellEnumerator(const pb::EnumValueDescriptor& value) {
    return format("{}::{}", value.type()->name(), value.name());
}

/// Empty where the member's type starts at the right value by itself.
std::string SpellDefault(const pb::FieldDescriptor& field) {
    if (field.is_repeated() || field.message_type()) return "";
    switch (field.cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_ENUM: return SpellEnumerator(*field.default_value_enum());
    case pb::FieldDescriptor::CPPTYPE_INT32: return fmt::to_string(field.default_value_int32());
    case pb::FieldDescriptor::CPPTYPE_STRING:
        return field.has_default_value() ? format("{:?}", field.default_value_string()) : "";
    default: return "0";
    }
}

std::string SpellInitialiser(const pb::FieldDescriptor& field) {
    const std::string value = SpellDefault(field);
    return value.empty() ? "" : " = " + value;
}

std::string DeclareEnum(const pb::EnumDescriptor& type) {
    std::string text = format("enum class {} : int32_t {{\n", type.name());
    for (int i = 0; i < type.value_count(); ++i) {
        text += format("    {} = {},\n", type.value(i)->name(), type.value(i)->number());
    }
    return text + format("}};\nextern const EnumType k{}Type;\n\n", type.name());
}

std::string DeclareRecord(const pb::Descriptor& record, const SchemaSlot* slot) {
    std::string text = format("struct {} {{\n    static const RecordType kType;\n", record.name());
    if (slot) {
        text += format("    static constexpr auto kCmd = {};\n", SpellEnumerator(*slot->command));
    }
    for (const pb::FieldDescriptor* field : FieldsInTagOrder(record)) {
        const std::string value = SpellValue(*field).type;
        const std::string type = field->is_repeated() ? format("List<{}>", value) : value;
        text += format("    {} {}{};\n", type, field->name(), SpellInitialiser(*field));
    }
    return text + "    UnknownFields unknown_fields;\n};\n\n";
}

std::string DescribeEnum(const pb::EnumDescriptor& type) {
    std::string text = format("constexpr Enumerator k{}Values[] = {{\n", type.name());
    for (int i = 0; i < type.value_count(); ++i) {
        text += format("    {{{}, \"{}\"}},\n", type.value(i)->number(), type.value(i)->name());
    }
    return text + format("}};\nconstinit const EnumType k{0}Type{{k{0}Values}};\n"
                         "static_assert(std::ranges::is_sorted(k{0}Values, {{}}, &Enumerator::number));\n\n",
                         type.name());
}

std::string DescribeField(const pb::FieldDescriptor& field) {
    std::string text = format(".name = \"{0}\", .offset = offsetof({1}, {0}), .kind = FieldKind::{2}", field.name(),
                              field.containing_type()->name(), SpellValue(field).kind);
    text += field.is_repeated() ? ", .repeated = true" : "";
    text += field.is_required() ? ", .required = true" : "";
    text += IsSecret(field) ? ", .secret = true" : "";
    if (const pb::EnumDescriptor* type = field.enum_type()) {
        text +=
            format(", .defaultNumber = {}, .enumType = &k{}Type", field.default_value_enum()->number(), type->name());
    } else if (const pb::Descriptor* held = field.message_type()) {
        text += format(", .holder = &k{}Holder<{}>", field.is_repeated() ? "List" : "Single", held->name());
    } else if (field.has_default_value()) {
        text += field.type() == pb::FieldDescriptor::TYPE_STRING ? ", .defaultText" : ", .defaultNumber";
        text += SpellInitialiser(field);
    }
    return format("    {{{}}},\n", text);
}

std::string DescribeFields(const pb::Descriptor& record) {
    std::string text =
        format("constexpr std::array<FieldInfo, {}> k{}Fields{{{{\n", record.field_count(), record.name());
    for (const pb::FieldDescriptor* field : FieldsInTagOrder(record)) {
        text += DescribeField(*field);
    }
    return text + "}};\n\n";
}

std::string DefineReader(const pb::Descriptor& record) {
    std::string cases;
    for (const pb::FieldDescriptor* field : FieldsInTagOrder(record)) {
        cases += format("        case {}: if (in.Read(record.{})) continue; break;\n", field->number(), field->name());
    }
    return format("static void ReadFields(WireReader& in, {}& record) {{\n"
                  "    while (in.Next()) {{\n"
                  "        switch (in.Tag()) {{\n{}        }}\n"
                  "        in.Keep(record.unknown_fields);\n"
                  "    }}\n"
                  "}}\n\n",
                  record.name(), cases);
}

std::string DefineWriter(const pb::Descriptor& record) {
    std::string steps;
    for (const pb::FieldDescriptor* field : FieldsInTagOrder(record)) {
        const bool namesDefault = !field->is_required() && (field->has_default_value() || field->enum_type());
        steps += format("    out = writer.{}(out, {}, record.{}{});\n", field->is_required() ? "PutAlways" : "Put",
                        field->number(), field->name(), namesDefault ? ", " + SpellDefault(*field) : "");
    }
    return format("static char* WriteFields(WireWriter& writer, char* out, const {}& record) {{\n{}"
                  "    return writer.PutUnknown(out, record.unknown_fields);\n"
                  "}}\n\n",
                  record.name(), steps);
}

std::string PointAtField(const pb::FieldDescriptor* field) {
    if (!field) {
        return "nullptr";
    }
    const auto fields = FieldsInTagOrder(*field->containing_type());
    return format("&k{}Fields[{}]", field->containing_type()->name(),
                  std::ranges::find(fields, field) - fields.begin());
}

std::string DescribeSlots(const Schema& schema) {
    std::string text = "constexpr EnvelopeSlot kSlots[] = {\n";
    for (const SchemaSlot& slot : schema.Slots()) {
        text += format("    {{{}, {}, {}}},\n", slot.command->number(), PointAtField(slot.overflow),
                       PointAtField(slot.field));
    }
    return text + "};\nconstinit const std::span<const EnvelopeSlot> kEnvelopeSlots = kSlots;\n\n";
}

std::string DescribeRecords(const Schema& schema) {
    std::string text;
    std::string list;
    for (const pb::Descriptor* record : schema.Records()) {
        const SchemaSlot* slot = schema.SlotOf(*record);
        text += format("constinit const RecordType {0}::kType = DescribeRecord<{0}>(\"{0}\", k{0}Fields, {1});\n",
                       record->name(), slot ? format("&kSlots[{}]", slot - schema.Slots().data()) : "nullptr");
        list += format("    &{}::kType,\n", record->name());
    }
    return text + format("\nconstexpr const RecordType* kTypes[] = {{\n{}}};\n"
                         "constinit const std::span<const RecordType* const> kRecordTypes = kTypes;\n\n",
                         list);
}

std::string InNamespace(const std::string& text) { return "namespace zen {\n\n" + text + "} // namespace zen\n"; }

} // namespace

std::string EmitRecords(const Schema& schema) {
    std::string text;
    for (const pb::EnumDescriptor* type : schema.Enums()) {
        text += DeclareEnum(*type);
    }
    for (const pb::Descriptor* record : schema.Records()) {
        text += DeclareRecord(*record, schema.SlotOf(*record));
    }
    return format("{}#pragma once\n\n#include \"protocol/RecordType.h\"\n\n{}", kBanner, InNamespace(text));
}

std::string EmitTables(const Schema& schema) {
    std::string text;
    for (const pb::EnumDescriptor* type : schema.Enums()) {
        text += DescribeEnum(*type);
    }
    for (const pb::Descriptor* record : schema.Records()) {
        text += DescribeFields(*record) + DefineReader(*record) + DefineWriter(*record);
    }
    text += DescribeSlots(schema);
    text += DescribeRecords(schema);
    return format("{}#include \"protocol/RecordTables.h\"\n\n{}", kBanner, InNamespace(text));
}

} // namespace zen
