#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Label;

/// The small panel of the safe-galaxy buff: the count while the station is in a safe galaxy, or the time that is left
/// to jump into one. Its button asks for the jump.
class ProtectZonePanelControl : public Component {
public:
    static void Describe(Type<ProtectZonePanelControl>& type);

    void OnProtectZoneBuffChange();
    void OnProtectZonePanelBtnClick();
    void confirmJump();

    void OnCreate() override;
    void OnStart() override;

private:
    void StepJump();

    Ref<Node> ProtectZoneBuffPanel;
    Ref<Label> DescText;
    Ref<Label> numPanel;
    TimedCall _cor;
};

} // namespace zen
