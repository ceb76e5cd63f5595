/*
 * Plays the movie and brings each way out of it to one exit. OnStart hooks the player's end and
 * error events, starts film and subtitles and notes the time. The film's end, an error and a skip
 * then meet in Finish, which unhooks, stops playback, reports the time spent, tells the listeners
 * and destroys the node.
 */
#include "startup/movie/OpeningMovieControl.h"

#include "platform/analytics/AnalyticsManager.h"
#include "startup/movie/MediaPlayTextCtrl.h"

namespace zen {
namespace {

void Report(std::string_view event, const AnalyticsParams& params = {}) {
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent(event, params);
}

} // namespace

void OpeningMovieControl::Describe(Type<OpeningMovieControl>& type) {
    type.Field("m_MediaPlayer", &OpeningMovieControl::m_MediaPlayer)
        .Field("m_SubtitleCtrl", &OpeningMovieControl::m_SubtitleCtrl)
        .Handler("OnSkip", &OpeningMovieControl::OnSkip);
}

void OpeningMovieControl::OnStart() {
    m_MediaPlayer->OnEnd.Add({this, &OpeningMovieControl::OnVideoEnd});
    m_MediaPlayer->OnError.Add({this, &OpeningMovieControl::OnVideoError});
    m_MediaPlayer->SetAutoPlay(true);
    Log::Info("The opening movie is ready");
    m_MediaPlayer->Play();
    m_SubtitleCtrl->SetPlayState(true);
    m_StartTime = static_cast<float>(Time::Real());
    Report("intro_ready");
}

void OpeningMovieControl::OnVideoError(MediaError error, MediaErrorExtra extra) {
    Log::Info("The opening movie failed: {} {}", MediaPlayer::NameOf(error), MediaPlayer::NameOf(extra));
    Report("intro_error");
    Finish();
}

void OpeningMovieControl::OnSkip() {
    Report("intro_skip");
    Finish();
}

void OpeningMovieControl::OnVideoEnd() { Finish(); }

void OpeningMovieControl::Finish() {
    // The exchange returns the old value, so the first caller goes on and a later one, such as a
    // skip after the end, does nothing.
    if (std::exchange(m_Finished, true)) return;
    Log::Info("The opening movie is over");
    m_MediaPlayer->OnEnd.Remove({this, &OpeningMovieControl::OnVideoEnd});
    m_MediaPlayer->OnError.Remove({this, &OpeningMovieControl::OnVideoError});
    m_MediaPlayer->Stop();
    // The fraction is dropped: started at 12.5 and over at 20.2, it reports 7.
    Report("intro_end", {{"time", static_cast<int>(static_cast<float>(Time::Real()) - m_StartTime)}});
    m_SubtitleCtrl->SetPlayState(false);
    // Listeners run while the node still exists; the destruction has to come last.
    OnFinished();
    GetNode()->Destroy();
}

} // namespace zen
