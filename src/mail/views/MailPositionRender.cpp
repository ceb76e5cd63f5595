/*
 * Draws place rows from the MapMarkVO in their row data and acts on taps. A received place runs
 * the move command and then destroys the window at the root of its node tree. A place on a mail
 * being written is removed through the list that holds it.
 */
#include "mail/views/MailPositionRender.h"

#include "engine/ui/Label.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "mail/model/MapMarkVO.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void MailPositionRender::Describe(Type<MailPositionRender>& type) {
    type.Field("m_NameText", &MailPositionRender::m_NameText);
}

void MailPositionRender::RefreshView() {
    if (const auto mark = m_pData.As<MapMarkVO>(); mark) m_NameText->SetText(mark->title);
}

void MailPositionRender::OnClickRender(const Vec3& /*position*/) {
    const auto mark = m_pData.As<MapMarkVO>();
    if (!mark) return;
    New<HandleMoveToPosCommand>()->Excute(mark->pos);
    const Ref<BaseCanvas> window = GetNode()->Root()->GetComponent<BaseCanvas>();
    if (window) window->Destroy();
}

void SendMailPositionRender::Describe(Type<SendMailPositionRender>& type) {
    type.Field("m_NameText", &SendMailPositionRender::m_NameText).Handler("delBtn", &SendMailPositionRender::delBtn);
}

void SendMailPositionRender::RefreshView() {
    if (const auto mark = m_pData.As<MapMarkVO>(); mark) m_NameText->SetText(mark->title);
}

void SendMailPositionRender::delBtn() {
    // The SimpleVList is looked for on the direct parent only. With a list, the data is removed
    // and the row's node is left to the list; without one, the row destroys its own node.
    const Ref<Node> parent = GetNode()->Parent();
    const Ref<SimpleVList> list = parent ? parent->GetComponent<SimpleVList>() : Ref<SimpleVList>();
    if (list) {
        list->removeData(m_pData);
    } else {
        GetNode()->Destroy();
    }
}

} // namespace zen
