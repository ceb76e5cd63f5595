#pragma once

#include "engine/scene/Component.h"

namespace zen {

class UISlideUtil;

/// The two one-time hints of the ship design editor. The first comes with the type chooser until the second has been
/// acknowledged; the second, in the design step, shows a hand dragging a part and then its text. Tapping the second
/// records "Design_Tuto" on the device, after which neither comes again.
class DesignTutoView_1 : public Component {
public:
    static void Describe(Type<DesignTutoView_1>& type);

    static constexpr char kTemplate[] = "ui/tuto/DesignTutoView_1";
    /// After this, the panel takes every tap.
    static constexpr float kBlockDelay = 1;

    static Ref<DesignTutoView_1> create();

    void OnClick();
    void refreshView();

private:
    void OnStart() override;
};

class DesignTutoView_2 : public Component {
public:
    static void Describe(Type<DesignTutoView_2>& type);

    static constexpr char kTemplate[] = "ui/tuto/DesignTutoView_2";
    static constexpr char kPreference[] = "Design_Tuto";

    static Ref<DesignTutoView_2> create();

    void OnClick();
    void refreshView();
    void ShowText();

    Ref<Node> effObj;
    Ref<Node> textObj;
    Ref<UISlideUtil> textUISlideUtil;
};

/// The dragging hand of the second hint: after its motion has played twice it stops and the text comes.
class DesignTutoDragHandle : public Component {
public:
    static void Describe(Type<DesignTutoDragHandle>& type);

    void aniEnd();

    int aniIndex = 0;
};

} // namespace zen
