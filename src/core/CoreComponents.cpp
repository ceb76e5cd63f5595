/*
 * Registers the CPEventTrigger component and makes LM::GetText the translator that TextHolder
 * uses.
 */
#include "core/CP.h"
#include "core/LM.h"
#include "engine/text/TextHolder.h"

namespace zen {

void RegisterCoreComponents() {
    RegisterComponents<CPEventTrigger>();
    TextHolder::SetTranslator([](std::string_view key) { return LM::GetText(key); });
}

} // namespace zen
