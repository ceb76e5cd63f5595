#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Animator;
class Image;
class Label;
class Picture;
class SoundClip;

/// A toast: a short note that slides in over the scene and leaves by itself. Toasts wait in one queue and show one
/// at a time, in the order they were raised; each belongs to the scene that was active when it was raised.
class GameHint : public Component {
public:
    static void Describe(Type<GameHint>& type);

    /// An empty title shows no title line, an empty icon no icon. Without a clip the template's sound plays.
    static void Show(std::string strTitle, std::string strDesc, const Ptr<Picture>& pIcon = {}, bool bPlaySound = true,
                     const Ptr<SoundClip>& pClip = {});
    static void Show(std::string strDesc, const Ptr<Picture>& pIcon = {}, bool bPlaySound = true,
                     const Ptr<SoundClip>& pClip = {});

    bool IsShow() const { return m_bIsShow; }
    /// The toasts that wait or show, the one on screen first.
    static int QueueLength() { return g_pGameHintList.Count(); }
    /// For a fresh engine.
    static void ResetQueue();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void StartShowing();
    void PlayHintSound();
    void PlaceClearOfDialogs();

    static void ClearQueue(const std::string& scene);

    std::string m_strTitleText;
    std::string m_strDescText;
    Ptr<Picture> m_pIconSprite;
    bool m_bPlaySound = true;
    Ptr<SoundClip> m_pAudioClip;
    bool m_bIsShow = false;

    Ref<Animator> m_PanelAnimator;
    /// Where the template puts the panel once it has slid in.
    std::pair<Vec2, Vec2> m_RestingAnchors;
    float m_RestingY = 0;
    Ref<Image> m_IconImage;
    Ref<Node> m_TitlePanel;
    Ref<Label> m_TitleText;
    Ref<Label> m_Text;

    static inline List<Ref<Node>> g_pGameHintList;
    static inline bool g_ListensToLoads = false;
};

} // namespace zen
