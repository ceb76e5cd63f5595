#pragma once

#include "engine/anim/Tween.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Anima2DControler;
class AnimatorCall;
class Image;
class Label;
class Picture;
struct StoryDialogVO;

/// Plays a chain of spoken lines, each typed under its speaker's portrait or in an effect panel, one tap at a time.
/// The main menu and the hints stay hidden while it is open. When it goes, the events of the line it showed last run.
class InstanceStoryDialogView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/missioninstance/InstanceStoryDialogView";
    /// The instance whose stage the introduction's last line opens.
    static constexpr int kIntroInstance = 30000;

    static void Describe(Type<InstanceStoryDialogView>& type);
    /// Closes every pop-up first.
    static Ref<InstanceStoryDialogView> Creat();

    /// Shows that line; 0 shows nothing new.
    void InitView(int id);
    /// Shows the line in the panel that its talk type names: 2 the portrait panel, 1 the effect panel.
    void InitView(const Ptr<StoryDialogVO>& line);

    void OnBGClick();
    void OnBtnClick();
    /// Called by the effect panel's animation when its text is due.
    void ShowSpecialContent();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show(const Ptr<StoryDialogVO>& line, bool standard);
    void ShowStandard();
    void TypeContent(const Ref<Label>& label);
    void OnTyped();
    /// The next line, or the end of the dialogue.
    void Advance();

    List<Ptr<Picture>> bgSprite;
    /// Where a right-hand speaker stands; mirrored from the template's place for the left one.
    Vec2 m_RightPivot{-200, 0};

    Ptr<StoryDialogVO> dataVO;
    bool isCanNext = false;
    Tween textTween;
    Ref<Anima2DControler> controler;

    Ref<Node> standardPanel;
    Ref<Label> standardTittleLb;
    Ref<Label> standardDesLb;
    Ref<Node> standardHeadRoot;
    Ref<Image> standardBG;
    Ref<Node> specialPanel;
    Ref<AnimatorCall> m_SpecialOpening;
    Ref<Label> specialTittle;
    Ref<Label> specialContent;
    Ref<Node> buttonObj;
};

} // namespace zen
