/*
 * Hooks LanguageFilter into Configuration: its start under number 140, its disposal under 120.
 */
#include "core/LanguageFilter.h"
#include "startup/Configuration.h"

namespace zen {

void RegisterCoreWiring() {
    Configuration::AddCall(140, "LanguageFilter", [] { LanguageFilter::Started(); });
    Configuration::AddDisposable<LanguageFilter>(120);
}

} // namespace zen
