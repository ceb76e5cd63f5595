/*
 * Shows a film by instantiating its template and measures its run with a delayed call. Play begins
 * with Stop, so at most one film and one pending end or error exist at a time.
 */
#include "startup/movie/MediaPlayer.h"

#include "engine/scene/Template.h"

namespace zen {

void MediaPlayer::Describe(Type<MediaPlayer>& type) {
    type.Field("m_Film", &MediaPlayer::m_Film)
        .Field("m_Length", &MediaPlayer::m_Length)
        .Field("m_AutoPlay", &MediaPlayer::m_AutoPlay);
}

std::string_view MediaPlayer::NameOf(MediaError error) {
    return error == MediaError::ServerDied ? "MEDIA_ERROR_SERVER_DIED" : "MEDIA_ERROR_UNKNOWN";
}

std::string_view MediaPlayer::NameOf(MediaErrorExtra extra) {
    switch (extra) {
    case MediaErrorExtra::IO: return "MEDIA_ERROR_IO";
    case MediaErrorExtra::Malformed: return "MEDIA_ERROR_MALFORMED";
    case MediaErrorExtra::Unsupported: return "MEDIA_ERROR_UNSUPPORTED";
    case MediaErrorExtra::TimedOut: return "MEDIA_ERROR_TIMED_OUT";
    case MediaErrorExtra::None: break;
    }
    return "MEDIA_ERROR_NONE";
}

void MediaPlayer::OnStart() {
    // Play may have been called before the start; a second call would begin the film again.
    if (m_AutoPlay && !m_Showing) Play();
}

void MediaPlayer::Play() {
    Stop();
    if (!m_Film || m_Length <= 0) {
        // Delayed, so that a handler subscribed right after Play still hears the error.
        CallLater(0, &MediaPlayer::Fail);
        return;
    }
    m_Showing = m_Film->Instantiate(GetNode());
    CallLater(m_Length, &MediaPlayer::End);
}

void MediaPlayer::Stop() {
    CancelCalls();
    // The member is emptied before Destroy, so IsPlaying is already false while the node goes.
    if (m_Showing) std::exchange(m_Showing, nullptr)->Destroy();
}

// Only reports the end; taking the film away is left to Stop.
void MediaPlayer::End() { OnEnd(); }

void MediaPlayer::Fail() { OnError(MediaError::Unknown, MediaErrorExtra::IO); }

} // namespace zen
