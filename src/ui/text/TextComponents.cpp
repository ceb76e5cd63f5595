/*
 * Registers TText, TTextSetting and InputFieldEmojiSupport as components in a single call.
 */
#include "ui/text/InputFieldEmojiSupport.h"
#include "ui/text/TText.h"
#include "ui/text/TTextSetting.h"

namespace zen {

void RegisterTextComponents() { RegisterComponents<TText, TTextSetting, InputFieldEmojiSupport>(); }

} // namespace zen
