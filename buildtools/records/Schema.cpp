/*
 * Flattens the descriptors of all given .proto files into lists of enumerations, records and
 * command slots, and refuses what plain records cannot express. The constructor first walks every
 * message depth-first, checking fields on the way, and then looks for envelopes, which are the
 * records with an enumeration field called "cmd". Each envelope's fields are matched to commands,
 * directly or through one overflow envelope, and the slots are sorted last. The free functions
 * answer questions about single fields and keep no state. The descriptors belong to protobuf's
 * pool, which must outlive the Schema.
 */
#include "Schema.h"

#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace zen {
namespace {

// Marks a message type as a command's body, and is cut off to get the command's name.
constexpr std::string_view kBodyPrefix = "Cmd";

// The std::runtime_error thrown here is the type that RecordGenerator catches and reports, so a
// complaint reads like "CmdFoo: a body cannot have two slots".
void Require(bool condition, const std::string& subject, const char* complaint) {
    if (!condition) {
        throw std::runtime_error(subject + ": " + complaint);
    }
}

/// The annotations of options.proto are not compiled into the generator, so they arrive as unknown fields.
const pb::UnknownField* FindOption(const pb::FieldDescriptor& field, const char* name) {
    // The pool translates the option's name into its field number, the only key an unknown field
    // has. If the pool does not know the extension, the loop is skipped and the option counts as
    // absent.
    const pb::FieldDescriptor* option = field.file()->pool()->FindExtensionByName(name);
    const pb::UnknownFieldSet& given = field.options().unknown_fields();
    for (int i = 0; option && i < given.field_count(); ++i) {
        if (given.field(i).number() == option->number()) {
            return &given.field(i);
        }
    }
    return nullptr;
}

// An explicit option wins and must name an existing command. Otherwise the type's name decides:
// CmdReqChatBegin looks for ReqChatBegin, and null means that no command has that name. The type's
// name must start with kBodyPrefix, which AddSlots checks before calling.
const pb::EnumValueDescriptor* FindCommand(const pb::FieldDescriptor& slot, const pb::EnumDescriptor& commands) {
    if (const pb::UnknownField* option = FindOption(slot, "zen.command")) {
        const pb::EnumValueDescriptor* command = commands.FindValueByName(option->length_delimited());
        Require(command, slot.full_name(), "no such command");
        return command;
    }
    return commands.FindValueByName(slot.message_type()->name().substr(kBodyPrefix.size()));
}

void CheckField(const pb::FieldDescriptor& field) {
    const std::string& name = field.full_name();
    const bool isBytes = field.type() == pb::FieldDescriptor::TYPE_BYTES;
    const bool isText = field.type() == pb::FieldDescriptor::TYPE_STRING;
    // Enumerations count as integers for "required" and defaults, yet unlike int32 they cannot be
    // repeated.
    const bool isInt = field.type() == pb::FieldDescriptor::TYPE_INT32 || field.enum_type();
    Require(!field.is_packed() && !field.containing_oneof(), name, "packed fields and oneofs are not supported");
    Require(!field.is_repeated() || !(isBytes || field.enum_type()), name, "this type cannot be repeated");
    Require(!field.is_required() || isInt, name, "this type cannot be required");
    Require(!field.has_default_value() || isInt || isText, name, "this type cannot have a default");
}

} // namespace

Schema::Schema(const std::vector<const pb::FileDescriptor*>& files) {
    std::vector<const pb::Descriptor*> holders;
    for (const pb::FileDescriptor* file : files) {
        for (int i = 0; i < file->enum_type_count(); ++i) {
            m_Enums.push_back(file->enum_type(i));
        }
        for (int i = 0; i < file->message_type_count(); ++i) {
            AddRecord(*file->message_type(i), holders);
        }
    }
    // Envelopes are sought only once all records are known, since a message reached through a
    // field may be one too.
    for (const pb::Descriptor* record : m_Records) {
        const pb::FieldDescriptor* cmd = record->FindFieldByName("cmd");
        if (cmd && cmd->enum_type()) {
            AddSlots(*record, *cmd->enum_type(), nullptr);
        }
    }
    std::ranges::sort(m_Slots, {}, [](const SchemaSlot& slot) { return slot.command->number(); });
}

