/*
 * Builds the message box with an icon. Show makes a form, and Open instantiates the template,
 * stores the form and sets the icon; OnStart then writes the form into the node and may stop the
 * back key from closing it. The back key is handled by a BaseCanvas on the same node, and the code
 * allows for there being none.
 */
#include "ui/view/IconAlert.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void IconAlert::Describe(Type<IconAlert>& type) {
    type.Field("IconImage", &IconAlert::IconImage)
        .Field("forceDestroyWhenBackKey", &IconAlert::forceDestroyWhenBackKey)
        .Handler("onOk", &IconAlert::onOk)
        .Handler("onCancel", &IconAlert::onCancel)
        .Handler("close", &IconAlert::close);
}

Ref<IconAlert> IconAlert::Show(std::string desc, const Callback<Value>& okAction, const Callback<Value>& cancelAction,
                               const Value& param, std::string okLabel, std::string cancelLabel,
                               const Ptr<Picture>& IconSprite) {
    return Open({std::move(desc), okAction, cancelAction, param, std::move(okLabel), std::move(cancelLabel)},
                IconSprite);
}

Ref<IconAlert> IconAlert::Show(const Callback<Value>& okAction, std::string desc, const Value& param,
                               std::string okLabel, const Ptr<Picture>& IconSprite) {
    return Open({std::move(desc), okAction, nullptr, param, std::move(okLabel), "", false}, IconSprite);
}

Ref<IconAlert> IconAlert::Open(AlertForm form, const Ptr<Picture>& icon) {
    const auto alert = Instantiate<IconAlert>("ui/IconAlert");
    alert->m_Form = std::move(form);
    if (alert->IconImage && icon) alert->IconImage->SetPicture(icon);
    return alert;
}

Ref<IconAlert> IconAlert::SetCantDestroy() {
    m_CantDestroy = true;
    return this;
}

void IconAlert::OnStart() {
    GetNode()->Find("Panel/Panel/TitlePanel/Text")->GetComponent<Label>()->SetColor(Color::Black());
    m_Form.Present(*GetNode(), "Content/Text");
    const auto view = GetComponent<BaseCanvas>();
    // An action that closing would skip blocks the back key: okAct with one button, cancelAct with
    // two. Two buttons with just an ok action leave the key working.
    if (view && m_Form.NeedsAnswer() && !forceDestroyWhenBackKey) view->SetDestroyWhenBackKey(false);
    SoundManager::PlaySound(&SoundManager::m_ShowAlertSound);
}

void IconAlert::onOk() {
    // The answer comes before close(), because OnDestroy empties the form.
    m_Form.Answer(true, "IconAlert", "");
    close();
}

void IconAlert::onCancel() {
    m_Form.Answer(false, "IconAlert", "");
    close();
}

void IconAlert::OnDestroy() {
    // Lets go of the callbacks and of the parameter they would get.
    m_Form = {};
    g_nInstanceCount = std::max(g_nInstanceCount - 1, 0);
}

} // namespace zen
