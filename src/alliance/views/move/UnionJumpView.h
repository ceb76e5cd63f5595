#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;

/// Moves the home station into the alliance's territory, to a place the server picks, and then shows the star cloud
/// at the station's new galaxy. With fleets away from home the player confirms first.
class UnionJumpView : public BaseCanvas {
public:
    static void Describe(Type<UnionJumpView>& type);
    static constexpr char kTemplate[] = "ui/union/UnionJumpView";

    static Ref<UnionJumpView> Create();
    void initView(int) {}
    void OnJumpNowBtn();
    void comfirmToJunm();
    void cancelJump() { DestroyCanvas(); }

    void OnStart() override;

private:
    void rspmove();
    void movefail();

    Ref<Button> btn;
};

} // namespace zen
