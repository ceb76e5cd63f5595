#pragma once

#include "ui/list/ARender.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class FadeGroup;
class Image;
class Label;
class Picture;
class ScrollView;
class Slider;
class TEvent;
struct StoryChapterVO;
struct StorySectionVO;

/// The stages of a story chapter: a passed or current section takes the first template, a future one the second.
class StoryVList : public SimpleVList {
public:
    static void Describe(Type<StoryVList>& type);

protected:
    Ptr<Template> getRenderPrefab(const Value& data) override;

private:
    Ptr<Template> m_FutureRender;
};

/// A stage of the chapter: its label, and for a reached section its picture; the current one marks itself and
/// moves the stage marker to it.
class StoryListRender : public ARender {
public:
    static void Describe(Type<StoryListRender>& type);

protected:
    void OnSetData() override;
    void RefreshView() override;

private:
    Ref<Label> m_Label;
    Ref<Image> m_Stage;
    Ref<Image> m_Background;
    Ref<Image> m_Icon;
    Ptr<Picture> m_CurrentBackground;
    Ptr<Picture> m_CurrentIcon;
    bool m_IsCurrent = false;
};

/// The world story: the server's current chapter as a row of stages, the points the whole server has gathered
/// towards the current section, and the section's picture behind. It follows the world event while it is open and
/// closes when the event ends. The one open view is the current instance.
class StoryView : public BaseCanvas {
public:
    static void Describe(Type<StoryView>& type);

    static Ref<StoryView> Create(const Ptr<zen::WorldEventInfo>& record);
    static const Ref<StoryView>& GetInstance() { return s_Instance; }
    static bool HasInstance() { return bool(s_Instance); }

    const Ptr<zen::WorldEventInfo>& WorldEventInfo() const { return m_Record; }
    const Ptr<zen::StoryChapterVO>& StoryChapterVO() const { return m_Chapter; }
    const Ptr<zen::StorySectionVO>& StorySectionVO() const { return m_Section; }

    void SetWorldEventInfo(const Ptr<zen::WorldEventInfo>& record);
    void SetStageSlider(float y);
    void SetBackGround(const std::string& path);
    void OnHide();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnWorldEventChange(const Ptr<zen::WorldEventInfo>& record);
    void ShowBackground(const Ptr<Picture>& picture);

    static inline Ref<StoryView> s_Instance;

    Ref<Image> m_BG1;
    Ref<Image> m_BG2;
    Ref<FadeGroup> m_Panel;
    Ref<ScrollView> m_Scroll;
    Ref<StoryVList> StoryVList;
    Ref<Node> m_Content;
    Ref<Slider> m_StageSlider;
    Ref<Slider> m_PointSlider;
    Ref<Label> m_PointText;
    Ptr<zen::WorldEventInfo> m_Record;
    Ptr<zen::StoryChapterVO> m_Chapter;
    Ptr<zen::StorySectionVO> m_Section;
};

} // namespace zen
