#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"

namespace zen {

class Template;

/// What can go wrong with a film, as the player reports it.
enum class MediaError { Unknown = 1, ServerDied = 100 };
/// The detail of an error.
enum class MediaErrorExtra { None = 0, IO = -1004, Malformed = -1007, Unsupported = -1010, TimedOut = -110 };

/// Plays a film: a template that the engine draws, which runs for a set time. The same play, stop, end and error that
/// a video player offers, so that the code that shows a film does not care what it is made of.
class MediaPlayer : public Component {
public:
    static void Describe(Type<MediaPlayer>& type);

    static std::string_view NameOf(MediaError error);
    static std::string_view NameOf(MediaErrorExtra extra);

    /// Shows the film under this node; its end or an error follow on a later frame.
    void Play();
    /// Takes the film away; neither end nor error follows.
    void Stop();
    bool IsPlaying() const { return bool(m_Showing); }

    bool AutoPlay() const { return m_AutoPlay; }
    void SetAutoPlay(bool value) { m_AutoPlay = value; }
    /// In seconds.
    float Length() const { return m_Length; }

    Multicast<void()> OnEnd;
    Multicast<void(MediaError, MediaErrorExtra)> OnError;

    void OnStart() override;

private:
    void End();
    void Fail();

    Ptr<Template> m_Film;
    float m_Length = 0;
    bool m_AutoPlay = false;
    Ref<Node> m_Showing;
};

} // namespace zen
