/*
 * Sets a text's content at once and its style later. Show finds or adds the component on the
 * text's node, the style number is looked up as a table row, and OnSetData applies that row after
 * the delay.
 */
#include "store/views/ProductText.h"

#include "base/Log.h"
#include "store/tables/ProductConfProxy.h"
#include "ui/text/TText.h"

namespace zen {

Ref<ProductText> ProductText::GetProductText(const Ref<TText>& text) {
    return text ? text->GetNode()->GetOrAddComponent<ProductText>() : Ref<ProductText>();
}

void ProductText::Show(const Ref<TText>& text, std::string_view content, int style) {
    if (!text) return;
    text->SetText(content);
    GetProductText(text)->SetData(style);
}

void ProductText::OnCreate() {
    m_Text = GetComponent<TText>();
    if (m_Text) return;
    Log::Error("{} does not has text component!", GetNode()->Name());
    Remove();
}

void ProductText::SetData(int nStyle) {
    // A style given while the component is inactive is dropped, not kept for later, so callers
    // must show the text first.
    if (!IsActiveAndEnabled()) return;
    SetData(ProductTextConfProxy::GetInstance()->GetDataVOByID(nStyle));
}

void ProductText::SetData(const Ptr<ProductTextVO>& style) {
    if (!IsActiveAndEnabled()) return;
    m_ProductTextVO = style;
    Reschedule(kStyleDelay, &ProductText::OnSetData);
}

void ProductText::OnSetData() {
    constexpr float kOutline = 1;
    if (!m_Text || !m_ProductTextVO) return;
    m_Text->SetColor(m_ProductTextVO->TextColor());
    m_Text->SetOutline(m_ProductTextVO->HasOutline() ? kOutline : 0, m_ProductTextVO->OutlineColor());
}

} // namespace zen