// Searches linearly because the slots are ordered by command, not by body. AddSlots also calls it
// while the list is still growing and unsorted. The pointer leads into m_Slots, so it is good only
// while that list stays unchanged.
const SchemaSlot* Schema::SlotOf(const pb::Descriptor& record) const {
    const auto found =
        std::ranges::find(m_Slots, &record, [](const SchemaSlot& slot) { return slot.field->message_type(); });
    return found == m_Slots.end() ? nullptr : &*found;
}

// A record is appended after its fields have been visited, which gives the order that Records()
// promises: if A holds B and B holds C, the list becomes C, B, A. `holders` is the chain from the
// outermost record down to this one, so meeting a record in it again means a cycle. A record that
// is already listed returns at once.
void Schema::AddRecord(const pb::Descriptor& record, std::vector<const pb::Descriptor*>& holders) {
    if (std::ranges::count(m_Records, &record) != 0) {
        return;
    }
    // The codec recurses without counting, which is safe because the schema bounds the depth.
    Require(std::ranges::count(holders, &record) == 0, record.name(), "a record cannot hold its own type");
    Require(record.nested_type_count() + record.enum_type_count() == 0, record.name(), "types cannot be nested");

    holders.push_back(&record);
    for (const pb::FieldDescriptor* field : FieldsInTagOrder(record)) {
        CheckField(*field);
        if (field->message_type()) {
            AddRecord(*field->message_type(), holders);
        }
    }
    holders.pop_back();
    m_Records.push_back(&record);
}

void Schema::AddSlots(const pb::Descriptor& envelope, const pb::EnumDescriptor& commands,
                      const pb::FieldDescriptor* overflow) {
    for (const pb::FieldDescriptor* field : FieldsInTagOrder(envelope)) {
        const pb::Descriptor* held = field->message_type();
        if (!held) {
            continue;
        }
        // A message field without the body prefix is taken for an overflow envelope, and its own
        // fields are searched with this field remembered as the way in. Bodies without a matching
        // command get no slot.
        if (!held->name().starts_with(kBodyPrefix)) {
            Require(!overflow, field->full_name(), "overflow envelopes cannot be nested");
            AddSlots(*held, commands, field);
        } else if (const pb::EnumValueDescriptor* command = FindCommand(*field, commands)) {
            Require(!SlotOf(*held), held->name(), "a body cannot have two slots");
            m_Slots.push_back({command, overflow, field});
        }
    }
}

std::vector<const pb::FieldDescriptor*> FieldsInTagOrder(const pb::Descriptor& record) {
    std::vector<const pb::FieldDescriptor*> fields;
    for (int i = 0; i < record.field_count(); ++i) {
        fields.push_back(record.field(i));
    }
    // Descriptors list fields as declared. Numbers are unique within a message, so sorting by them
    // gives one definite order.
    std::ranges::sort(fields, {}, &pb::FieldDescriptor::number);
    return fields;
}

// A bool option is stored as a varint, and a missing one means false.
bool IsSecret(const pb::FieldDescriptor& field) {
    const pb::UnknownField* option = FindOption(field, "zen.secret");
    return option && option->varint() != 0;
}

// Spells a single value, so a repeated int32 gives int32_t here as well. Types without a case,
// such as bool or double, are refused by the throw.
ValueSpelling SpellValue(const pb::FieldDescriptor& field) {
    using Field = pb::FieldDescriptor;
    switch (field.type()) {
    case Field::TYPE_INT32: return {"Int32", "int32_t"};
    case Field::TYPE_UINT32: return {"UInt32", "uint32_t"};
    case Field::TYPE_INT64: return {"Int64", "int64_t"};
    case Field::TYPE_UINT64: return {"UInt64", "uint64_t"};
    case Field::TYPE_FLOAT: return {"Float", "float"};
    case Field::TYPE_STRING: return {"String", "std::string"};
    case Field::TYPE_BYTES: return {"Bytes", "List<uint8_t>"};
    case Field::TYPE_ENUM: return {"Enum", field.enum_type()->name()};
    case Field::TYPE_MESSAGE: return {"Record", "Ptr<" + field.message_type()->name() + ">"};
    default: throw std::runtime_error(field.full_name() + ": " + field.type_name() + " is not supported");
    }
}

} // namespace zen
