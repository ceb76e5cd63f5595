#pragma once

#include "social/profile/UserSimpleInfoRender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Label;
class SimpleVList;

/// The players whose chat the player has blocked, each with a button that unblocks them.
class BlackListView : public BaseCanvas {
public:
    static Ref<BlackListView> Create();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Refresh();

    Ref<Label> m_CountText;
    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_MaskPanel;
};

/// One blocked player.
class BlackListRender : public UserSimpleInfoRender {
public:
    static void Describe(Type<BlackListRender>& type);

    void OnRemoveBtnClick();

protected:
    void OnCreate() override;

private:
    Ref<Button> m_RemoveButton;
};

} // namespace zen
