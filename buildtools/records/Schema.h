#pragma once

#include <google/protobuf/descriptor.h>

#include <string>
#include <vector>

namespace zen {

namespace pb = google::protobuf;

/// Where one body type travels, and under which command.
struct SchemaSlot {
    const pb::EnumValueDescriptor* command;
    const pb::FieldDescriptor* overflow; ///< The envelope's field for the overflow envelope; null for its own slots.
    const pb::FieldDescriptor* field;
};

/// The .proto files as one whole. Throws std::runtime_error for anything that plain records cannot express.
class Schema {
public:
    explicit Schema(const std::vector<const pb::FileDescriptor*>& files);

    const std::vector<const pb::EnumDescriptor*>& Enums() const { return m_Enums; }

    /// Every record comes after those that it holds.
    const std::vector<const pb::Descriptor*>& Records() const { return m_Records; }

    /// The slots of all envelopes, by ascending command.
    const std::vector<SchemaSlot>& Slots() const { return m_Slots; }

    /// Null for a record that is no command's body.
    const SchemaSlot* SlotOf(const pb::Descriptor& record) const;

private:
    void AddRecord(const pb::Descriptor& record, std::vector<const pb::Descriptor*>& holders);
    void AddSlots(const pb::Descriptor& envelope, const pb::EnumDescriptor& commands,
                  const pb::FieldDescriptor* overflow);

    std::vector<const pb::EnumDescriptor*> m_Enums;
    std::vector<const pb::Descriptor*> m_Records;
    std::vector<SchemaSlot> m_Slots;
};

std::vector<const pb::FieldDescriptor*> FieldsInTagOrder(const pb::Descriptor& record);

bool IsSecret(const pb::FieldDescriptor& field);

/// How one value of a field is spelt in C++.
struct ValueSpelling {
    const char* kind; ///< Its FieldKind.
    std::string type;
};

ValueSpelling SpellValue(const pb::FieldDescriptor& field);

} // namespace zen
