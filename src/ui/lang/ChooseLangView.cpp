/*
 * Lists the languages and passes on the one picked. A row's click goes to the view's
 * `onClose(int)`, which takes one of two ways. When `needQuitGame` is set and the language differs
 * from the current one, it asks first, and a yes stores the choice and quits the game. Otherwise
 * the id goes to the `onChoosed` callback and the view closes. The rows tick themselves from the
 * stored preference or from the list's selection.
 */
#include "ui/lang/ChooseLangView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "login/LoginService.h"
#include "ui/lang/LangRenderVO.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/QuitGameCommand.h"

namespace zen {
namespace {

// Returns -1 for a row without language data, which `RefreshView` takes as nothing to show.
int RowId(const Value& data) {
    if (const auto row = data.As<LangRenderVO>()) return row->id;
    return -1;
}

} // namespace

void ChooseLangView::Describe(Type<ChooseLangView>& type) {
    // The cast picks the `onClose` without arguments, as the name alone is ambiguous.
    type.Field("m_List", &ChooseLangView::m_List)
        .Field("m_Hint", &ChooseLangView::m_Hint)
        .Handler("onClose", static_cast<void (ChooseLangView::*)()>(&ChooseLangView::onClose));
}

Ref<ChooseLangView> ChooseLangView::create() { return Instantiate<ChooseLangView>("ui/more/ChooseLangView"); }

void ChooseLangView::OnStart() {
    BaseCanvas::OnStart();
    List<Ptr<LangRenderVO>> rows;
    // A row's id is its index in `LM::LANG_ARR`, and the same number is later compared with the
    // current language and stored.
    for (int id = 0; id < static_cast<int>(LM::LANG_ARR.size()); ++id) rows.Add(New<LangRenderVO>(id, !needQuitGame));
    m_List->SetDataProvider(rows);
    // Only the player's own language needs a new start.
    m_Hint->SetActive(needQuitGame);
}

void ChooseLangView::onClose(int nID) {
    // Kept before the question is asked, because `confirmChangeLang` and `Close` both read it from
    // here.
    changedLangID = nID;
    if (needQuitGame && nID != LM::CURRENT_LANG()) {
        Alert::Show(LM::GetText("com@confirmSwitchLang"), {this, [this](const Value&) { confirmChangeLang(); }},
                    nullptr, {}, "", "", -1);
        // The view stays open behind the question, so a refusal leaves the list in place.
        return;
    }
    Close();
}

void ChooseLangView::onClose() {
    // Closing is never a choice: after a cancelled question it closes, and asks nothing again.
    onChoosed = nullptr;
    DestroyCanvas();
}

void ChooseLangView::Close() {
    // Taken out of the field before the call, so that a callback which closes the view again
    // cannot run it twice.
    const Delegate<void(int)> callback = std::exchange(onChoosed, nullptr);
    if (callback) callback(changedLangID);
    DestroyCanvas();
}

void ChooseLangView::confirmChangeLang() {
    // The choice must be stored before the quit is requested.
    Preferences::SetInt(kPreference, changedLangID);
    QuitGameCommand().Excute();
    Destroy();
}

void ChooseLangView::changeUnionLang() {
    Alert::Show(nullptr, LM::GetText("com@changeSuccess"));
    // The view that opened this one comes back.
    SetIsBack(true);
    Destroy();
}

void ChooseLangView::OnDestroy() {
    // Asks only for a service that already exists; if there is none, there is no listener to
    // remove.
    if (const Ptr<LoginService> login = LoginService::Existing()) {
        login->RemoveEventListener(LoginService::ON_UNION_DATA_CHAGNE, {this, &ChooseLangView::changeUnionLang});
    }
    BaseCanvas::OnDestroy();
}

void LangRender::Describe(Type<LangRender>& type) {
    type.Field("m_Text", &LangRender::m_Text)
        .Field("m_Tick", &LangRender::m_Tick)
        .Handler("OnBtnClick", &LangRender::OnBtnClick);
}

void LangRender::OnCreate() {
    m_Text->SetText("");
    // The tutorial's recorder names the button by its path below the row.
    m_Button = TExtensionMethods::GetTButton(this, "Button");
}

int LangRender::Id() const { return RowId(m_pData); }

void LangRender::RefreshView() {
    const int id = Id();
    if (id < 0) return;
    m_Text->SetText(LM::GetText("com@langName" + std::to_string(id)));
    const Ptr<LoginService> login = LoginService::Existing();
    // Before login, or with no stored choice, no row is ticked. The `HasKey` test keeps a missing
    // preference from being mistaken for an id.
    const bool isChosen = login && login->IsLogined() && Preferences::HasKey(ChooseLangView::kPreference) &&
                          Preferences::GetInt(ChooseLangView::kPreference) == id;
    // The language already stored cannot be picked again.
    m_Button->SetInteractable(!isChosen);
    m_Tick->SetOn(isChosen);
}

void LangRender::OnBtnClick() {
    CP::Record(fmt::format("ChooseLangView/Panel/mask/list-RenderIndex:{}/LangRender/Button", renderOrder()), "", "");
    // Selection comes before the view is told, because `onClose` may destroy the view and this row
    // with it.
    OnSelect();
    // Under any other parent the click is only recorded and the row selected.
    if (const Ref<ChooseLangView> view = GetNode()->GetComponentInParent<ChooseLangView>()) view->onClose(Id());
}

void LangRender::OnSelect() {
    // The tick follows the list's selection here, whatever the stored preference says.
    ARender::OnSelect();
    m_Tick->SetOn(true);
}

void LangRender::OnDisSelect() {
    ARender::OnDisSelect();
    m_Tick->SetOn(false);
}

// Shows either a picture or a text, by the type of the data: the number 5 loads
// "icon/alliance/slogan/5", while a language row shows its name. Each branch sets both nodes, so a
// row refreshed with the other kind does not show the two together. Data of neither kind leaves
// the row as it was.
void IconLanguageRender::RefreshView() {
    const Ref<Node> image = GetNode()->Find("Image");
    const Ref<Node> text = GetNode()->Find("Text");
    if (m_pData.Is<int>()) {
        image->GetComponent<Image>()->SetPicture(
            TResources::LoadSprite("icon/alliance/slogan/" + std::to_string(m_pData.As<int>()), "png"));
        image->SetActive(true);
        text->SetActive(false);
    } else if (const auto row = m_pData.As<LangRenderVO>()) {
        text->GetComponent<Label>()->SetText(LM::GetText("com@flangName" + std::to_string(row->id)));
        image->SetActive(false);
        text->SetActive(true);
    }
}

} // namespace zen
