#pragma once

#include "core/Callback.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Label;

/// What the player can do with another player met in chat: block or unblock them, see their profile, write to them.
class ChatClickView : public BaseCanvas {
public:
    static void Describe(Type<ChatClickView>& type);

    /// `onClosed` runs once, whenever the menu goes; `window` is the view that the profile and mail return to.
    static Ref<ChatClickView> Create(const Ptr<UserSimpleInfo>& player, const Callback<>& onClosed,
                                     const Ref<Node>& window);

    void OnBlackListBtnClick();
    void OnViewBtnClick();
    void OnMailBtnClick();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnBlackListChange() { DestroyCanvas(); }

    Ptr<UserSimpleInfo> m_UserSimpleInfo;
    Callback<> m_CallBack;
    Ref<Node> m_OverridePreView;
    Ref<Button> m_BlackListBtn;
    Ref<Label> m_BlackListText;
};

} // namespace zen
