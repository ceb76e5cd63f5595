#include "protocol/Codec.h"

#include "base/Error.h"
#include "protocol/WireReader.h"
#include "protocol/WireWriter.h"

namespace zen {
namespace {

// Two bytes of input can stand for an empty record of hundreds. Honest traffic stays far below this allowance.
constexpr size_t kBaseAllowance = 4 << 20;
constexpr size_t kAllowancePerByte = 32;

constexpr size_t kKeptBuffer = 1 << 20;

} // namespace

std::string Encode(const RecordType& type, const void* record) {
    // Each thread keeps its buffer, so that each large message does not take fresh pages from the system.
    thread_local WireWriter writer;
    std::string bytes = writer.Finish(type.write(writer, writer.Begin(), record));
    writer.Trim(kKeptBuffer);
    return bytes;
}

void DecodeInto(const RecordType& type, void* record, std::string_view bytes) {
    RecordPool pool(bytes.size());
    DecodeInto(type, record, bytes, pool);
}

void DecodeInto(const RecordType& type, void* record, std::string_view bytes, RecordPool& pool) {
    size_t allowance = kBaseAllowance + kAllowancePerByte * bytes.size();
    WireReader reader(bytes, allowance, pool);
    try {
        type.read(reader, record);
    } catch (const protozero::exception& failure) {
        Fail("Malformed {} of {} bytes: {}", type.name, bytes.size(), failure.what());
    }
}

} // namespace zen
