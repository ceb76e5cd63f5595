#include "tutorial/views/SkipBtnAppear.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"

namespace zen {

void SkipBtnAppear::OnStart() {
    const auto button = GetComponent<Button>();
    const auto image = GetComponent<Image>();
    // The label and icon come and go with the backdrop, or they would float alone until it fades in.
    const auto contents = GetComponent<FadeGroup>();
    if (image) image->SetColor(Color(1, 1, 1, 0));
    if (contents) contents->SetAlpha(0);
    if (button) button->SetInteractable(false);
    CallLater(kWait, [button, image, contents] {
        if (button) button->SetInteractable(true);
        if (image) Tween::Recolor(image, Color(1, 1, 1, kAlpha), kFade);
        if (contents) Tween::Fade(contents, 1, kFade);
    });
}

} // namespace zen
