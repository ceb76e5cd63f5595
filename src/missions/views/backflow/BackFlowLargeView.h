#pragma once

#include "core/TEvent.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Task.h"
#include "items/awards/AwardRender.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class FadeGroup;
class Image;
class Label;
class LayoutItem;
class Picture;
class ScrollView;
class SimpleVList;
class Slider;
struct BackFlowMissionVO;
struct BackFlowVO;
struct DBMissionValueReward;

/// The five days of the return programme: a list of days beside a slider, and for the chosen day a strip of its
/// missions, one of them open with its texts, rewards, progress and buttons. From here the player claims, follows a
/// mission to its place, moves the station once to a new server, and opens what is new in this version.
class BackFlowLargeView : public BaseCanvas {
public:
    static void Describe(Type<BackFlowLargeView>& type);
    static constexpr char kTemplate[] = "ui/backflow/BackFlowLargeView";
    /// A mission row's width, closed and open.
    static constexpr float kClosedWidth = 95;

    static Ref<BackFlowLargeView> Create();
    static bool HasInstance() { return bool(g_Instance); }
    static Ref<BackFlowLargeView> GetInstance() { return g_Instance; }

    void OnSelectDay(const Ptr<BackFlowVO>& day);
    void OnSelectMission(const Ptr<BackFlowMissionVO>& mission);
    void SetMissionData(const Ptr<BackFlowVO>& day);
    /// Unclaimed finished missions first, then unfinished ones, then claimed ones; each by index.
    static int OnSort(const Ptr<BackFlowMissionVO>& a, const Ptr<BackFlowMissionVO>& b);

    void OnGetAward(int id);
    void OnGetAwardFail();
    void OnClickNextDayBtnClick();
    void OnMoveBtnClick();
    void OnNewVersionBtnClick();

    const Ptr<BackFlowVO>& ShownDay() const { return m_BackFlowVO; }
    const Ptr<BackFlowMissionVO>& SelectedMission() const { return m_BackFlowMissionVO; }
    float OpenWidth() const { return m_OpenWidth; }

    Multicast<void(const Ptr<BackFlowVO>&)> OnSelectDayEvent;
    Multicast<void(const Ptr<BackFlowMissionVO>&)> OnSelectMissionEvent;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task PlaceSlider(int position);
    void Move();

    static inline Ref<BackFlowLargeView> g_Instance;

    Ref<ScrollView> m_ScrollRect;
    Ref<Slider> m_DaySlider;
    Ref<SimpleVList> m_DaySimpleVList;
    Ref<SimpleVList> m_MissionSimpleVList;
    Ref<Node> m_DoneAwardPanel;
    Ref<Node> m_MoveButton;
    Ref<Button> m_NextDayButton;
    Ptr<BackFlowVO> m_BackFlowVO;
    Ptr<BackFlowMissionVO> m_BackFlowMissionVO;
    /// How wide the open mission row grows.
    float m_OpenWidth = 1280;
};

/// A day of the programme.
class BackFlowLargeListRender : public ARender {
public:
    static void Describe(Type<BackFlowLargeListRender>& type);

    void OnEvent();
    void OnSelectDayEvent(const Ptr<BackFlowVO>& day);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Image> m_BGImage;
    Ref<Label> m_Text;
    Ref<Image> m_IconImage;
    Ref<Node> m_HintObject;
    Ptr<Picture> m_ChooseBGSprite;
    Ptr<Picture> m_NormalBGSprite;
    Ptr<Picture> m_IconSprite;
    Ptr<BackFlowVO> m_BackFlowVO;
};

/// A return mission: closed to a narrow tab, or open with everything about it.
class BackFlowLargeMissionRender : public ARender {
public:
    static void Describe(Type<BackFlowLargeMissionRender>& type);

    void ChangeSelectStatus(bool choose, bool instant);
    /// None stands for no progress yet.
    void SetMissionStatus(const Ptr<DBMissionValueReward>& record);
    void OnProgress(const Ptr<DBMissionValueReward>& record);
    void OnClaimed(int id);
    void OnClaimRefused();
    void OnSelectMissionEvent(const Ptr<BackFlowMissionVO>& mission);
    void OnGetBtnClick();
    void OnGotoBtnClick();

    static bool IsAnimating() { return g_Tweener.IsActive(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    static inline Tween g_Tweener;

    Ref<LayoutItem> m_LayoutElement;
    Ref<FadeGroup> m_CanvasGroup;
    Ref<Image> m_StatusImage;
    Ref<Node> m_ArrowImage;
    Ref<Label> m_MissionText;
    Ref<Label> m_DayNumText;
    Ref<Label> m_TitleText;
    Ref<Label> m_DescText;
    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_GetButton;
    Ref<Label> m_GetBtnText;
    Ref<Node> m_GotoButton;
    Ref<Label> m_ProgressText;
    Ptr<Picture> m_DoneSprite;
    Ptr<Picture> m_UnDoneSprite;
    Ptr<Picture> m_AwardSprite;
    Ptr<BackFlowMissionVO> m_BackFlowMissionVO;
};

/// A reward of a return mission, framed in its quality's colour.
class BackFlowLargeAwardRender : public AwardRender {
protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Image> m_BGImage;
};

} // namespace zen
