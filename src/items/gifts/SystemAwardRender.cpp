#include "items/gifts/SystemAwardRender.h"

#include "core/LMForConf.h"
#include "engine/ui/Label.h"
#include "items/gifts/SystemAwardView.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void SystemAwardRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<GiftInfo> gift = m_pData.As<GiftInfo>();
    if (!gift) return;
    const std::string title = LMForConf::GetText(gift->title);
    SetText("Panel_1/Text", title);
    SetText("Panel_2/Text", title);
    SetText("Panel_1/DateText", "");
    SetText("Panel_2/DateText", "");
    if (m_nRenderOrder == 0) {
        OnClickRender({});
        const Ref<Node> parent = GetNode()->Parent();
        if (const auto list = parent ? parent->GetComponent<SimpleVList>() : nullptr)
            list->refreshSelectedRender(GetNode());
    }
}

void SystemAwardRender::SetText(std::string_view path, std::string_view text) {
    if (const Ref<Node> node = GetNode()->Find(path)) {
        if (const auto label = node->GetComponent<Label>()) label->SetText(text);
    }
}

void SystemAwardRender::OnClickRender(const Vec3&) {
    const Ptr<GiftInfo> gift = m_pData.As<GiftInfo>();
    const auto view = GetNode()->Root()->GetComponent<SystemAwardView>();
    if (gift && view) view->SetgiftInfo(gift);
}

void SystemAwardRender::OnSelect() {
    if (const Ref<Node> normal = GetNode()->Find("Panel_1")) normal->SetActive(false);
    if (const Ref<Node> chosen = GetNode()->Find("Panel_2")) chosen->SetActive(true);
}

void SystemAwardRender::OnDisSelect() {
    if (const Ref<Node> normal = GetNode()->Find("Panel_1")) normal->SetActive(true);
    if (const Ref<Node> chosen = GetNode()->Find("Panel_2")) chosen->SetActive(false);
}

} // namespace zen
