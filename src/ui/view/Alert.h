#pragma once

#include "ui/view/AlertForm.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Picture;

enum class AlertType { Notice, Warning };

/// The message box. Any action may be empty, and may leave out its parameter. The back key closes it, without calling
/// anything, unless that would skip its only action or its cancel action.
class Alert : public BaseCanvas {
public:
    static void Describe(Type<Alert>& type);

    /// With two buttons. Empty labels read "OK" and "Cancel"; a layer of -1 keeps the template's drawing order.
    static Ref<Alert> Show(std::string desc, const Callback<Value>& okAction, const Callback<Value>& cancelAction,
                           const Value& param = {}, std::string okLabel = {}, std::string cancelLabel = {},
                           int layer = -1);
    /// With one button: `Alert::Show(nullptr, text)`.
    static Ref<Alert> Show(const Callback<Value>& okAction, std::string desc, const Value& param = {},
                           std::string okLabel = {}, int layer = -1);

    /// Also while one is fading out.
    static bool HasInstance() { return g_InstanceCount > 0; }

    // These take effect if they are called in the frame of Show.

    /// A text key, in place of the type's title.
    Ref<Alert> SetTitle(std::string strTitle);
    Ref<Alert> SetAlertType(AlertType pAlertType);
    /// Spares it when all pop-ups are closed.
    Ref<Alert> SetCantDestroy();
    bool CantDestroy() const { return m_CantDestroy; }
    /// Goes into the report of the click.
    const std::string& ExtraString() const { return m_ExtraString; }
    void SetExtraString(std::string value) { m_ExtraString = std::move(value); }

    void OnYesBtnClick();
    void OnCancelBtnClick();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static Ref<Alert> Open(AlertForm form, int layer);
    void ShowTitle();

    static inline int g_InstanceCount = 0;

    List<Ptr<Picture>> m_BGSprites;
    List<std::string> m_Titles;
    bool m_ForceDestroyWhenBackKey = false;

    AlertForm m_Form;
    AlertType m_AlertType = AlertType::Notice;
    std::string m_Title;
    std::string m_ExtraString;
    int m_Layer = -1;
    bool m_CantDestroy = false;
};

} // namespace zen
