#pragma once

#include "engine/scene/Component.h"
#include "startup/movie/MediaPlayerTextProxy.h"

namespace zen {

class TText;

/// Shows the opening movie's subtitles, one at a time, by a clock that starts with playing.
class MediaPlayTextCtrl : public Component {
public:
    /// Starts or stops the clock; either way it goes back to 0.
    void SetPlayState(bool playing);
    float PlayTime() const { return m_PlayTime; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Advance();

    Ref<TText> m_Subtitle;
    List<Ptr<MediaPlayerTextVO>> m_SubtitleLsit;
    Ptr<MediaPlayerTextVO> m_CurrSubtitle;
    bool m_IsPlay = false;
    float m_PlayTime = 0;
};

} // namespace zen
