/*
 * Shows the chat translation switch, the current target language and a list of languages to pick
 * from. Refresh reads these from LocalizationConfProxy, while the player's input goes to
 * TranslateService. The service's setting-change event runs Refresh again, which hands the list
 * its data anew so that rows can compare themselves with the new target.
 */
#include "social/chat/TranslateSettingView.h"

#include "core/LocalizationConfProxy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "social/model/TranslateService.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/more/TranslateSettingView";

using view_parts::Part;

} // namespace

void TranslateSettingView::Describe(Type<TranslateSettingView>& type) {
    type.Handler("OnSettingChange", &TranslateSettingView::OnSettingChange);
}

Ref<TranslateSettingView> TranslateSettingView::Create() { return Instantiate<TranslateSettingView>(kTemplate); }

void TranslateSettingView::OnCreate() {
    BaseCanvas::OnCreate();
    m_pTargetText = Part<Label>(GetNode(), "Panel/Panel/Panel_L/Panel/Text_Target");
    m_pToggle = Part<Toggle>(GetNode(), "Panel/Panel/Panel_L/Panel_Togger/Toggle");
    m_pSimpleVList = Part<SimpleVList>(GetNode(), "Panel/Panel/Panel_R/Scroll View/Viewport/Content");
    // With no service yet there is nothing to listen to; the view still fills from OnStart but
    // does not follow later changes.
    if (const auto translator = TranslateService::Existing())
        translator->Listen(TranslateService::ON_TRANSLATE_SETTING_CHANGE, {this, &TranslateSettingView::Refresh});
}

void TranslateSettingView::OnStart() {
    BaseCanvas::OnStart();
    Refresh();
}

void TranslateSettingView::Refresh() {
    const auto languages = LocalizationConfProxy::GetInstance();
    // Guards the fill: should SetOn call OnSettingChange, the state just read would go back to the
    // service as if the player had changed it.
    m_Filling = true;
    if (m_pTargetText) {
        const Ptr<LocalizationVO> current = languages->CurrentLocalizationVO();
        m_pTargetText->SetText(current ? current->Desc : std::string());
    }
    if (m_pToggle) m_pToggle->SetOn(languages->IsTranslateEnable());
    if (m_pSimpleVList) m_pSimpleVList->SetDataProvider(languages->GetLocalizationVOList());
    m_Filling = false;
}

void TranslateSettingView::OnSettingChange(bool bOn) {
    if (m_Filling) return;
    TranslateService::GetInstance()->ChangeTranslateStatus(bOn);
}

void TranslateSettingRender::Describe(Type<TranslateSettingRender>& type) {
    type.Handler("OnButtonClick", &TranslateSettingRender::OnButtonClick);
}

void TranslateSettingRender::OnCreate() {
    m_pText = Part<Label>(GetNode(), "Text");
    m_pTButton = Part<Button>(GetNode(), "Button");
}

void TranslateSettingRender::OnSetData() {
    ARender::OnSetData();
    // Data of another type leaves the row as it was.
    const Ptr<LocalizationVO> language = m_pData.As<LocalizationVO>();
    if (!language) return;
    if (m_pText) m_pText->SetText(language->Desc);
    // Codes are compared, not rows, so two languages sharing a translate code are both disabled
    // when it is the current one.
    if (m_pTButton)
        m_pTButton->SetInteractable(language->TranslateCode !=
                                    LocalizationConfProxy::GetInstance()->CurrentTranslateCode());
}

void TranslateSettingRender::OnButtonClick() {
    const Ptr<LocalizationVO> language = m_pData.As<LocalizationVO>();
    const auto translator = TranslateService::Existing();
    // A click before the service is initialised is dropped, not kept for later.
    if (!language || !translator || !translator->IsInit()) return;
    translator->ChangeTranslateTarget(language->TranslateCode);
}

} // namespace zen
