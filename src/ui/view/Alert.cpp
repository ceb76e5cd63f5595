/*
 * Builds a message box in two steps. Show instantiates the template and stores its arguments, and
 * the setters may still add to them; OnStart then reads them to fill in title, drawing order,
 * message and buttons. A click passes the answer to the form and removes the box, while the back
 * key goes through BaseCanvas and calls no action.
 */
#include "ui/view/Alert.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen {

void Alert::Describe(Type<Alert>& type) {
    type.Field("m_BGSprites", &Alert::m_BGSprites)
        .Field("m_Titles", &Alert::m_Titles)
        .Field("m_ForceDestroyWhenBackKey", &Alert::m_ForceDestroyWhenBackKey)
        .Handler("OnYesBtnClick", &Alert::OnYesBtnClick)
        .Handler("OnCancelBtnClick", &Alert::OnCancelBtnClick);
}

Ref<Alert> Alert::Show(std::string desc, const Callback<Value>& okAction, const Callback<Value>& cancelAction,
                       const Value& param, std::string okLabel, std::string cancelLabel, int layer) {
    return Open({std::move(desc), okAction, cancelAction, param, std::move(okLabel), std::move(cancelLabel)}, layer);
}

Ref<Alert> Alert::Show(const Callback<Value>& okAction, std::string desc, const Value& param, std::string okLabel,
                       int layer) {
    // The false turns off the cancel button, so NeedsAnswer looks at okAction.
    return Open({std::move(desc), okAction, nullptr, param, std::move(okLabel), "", false}, layer);
}

Ref<Alert> Alert::Open(AlertForm form, int layer) {
    const auto alert = Instantiate<Alert>("ui/Alert");
    alert->m_Form = std::move(form);
    alert->m_Layer = layer;
    return alert;
}

Ref<Alert> Alert::SetTitle(std::string strTitle) {
    m_Title = std::move(strTitle);
    return this;
}

Ref<Alert> Alert::SetAlertType(AlertType pAlertType) {
    m_AlertType = pAlertType;
    return this;
}

Ref<Alert> Alert::SetCantDestroy() {
    m_CantDestroy = true;
    return this;
}

void Alert::OnCreate() {
    BaseCanvas::OnCreate();
    ++g_InstanceCount;
}

void Alert::OnStart() {
    BaseCanvas::OnStart();
    ShowTitle();
    // Comes after the base's OnStart, so a layer given to Show replaces an order from SetOrder.
    if (m_Layer != -1) m_Canvas->SetSortingOrder(m_Layer);
    m_Form.Present(*GetNode(), "Text");
    // This also silences the closing sound; the base has dealt with the opening one by now.
    if (m_Form.NeedsAnswer() && !m_ForceDestroyWhenBackKey) SetDestroyWhenBackKey(false);
}

void Alert::ShowTitle() {
    const Ref<Node> window = GetNode()->Find("Panel/Panel");
    const auto title = window->Find("Text_Title")->GetComponent<Label>();
    const int type = static_cast<int>(m_AlertType);
    // A title of its own skips the type's background too.
    if (!m_Title.empty()) return title->SetKey(m_Title);
    if (!m_Titles.HasIndex(type)) return;
    window->GetComponent<Image>()->SetPicture(m_BGSprites[type]);
    title->SetKey(m_Titles[type]);
}

void Alert::OnYesBtnClick() {
    // The answer comes before Destroy, because OnDestroy empties the form.
    m_Form.Answer(true, "Alert", m_ExtraString);
    Destroy();
}

void Alert::OnCancelBtnClick() {
    m_Form.Answer(false, "Alert", m_ExtraString);
    Destroy();
}

void Alert::OnDestroy() {
    m_Form = {};
    g_InstanceCount = std::max(g_InstanceCount - 1, 0);
    BaseCanvas::OnDestroy();
}

} // namespace zen
