#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Label;
class SimpleVList;
class Toggle;

/// Chat translation on or off, and the language it translates into.
class TranslateSettingView : public BaseCanvas {
public:
    static void Describe(Type<TranslateSettingView>& type);

    static Ref<TranslateSettingView> Create();

    void OnSettingChange(bool bOn);
    void Refresh();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<Label> m_pTargetText;
    Ref<Toggle> m_pToggle;
    Ref<SimpleVList> m_pSimpleVList;
    bool m_Filling = false;
};

/// A language that chat can be translated into; the one chosen now cannot be chosen again.
class TranslateSettingRender : public ARender {
public:
    static void Describe(Type<TranslateSettingRender>& type);

    void OnButtonClick();

protected:
    void OnCreate() override;
    void OnSetData() override;

private:
    Ref<Label> m_pText;
    Ref<Button> m_pTButton;
};

} // namespace zen
