#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Beside the heads-up panel on the battle map: in a first-ring galaxy held by another alliance, while the player's
/// alliance holds a hub, it shows the notice of the penalty there, hides for a moment and can show it again.
class KeLaKenWarningButton : public Component {
public:
    static void Describe(Type<KeLaKenWarningButton>& type);

    void OnBtnClick();
    void ShowBtn();
    void HideBtn();

private:
    void OnStart() override;
    void OnDestroy() override { CancelCall(&KeLaKenWarningButton::ShowBtn); }

    /// Seconds before the button shows again.
    float Dtime = 5;
};

/// The notice of the hub penalty; it goes by itself after a few seconds.
class KeLaKenDeBuffAlert : public Component {
public:
    static constexpr char kTemplate[] = "ui/other/KeLaKenDeBuffAlert";
    static void Describe(Type<KeLaKenDeBuffAlert>& type);
    static Ref<KeLaKenDeBuffAlert> create();

private:
    void OnStart() override;

    Ref<class TText> m_Text;
};

} // namespace zen
