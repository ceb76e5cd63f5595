/*
 * Shows one gift as a row and hands it to the SystemAwardView at the root when clicked. The first
 * row does this by itself on receiving its data, so the details fill without a click.
 */
#include "items/gifts/SystemAwardRender.h"

#include "core/LMForConf.h"
#include "engine/ui/Label.h"
#include "items/gifts/SystemAwardView.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void SystemAwardRender::Describe(Type<SystemAwardRender>& type) {
    type.Field("m_Normal", &SystemAwardRender::m_Normal)
        .Field("m_Chosen", &SystemAwardRender::m_Chosen)
        .Field("m_Titles", &SystemAwardRender::m_Titles)
        .Field("m_Dates", &SystemAwardRender::m_Dates);
}

void SystemAwardRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<GiftInfo> gift = m_pData.As<GiftInfo>();
    if (!gift) return;
    const std::string title = LMForConf::GetText(gift->title);
    for (const Ref<Label>& label : m_Titles) label->SetText(title);
    for (const Ref<Label>& label : m_Dates) label->SetText("");
    // Two steps are needed: the click gives the gift to the view, and the list then marks this row
    // as selected. Without a list around it, the details still appear.
    if (m_nRenderOrder == 0) {
        OnClickRender({});
        const Ref<Node> parent = GetNode()->Parent();
        if (const auto list = parent ? parent->GetComponent<SimpleVList>() : nullptr)
            list->refreshSelectedRender(GetNode());
    }
}

void SystemAwardRender::OnClickRender(const Vec3&) {
    const Ptr<GiftInfo> gift = m_pData.As<GiftInfo>();
    // The view is looked up from the root at each click; under any other root the click does
    // nothing.
    const auto view = GetNode()->Root()->GetComponent<SystemAwardView>();
    if (gift && view) view->SetgiftInfo(gift);
}

void SystemAwardRender::OnSelect() {
    m_Normal->SetActive(false);
    m_Chosen->SetActive(true);
}

void SystemAwardRender::OnDisSelect() {
    m_Normal->SetActive(true);
    m_Chosen->SetActive(false);
}

} // namespace zen
