#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class InputField;

/// Where a player types a promotion code. It stays open, so that several codes can be redeemed one after the other.
class InviteCodeView : public BaseCanvas {
public:
    static void Describe(Type<InviteCodeView>& type);
    static Ref<InviteCodeView> create();

    void OnBtnClick();

private:
    void OnCreate() override;

    Ref<InputField> inputfield;
};

} // namespace zen
