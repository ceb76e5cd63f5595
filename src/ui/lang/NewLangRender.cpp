/*
 * Draws one language row and handles a tap on it. Drawing and tapping both get the language index
 * from Id, and a confirmed tap writes the preference that the drawing compares against.
 */
#include "ui/lang/NewLangRender.h"

#include "core/CP.h"
#include "core/LM.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "login/LoginService.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

namespace zen {

void NewLangRender::Describe(Type<NewLangRender>& type) {
    type.Field("m_Text", &NewLangRender::m_Text)
        .Field("m_Button", &NewLangRender::m_Button)
        .Handler("OnBtnClick", &NewLangRender::OnBtnClick);
}

void NewLangRender::OnCreate() { m_Text->SetText(""); }

// The row's data may be a LangRenderVO or a bare int. Other data gives -1, which both callers
// treat as no language.
int NewLangRender::Id() const {
    if (const auto row = m_pData.As<LangRenderVO>()) return row->id;
    return m_pData.Is<int>() ? m_pData.As<int>() : -1;
}

void NewLangRender::RefreshView() {
    const int id = Id();
    if (id < 0) return;
    m_Text->SetText(LM::GetText("com@langName" + std::to_string(id)));
    const auto login = LoginService::Existing();
    // With 3 stored, row 3 is disabled, but only while the player is logged in.
    const bool chosen =
        login && login->IsLogined() && Preferences::HasKey(kPreference) && Preferences::GetInt(kPreference) == id;
    m_Button->SetInteractable(!chosen);
}

void NewLangRender::OnBtnClick() {
    CP::Record("ChooseLangView/Panel/mask/list-RenderIndex:" + std::to_string(renderOrder()) + "/LangRender/Button");
    ARender::OnSelect();
    const int id = Id();
    if (id < 0 || id == LM::CURRENT_LANG()) return;
    Alert::Show(
        LM::GetText("com@confirmSwitchLang"),
        [id](const Value&) {
            // The id was captured by value, as the row may hold other data by now. It is stored
            // before the command that quits.
            Preferences::SetInt(kPreference, id);
            New<QuitGameCommand>()->Excute();
        },
        nullptr);
}

} // namespace zen
