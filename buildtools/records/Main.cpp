// The protoc plugin that turns the whole schema into protocol/Records.h and protocol/RecordTables.cpp.

#include "Emit.h"
#include "Schema.h"

#include <google/protobuf/compiler/code_generator.h>
#include <google/protobuf/compiler/plugin.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <memory>
#include <stdexcept>

namespace zen {
namespace {

using pb::compiler::GeneratorContext;

// The coded stream is a temporary that dies at the end of its statement and then returns its
// unused buffer to the file. The file must outlive it, which the named pointer ensures.
void WriteOutput(GeneratorContext& context, const std::string& path, const std::string& text) {
    const std::unique_ptr<pb::io::ZeroCopyOutputStream> file(context.Open(path));
    pb::io::CodedOutputStream(file.get()).WriteString(text);
}

class RecordGenerator final : public pb::compiler::CodeGenerator {
public:
    bool Generate(const pb::FileDescriptor* file, const std::string& parameter, GeneratorContext* context,
                  std::string* error) const override {
        // A single file is handled as a list of one. The output names are fixed, so the whole
        // schema has to arrive in one GenerateAll call to end up in the same two files.
        return GenerateAll({file}, parameter, context, error);
    }

    bool GenerateAll(const std::vector<const pb::FileDescriptor*>& files, const std::string&, GeneratorContext* context,
                     std::string* error) const override {
        try {
            // The schema is checked in full before any output is opened, so a refused schema
            // writes nothing and only its complaint reaches protoc.
            const Schema schema(files);
            WriteOutput(*context, "Records.h", EmitRecords(schema));
            WriteOutput(*context, "RecordTables.cpp", EmitTables(schema));
            return true;
        } catch (const std::runtime_error& failure) {
            *error = failure.what();
            return false;
        }
    }
};

} // namespace
} // namespace zen

int main(int argc, char* argv[]) {
    const zen::RecordGenerator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
