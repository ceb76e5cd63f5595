#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

class Animator;
class Label;
struct StoryDialogVO;

/// A guide who slides in from the left to speak one dialogue line: her figure comes on, its effect lights, and a
/// moment later the speech panel flies from a point of the scene to its place beside her. The figure's own clip
/// says when the words appear and when it holds still (through a `DialogPanelCue` on the figure).
class InstanceDialogSpecialPanel : public Component {
public:
    static void Describe(Type<InstanceDialogSpecialPanel>& type);
    static constexpr char kTemplate[] = "ui/missioninstance/InstanceDialogSpecialPanel";
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideFrom = -300;
    static constexpr float kSlideTo = 200;
    /// From the figure's arrival until the speech panel sets off.
    static constexpr float kSpeechDelay = 1.05f;
    static constexpr Vec2 kSpeechPlace{107, -15};

    void Show(const Ptr<StoryDialogVO>& line);
    /// From the figure's clip: the words appear.
    void ShowContent();
    /// From the figure's clip: it holds still, the first time only. (The application's pause keeps its own hook.)
    using Component::OnPause;
    void OnPause();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnArrived();
    void SendSpeech();

    Ref<Label> tittleLb;
    Ref<Label> contentLb;
    Ref<Node> contentPanel;
    Ref<Node> headPanel;
    Ref<Node> showEffctObj;
    Ref<Animator> avatarAni;
    bool isFirst = true;
    /// The speech panel, and the point of the scene it flies from.
    Ref<Node> moveObj;
    Ref<Node> targetPos;
    float moveTime = 0.3f;
    Tween m_Slide;
    Tween m_Flight;
};

/// On the guide's figure: passes the cues of its clip to the panel above it.
class DialogPanelCue : public Component {
public:
    static void Describe(Type<DialogPanelCue>& type);

    void ShowContent();
    using Component::OnPause;
    void OnPause();
};

} // namespace zen
