/*
 * Runs a clock while the movie plays and consumes the subtitle list from its front, so the lines
 * must come in order of time. OnStart fetches the list, and each update shows the line that is due
 * or clears the one that is over.
 */
#include "startup/movie/MediaPlayTextCtrl.h"

#include "ui/text/TText.h"

namespace zen {

void MediaPlayTextCtrl::SetPlayState(bool playing) {
    m_IsPlay = playing;
    m_PlayTime = 0;
}

void MediaPlayTextCtrl::OnCreate() { m_Subtitle = GetComponent<TText>(); }

void MediaPlayTextCtrl::OnStart() { m_SubtitleLsit = MediaPlayerTextProxy::GetDataVOList(); }

void MediaPlayTextCtrl::OnUpdate() {
    if (!m_IsPlay) return;
    m_PlayTime += Time::Delta();
    Advance();
}

void MediaPlayTextCtrl::Advance() {
    // A line whose whole time went by between two frames is dropped, so that it holds up none after it.
    while (!m_SubtitleLsit.Empty() && m_SubtitleLsit.First()->EndTime <= m_PlayTime) m_SubtitleLsit.RemoveAt(0);
    if (!m_SubtitleLsit.Empty()) {
        const Ptr<MediaPlayerTextVO> next = m_SubtitleLsit.First();
        if (m_PlayTime > next->StartTime && m_PlayTime < next->EndTime) {
            if (m_Subtitle) m_Subtitle->SetText(next->Text);
            // Kept after it leaves the list, because its EndTime tells when to clear the text.
            m_CurrSubtitle = next;
            m_SubtitleLsit.RemoveAt(0);
        }
    }
    // Tested after the change of line, so a line that follows directly replaces the old one
    // without a blank between.
    if (m_CurrSubtitle && m_PlayTime > m_CurrSubtitle->EndTime) {
        if (m_Subtitle) m_Subtitle->SetText("");
        m_CurrSubtitle = nullptr;
    }
}

void MediaPlayTextCtrl::OnDestroy() { MediaPlayerTextProxy::Clear(); }

} // namespace zen
