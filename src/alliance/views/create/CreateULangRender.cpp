/*
 * Draws one language row of the alliance creation form and passes clicks to the form, which holds
 * the chosen id; a row finds its state by comparing its own id with the form's.
 */
#include "alliance/views/create/CreateULangRender.h"

#include "alliance/views/create/CreateUnionView.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {

void SetText(const Ref<Component>& owner, std::string_view path, const std::string& text) {
    if (const Ref<Node> node = owner->GetNode()->Find(path)) node->GetComponent<Label>()->SetText(text);
}

} // namespace

void CreateULangRender::RefreshView() {
    const auto row = m_pData.As<LocalizationVO>();
    if (!row) return;
    const std::string name = row->ID == 0 ? LM::GetText("com@flangName10000") : row->Desc;
    SetText(this, "normal/Text", name);
    SetText(this, "press/Text", name);
    const Ref<CreateUnionView> form = GetNode()->GetComponentInParent<CreateUnionView>();
    // Without a form above it the row counts as not selected.
    form && form->langID() == row->ID ? OnSelect() : OnDisSelect();
}

void CreateULangRender::OnClickRender(const Vec3&) {
    const auto row = m_pData.As<LocalizationVO>();
    const Ref<CreateUnionView> form = GetNode()->GetComponentInParent<CreateUnionView>();
    // The row does not restyle itself here: SetlangID stores the id and invalidates the form's
    // rows, the old choice included.
    if (row && form) form->SetlangID(row->ID);
}

void CreateULangRender::OnSelect() {
    GetNode()->Find("normal")->SetActive(false);
    GetNode()->Find("press")->SetActive(true);
}

void CreateULangRender::OnDisSelect() {
    GetNode()->Find("normal")->SetActive(true);
    GetNode()->Find("press")->SetActive(false);
}

} // namespace zen
