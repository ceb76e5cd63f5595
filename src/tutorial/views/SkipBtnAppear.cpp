#include "tutorial/views/SkipBtnAppear.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace zen {

void SkipBtnAppear::OnStart() {
    const auto button = GetComponent<Button>();
    const auto image = GetComponent<Image>();
    if (image) image->SetColor(Color(1, 1, 1, 0));
    if (button) button->SetInteractable(false);
    CallLater(kWait, [button, image] {
        if (button) button->SetInteractable(true);
        if (image) Tween::Recolor(image, Color(1, 1, 1, kAlpha), kFade);
    });
}

} // namespace zen
