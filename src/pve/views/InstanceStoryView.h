#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

class Anima2DControler;
class Label;
class SimpleVList;
struct StoryOptionContentData;
struct StoryVO;

/// The story screen: an opening text typed under a portrait, then choices that each type their answer. It is a plain
/// component, outside the back key and the view stack, and stays until its close button; closing runs its events.
class InstanceStoryView : public Component {
public:
    static constexpr char kTemplate[] = "ui/missioninstance/InstanceStoryView";
    static constexpr char kBackground[] = "ui/missioninstance/InstanceStoryEffctBG";
    /// Where the portrait waits before it slides to its place.
    static constexpr float kHeadStartX = 600;
    /// Where the choices wait before they slide in.
    static constexpr float kOptionOutX = 950;

    static void Describe(Type<InstanceStoryView>& type);
    /// Closes every pop-up, then opens the screen over its background.
    static Ref<InstanceStoryView> Creat();
    static bool HasInstance() { return bool(_view); }

    /// 0 closes the screen at once.
    void InitView(int id);
    void InitView(const Ptr<StoryVO>& story);
    /// `index` is the choice's place among the rows.
    void OnOptionBtnClick(const Ptr<StoryOptionContentData>& option, int index);
    void OnMaskClick();
    void OnCloseBtnClick();

    void OnCreate() override;
    void OnDestroy() override;

private:
    Task TypeWhenListed();
    void TypeText(const std::string& text);
    void OnTyped();
    void ShowOptions();
    List<Ref<Node>> OptionContents() const;

    static inline Ref<InstanceStoryView> _view;
    static inline Ref<Node> bgEffctObj;

    float renderIntervalTime = 0.05f;
    float renderMoveTime = 0.1f;

    Ptr<StoryVO> storyVO;
    Ref<SimpleVList> optionList;
    Ref<Label> contentLb;
    Ref<Node> headRoot;
    Ref<Node> mask;
    Ref<Anima2DControler> controller;
    Tween textTween;
    Tween renderTween;
};

} // namespace zen
