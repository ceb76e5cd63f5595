#include "core/TEvent.h"

#include "base/Strings.h"

namespace zen {

int32_t EventName::KeyOfUnicode(std::string_view text) {
    uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(text)) hash = hash * kKeyFactor + unit;
    return static_cast<int32_t>(hash);
}

bool TEvent::CanBeDispatched(const void* pValue) {
    if (m_IsLocked) return false;
    if (m_IsStopped) return pValue == m_Target;
    m_Target = pValue;
    return true;
}

} // namespace zen
