#pragma once

#include "engine/scene/Component.h"

// The small components that the templates of views carry.
namespace zen {

class UISlideUtil;

/// Makes the button on its node close the view that it lies in.
class CloseBtn : public Component {
public:
    /// Told the path of each close button that is tapped, as "View/Button"; given by the tutorial.
    static void SetOnTap(void (*tapped)(const std::string& path));

private:
    void OnCreate() override;
    void OnClick();
};

/// The top bar of a full-screen view, which slides in when the view is shown.
class ViewTopUI : public Component {
public:
    static void Describe(Type<ViewTopUI>& type);
    void SetTitle(std::string_view strTitle);

private:
    void OnShow();

    Ref<UISlideUtil> m_pUISlideUtil;
};

/// Lets the back key close its view after all. The view must have joined the back key's stack by itself.
class DestroyWhenBackKey : public Component {
    void OnStart() override;
};

/// Marks something that is no button but should get the button's mouse cursor.
class FakeBtn : public Component {};

/// BaseCanvas::SetPreView for a node that is no BaseCanvas.
class PreView : public Component {
public:
    Ref<PreView> SetPreView(const Ref<Node>& pPreView, bool bIsBack);
    const Ref<Node>& preView() const { return m_pPreView; }
    bool isBack() const { return m_bIsBack; }
    void SetIsBack(bool value) { m_bIsBack = value; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowCovered(bool shown);

    Ref<Node> m_pPreView;
    bool m_bIsBack = false;
};

} // namespace zen
