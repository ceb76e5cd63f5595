#pragma once

#include "engine/anim/Tween.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class DetectVO;
class Image;
class Label;
class LayoutItem;
class Picture;
class SimpleTab;
class SimpleVList;
class Slider;
struct StoryChapterVO;

/// The story as it has been played on the player's server: every chapter, locked until the server's history reached
/// it; for a chosen chapter its reached sections with their pictures and texts, and on the second tab the side plots
/// the player has finished. It asks for the history once when it opens. The one open book is the current instance.
class PokedexView : public BaseCanvas {
public:
    static void Describe(Type<PokedexView>& type);

    /// Over the view to return to, if any.
    static Ref<PokedexView> Create(const Ref<Node>& preView = {});
    static const Ref<PokedexView>& GetInstance() { return s_Instance; }
    static bool HasInstance() { return bool(s_Instance); }

    const List<Ptr<WorldHistoryInfo>>& HistoryInfoList() const { return m_HistoryInfoList; }
    const Ptr<StoryChapterVO>& CurrentStoryChapterVO() const { return m_Chapter; }
    const Ptr<WorldHistoryInfo>& CurrentWorldHistoryInfo() const { return m_History; }
    /// The history entry of a chapter; none while the server has not reached it.
    Ptr<WorldHistoryInfo> HistoryOf(int chapterId) const;
    /// The side plots of a chapter that the player has finished, in the chapter's order.
    static List<Ptr<DetectVO>> FinishedBranches(const StoryChapterVO& chapter);

    void OnChooseChapter(const Ptr<StoryChapterVO>& chapter, const Ptr<WorldHistoryInfo>& history);
    void OnChooseSection(int position);
    void OnTabChangeEvent(int index);
    void AnalyticsCustomEvent(int index);

    /// Chapter renders hear of the chosen chapter (none when the history has come); section renders of a chosen one.
    Multicast<void(const Ptr<StoryChapterVO>&)> OnChapterChangeEvent;
    Multicast<void(int)> OnSectionChangeEvent;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    /// Ends the wait; without a reply every chapter stays locked.
    void OnHistory(const Ptr<CmdRspGetHistoryList>& reply);

    static inline Ref<PokedexView> s_Instance;

    Ref<SimpleTab> m_Tab;
    Ref<SimpleVList> m_Sections;
    Ref<SimpleVList> m_Chapters;
    Ref<Node> m_NoSection;
    Ref<Slider> m_Progress;
    Ref<Node> m_Loading;
    List<Ptr<WorldHistoryInfo>> m_HistoryInfoList;
    Ptr<StoryChapterVO> m_Chapter;
    Ptr<WorldHistoryInfo> m_History;
};

/// A chapter of the book: locked, reached, or the chosen one.
class PokedexListRender : public ARender {
public:
    static void Describe(Type<PokedexListRender>& type);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void OnChapterChange(const Ptr<StoryChapterVO>& chapter);
    void ShowLook(int look);

    static constexpr int kLocked = 0;
    static constexpr int kChosen = 1;
    static constexpr int kReached = 2;

    List<Ptr<Picture>> m_Backgrounds;
    List<Ptr<Picture>> m_States;
    Ref<Image> m_Background;
    Ref<Image> m_State;
    Ref<Image> m_Icon;
    Ref<Label> m_Name;
    Ref<Node> m_Lock;
    Ptr<StoryChapterVO> m_Chapter;
    Ptr<WorldHistoryInfo> m_History;
    bool m_Reached = false;
};

/// A section or side plot of the chosen chapter: a narrow card that widens, when touched, to type its whole text.
class PokedexRender : public ARender {
public:
    static constexpr float NORMAL_WIDTH = 150;
    static constexpr float EXPAND_WIDTH = 818;

    static void Describe(Type<PokedexRender>& type);

    void OnScroll(Vec2 position);
    void AnalyticsCustomEvent();
    bool IsExpanded() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void OnSectionChange(int position);
    void CentreAndType();

    /// The last width or scroll tween of any section card: none starts while it runs.
    static inline Tween g_Tweener;

    Ref<LayoutItem> m_Layout;
    Ref<Image> m_Normal;
    Ref<Label> m_NormalTitle;
    Ref<Label> m_NormalDesc;
    Ref<Image> m_Expand;
    Ref<Label> m_ExpandName;
    Ref<Label> m_ExpandText;
    std::string m_TextToType;
    bool m_Reached = false;
    bool m_Destroyed = false;
    bool m_Read = false;
    int m_ChapterId = 0;
    int m_SectionId = 0;
};

} // namespace zen
