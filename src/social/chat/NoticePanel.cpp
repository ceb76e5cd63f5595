#include "social/chat/NoticePanel.h"

#include "social/model/ChatVO.h"
#include "social/tables/SystemMessageConfProxy.h"
#include "ui/text/TText.h"

namespace zen {

void NoticePanel::Describe(Type<NoticePanel>& type) {
    type.Field("m_Text", &NoticePanel::m_Text);
    type.Optional({"m_Text"});
}

void NoticePanel::OnCreate() {
    if (!m_Text) m_Text = GetComponentInChildren<TText>(Search::All);
}

void NoticePanel::Add(const Ptr<ChatVO>& line) {
    m_ChatVOList.Add(line);
    if (!GetNode()->ActiveSelf()) GetNode()->SetActive(true);
}

void NoticePanel::OnEnable() { StartTask(Play()); }

Task NoticePanel::Play() {
    while (!m_ChatVOList.Empty()) {
        const Ptr<ChatVO> line = m_ChatVOList.First();
        m_ChatVOList.RemoveAt(0);
        if (m_Text) {
            // The whole notice: the label ends it in an ellipsis only where the ticker has no more room.
            m_Text->SetText(SystemMessageConfProxy::GetText(*line));
            m_Text->DoText(ScrambleMode::All, 0);
        }
        // A notice that comes while this one shows counts as queued: a burst that arrives over a few frames ticks
        // by as quickly as one that arrived at once.
        co_await Wait::Seconds(kNextAfter);
        if (m_ChatVOList.Empty()) co_await Wait::Seconds(kLastFor - kNextAfter);
        co_await Wait::EndOfFrame();
    }
    GetNode()->SetActive(false);
}

} // namespace zen
