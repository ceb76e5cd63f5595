#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"
#include "startup/movie/MediaPlayer.h"

namespace zen {

class MediaPlayTextCtrl;

/// The opening movie of the first run: plays its film with subtitles, reports it, and announces `OnFinished` once,
/// whether the film ended, failed or was skipped. Then it removes itself.
class OpeningMovieControl : public Component {
public:
    static void Describe(Type<OpeningMovieControl>& type);

    /// Real seconds since the process began, when playing started.
    static inline float m_StartTime = 0;

    Multicast<void()> OnFinished;

    /// The skip button's.
    void OnSkip();

    void OnStart() override;

private:
    void OnVideoEnd();
    void OnVideoError(MediaError error, MediaErrorExtra extra);
    void Finish();

    Ref<MediaPlayer> m_MediaPlayer;
    Ref<MediaPlayTextCtrl> m_SubtitleCtrl;
    bool m_Finished = false;
};

} // namespace zen
