#include "core/LM.h"
#include "engine/text/TextHolder.h"

namespace zen {

void RegisterCoreComponents() {
    TextHolder::SetTranslator([](std::string_view key) { return LM::GetText(key); });
}

} // namespace zen
