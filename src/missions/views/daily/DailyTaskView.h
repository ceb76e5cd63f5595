#pragma once

#include "ui/list/ARender.h"

namespace zen {

class DailyActivityRewardRender;
class Image;
class Label;
class Picture;
class SimpleVList;
class Slider;

/// The daily task window: the day's tasks with their rewards, and the day's and the week's activity bars with their
/// chests. Everything it shows comes from the daily service and the login reply; it keeps no copy of its own.
class DailyTaskView : public Component {
public:
    static Ref<DailyTaskView> create();
    static void Describe(Type<DailyTaskView>& type);
    void initView(const Ref<Node>& previous) {}

    void refreshView();
    void refreshPoint();
    void OnEvent();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<SimpleVList> svList;
    Ref<SimpleVList> DayASVList;
    Ref<Slider> DaySlider;
    Ref<Slider> WeekSlider;
    Ref<DailyActivityRewardRender> weekActivity_1;
    Ref<DailyActivityRewardRender> weekActivity_2;
    Ref<Label> DayActivityPointText;
    Ref<Label> weekDayActivityPointText;
    Ref<Label> titleText;
};

/// A task of the window: progress, rewards, one of four buttons and, for a task of several steps, the steps below it.
class DailyTaskRender : public ARender {
public:
    static void Describe(Type<DailyTaskRender>& type);

    void OnGotoBtnClick();
    void OnGetBtnClick();
    void OnSelect() override;
    void OnDisSelect() override;

    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;
    void OnSetData() override;

private:
    void SetOpen(bool open);

    Ref<Image> icon;
    Ref<Label> nameText;
    Ref<Label> descText;
    Ref<Label> progressText;
    Ref<SimpleVList> awardSVList;
    Ref<Node> GetBtnObj;
    Ref<Node> INGBtnObj;
    Ref<Node> GoToBtnObj;
    Ref<Label> GoToBtnText;
    Ref<Node> ReceivedBtnObj;
    Ref<SimpleVList> ContentSVList;
    Ref<Node> ContentObj;
    Ref<Node> ContentArrowObj;
    Ref<Node> ArrowUpObj;
    Ref<Node> ArrowDownObj;
    Ref<Node> ArrowShade;
    bool isCanOpen = false;
    bool isOpen = false;
};

/// One step of a task of several steps: done or not yet.
class DailyTaskSubRender : public ARender {
public:
    static void Describe(Type<DailyTaskSubRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> icon;
    Ref<Label> descText;
    Ref<SimpleVList> awardSVList;
    Ref<Node> INGBtnObj;
    Ref<Node> ReceivedBtnObj;
    Ref<Node> LineObj;
};

/// A reward cell of a task: an award, or a number of activity points.
class DailyTaskAwardRender : public ARender {
public:
    static void Describe(Type<DailyTaskAwardRender>& type);

protected:
    void OnSetData() override;

private:
    Ptr<Picture> pointIcon;
    Ref<Image> iconImage;
    Ref<Label> numText;
};

} // namespace zen
