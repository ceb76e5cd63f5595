/*
 * Makes the component types of the language choice known to the engine.
 */
#include "ui/lang/ChooseLangView.h"

namespace zen {

void RegisterLangComponents() { RegisterComponents<ChooseLangView, LangRender, IconLanguageRender>(); }

} // namespace zen
