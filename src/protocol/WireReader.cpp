#include "protocol/WireReader.h"

#include "base/Error.h"
#include "base/Strings.h"

#include <protozero/pbf_reader.hpp>

#include <algorithm>

namespace zen {

bool WireReader::Read(std::string& text) {
    if (!Is(WireType::length_delimited)) return false;
    // A bad text reads as empty rather than vanishing, since the entries of a list are often known by position.
    const std::string_view bytes = TakeDelimited();
    text = IsValidUtf8(bytes) ? bytes : std::string_view();
    return true;
}

bool WireReader::Read(List<uint8_t>& bytes) {
    if (!Is(WireType::length_delimited)) return false;
    const std::string_view content = TakeDelimited();
    bytes.Resize(static_cast<int>(content.size()));
    std::ranges::copy(content, bytes.Data());
    return true;
}

void WireReader::Keep(UnknownFields& unknown) {
    protozero::pbf_reader field(m_FieldStart, m_End - m_FieldStart);
    field.next();
    field.skip();
    m_At = field.data().data();
    unknown.Ensure().append(m_FieldStart, m_At);
}

void WireReader::FailAllowance(const RecordType& type) {
    Fail("Too many {} records for a message of this size", type.name);
}

} // namespace zen
