// Every record type against libprotobuf, which reads the same .proto files by its own means.

#include "protocol/Codec.h"
#include "protocol/FieldValues.h"
#include "protocol/RandomFiller.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>

namespace zen {
namespace {

namespace pb = google::protobuf;
using Field = pb::FieldDescriptor;

/// Sets a field of one of libprotobuf's messages from one of our values, going by the reference's idea of the type.
struct ReferenceField {
    pb::Message& message;
    const Field* field;
    // Initialized from message, so it must stay declared after it.
    const pb::Reflection& access = *message.GetReflection();

    template <class Method, class T>
    void Put(Method set, Method add, T value) const {
        (access.*(field->is_repeated() ? add : set))(&message, field, std::move(value));
    }

    void operator()(int32_t value) const {
        // Enumerators arrive as int32 as well, so the reference's own field type decides which
        // setter is called.
        field->enum_type() ? access.SetEnumValue(&message, field, value)
                           : Put(&pb::Reflection::SetInt32, &pb::Reflection::AddInt32, value);
    }
    void operator()(uint32_t value) const { Put(&pb::Reflection::SetUInt32, &pb::Reflection::AddUInt32, value); }
    void operator()(int64_t value) const { Put(&pb::Reflection::SetInt64, &pb::Reflection::AddInt64, value); }
    void operator()(uint64_t value) const { Put(&pb::Reflection::SetUInt64, &pb::Reflection::AddUInt64, value); }
    void operator()(float value) const { Put(&pb::Reflection::SetFloat, &pb::Reflection::AddFloat, value); }
    void operator()(std::string_view value) const {
        Put(&pb::Reflection::SetString, &pb::Reflection::AddString, std::string(value));
    }
    // Opening a record already marks it as present, so an empty sub-record is still written, with
    // length 0.
    pb::Message& OpenRecord() const {
        return *(field->is_repeated() ? access.AddMessage(&message, field) : access.MutableMessage(&message, field));
    }
};

/// Copies member by member, matched by name, so that neither our tags nor our codec take part.
void CopyToReference(const RecordType& type, const void* record, pb::Message& message) {
    ASSERT_EQ(message.GetDescriptor()->name(), type.name);
    // Equal counts, together with the lookup by name below, make sure that a field known to one
    // side only does not go unnoticed.
    ASSERT_EQ(message.GetDescriptor()->field_count(), std::ssize(type.fields)) << type.name;
    for (const FieldInfo& field : type.fields) {
        const ReferenceField target{message, message.GetDescriptor()->FindFieldByName(field.name)};
        VisitValueType(field, [&]<class T>() {
            ForEachValue<T>(field, record, [&](const auto& value) {
                if constexpr (std::is_same_v<T, RecordType>) {
                    CopyToReference(*field.holder->type, value, target.OpenRecord());
                } else {
                    target(value);
                }
            });
        });
    }
}

class Reference : public testing::Test {
protected:
    void SetUp() override {
        // The schema is found relative to the program itself, so the test does not depend on the
        // current directory.
        const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        std::ifstream file(programFolder / "../generated/protocol/schema.pb", std::ios::binary);
        pb::FileDescriptorSet files;
        ASSERT_TRUE(files.ParseFromIstream(&file));
        for (const pb::FileDescriptorProto& each : files.file()) {
            // A file can be built only after those it imports, so the order within the set
            // matters.
            ASSERT_TRUE(m_Pool.BuildFile(each));
            // Counts just the top-level messages of our package, to be compared with kRecordTypes;
            // imported files of other packages add nothing.
            m_TypeCount += each.package() == "zen" ? each.message_type_size() : 0;
        }
    }

    std::unique_ptr<pb::Message> NewMessage(const RecordType& type) {
        const pb::Descriptor* descriptor = m_Pool.FindMessageTypeByName("zen." + std::string(type.name));
        return std::unique_ptr<pb::Message>(m_Factory.GetPrototype(descriptor)->New());
    }

    /// The bytes that libprotobuf writes for the values in one of our records.
    std::string ReferenceBytes(const RecordType& type, const void* record) {
        const auto message = NewMessage(type);
        CopyToReference(type, record, *message);
        return message->SerializeAsString();
    }

    // Must be declared before the factory: members are destroyed in reverse order, and the
    // factory's message types refer to descriptors that the pool owns.
    pb::DescriptorPool m_Pool;
    pb::DynamicMessageFactory m_Factory;
    size_t m_TypeCount = 0;
};

TEST_F(Reference, EveryTypeAgreesInBothDirections) {
    ASSERT_EQ(kRecordTypes.size(), m_TypeCount);
    for (const float density : {0.0f, 0.3f, 0.7f, 1.0f}) {
        // The bits of the density serve as the seed, so each round has its own values, and a
        // failure can be repeated. Density runs from 0 to 1 to cover sparse and full records
        // alike.
        RandomFiller filler(std::bit_cast<uint32_t>(density),
                            {.density = density, .maxListSize = 2, .unnamedEnums = false});
        for (const RecordType* type : kRecordTypes) {
            SCOPED_TRACE(type->name);
            const auto record = type->Create();
            filler.Fill(*type, record.get());
            const std::string theirs = ReferenceBytes(*type, record.get());
            // Compared inside ASSERT_TRUE so that a failure prints the readable record instead of
            // two long binary strings.
            ASSERT_TRUE(Encode(*type, record.get()) == theirs) << Dump(*type, record.get());

            const auto decoded = type->Create();
            // Reads the bytes that libprotobuf wrote, then has libprotobuf write the decoded
            // values again. Encode takes no part in this half, so an error made alike in Encode
            // and DecodeInto cannot cancel itself out.
            DecodeInto(*type, decoded.get(), theirs);
            ASSERT_TRUE(ReferenceBytes(*type, decoded.get()) == theirs) << Dump(*type, decoded.get());
        }
    }
}

} // namespace
} // namespace zen
