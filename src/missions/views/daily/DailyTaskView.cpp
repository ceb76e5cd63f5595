/*
 * Fills the daily task window, its task rows and their reward cells. refreshView hands tasks and
 * chests to their lists, sets the full length of both activity bars, then lets refreshPoint draw
 * the points. A task row picks its button from the task's state and passes rewards and steps on to
 * lists of its own. A tap on the claim button sends a request to the daily service; the window
 * itself changes when the services announce it, through OnEvent or refreshPoint.
 */
#include "missions/views/daily/DailyTaskView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "hud/feedback/HandleGoToTypeCommand.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "missions/model/AchieveService.h"
#include "missions/model/DailyService.h"
#include "missions/tables/AchieveProxy.h"
#include "missions/tables/DailyProxy.h"
#include "missions/views/daily/DailyActivityRewardRender.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/daily/DailyTaskView";
constexpr std::string_view kTaskIcons = "icon/dailytask/dailytask_icon/";
constexpr float kFirstFillDelay = 0.085f;
constexpr int kHelpEntry = 10;
/// Go-to kinds that lead to a purchase; their button reads "Buy".
constexpr int kBuyGoto = 98;
constexpr int kBuyPackGoto = 99;

// Null means there is no record to read, and refreshPoint shows that as 0 points.
Ptr<ActivityInfo> Bar(bool week) {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home() || !login->Home()->db_achieve_info) return nullptr;
    const Ptr<DBAchieveInfo>& records = login->Home()->db_achieve_info;
    return week ? records->week_activity : records->day_activity;
}

/// The task's awards, then its activity points.
List<Value> Rewards(const AchieveVO& task) {
    // The points go in as a bare int, which is how DailyTaskAwardRender tells them from an award.
    // A task with two awards gives three cells, the last one for the points.
    List<Value> cells = List<Value>::From(task.awardVOList());
    cells.Add(Value(task.scorc));
    return cells;
}

} // namespace

Ref<DailyTaskView> DailyTaskView::create() { return Instantiate<DailyTaskView>(kTemplate); }

void DailyTaskView::Describe(Type<DailyTaskView>& type) {
    type.Field("svList", &DailyTaskView::svList)
        .Field("DayASVList", &DailyTaskView::DayASVList)
        .Field("DaySlider", &DailyTaskView::DaySlider)
        .Field("WeekSlider", &DailyTaskView::WeekSlider)
        .Field("weekActivity_1", &DailyTaskView::weekActivity_1)
        .Field("weekActivity_2", &DailyTaskView::weekActivity_2)
        .Field("DayActivityPointText", &DailyTaskView::DayActivityPointText)
        .Field("weekDayActivityPointText", &DailyTaskView::weekDayActivityPointText)
        .Field("titleText", &DailyTaskView::titleText);
}

void DailyTaskView::OnCreate() {
    if (const auto daily = DailyService::Existing()) {
        // The two daily events do different amounts of work: a refresh redraws the whole window,
        // while an award reply redraws the points alone. The task rows change their buttons on the
        // refresh or on the achievement update below.
        daily->Listen(DailyService::REFRESH_DAILY_TASK, {this, &DailyTaskView::OnEvent});
        daily->Listen(DailyService::RSP_GET_DAILY_TASK_AWARD, {this, &DailyTaskView::refreshPoint});
    }
    AchieveService::GetInstance()->Listen(AchieveService::UPDATE_DAILT_ACHIEVE_INFO, {this, &DailyTaskView::OnEvent});
    if (const auto help = HelpSystemManager::GetInstance()) {
        help->OpenOtherView(kHelpEntry);
        if (help->IsFirstDailyTaskView) help->ShowFirstDailyTaskView();
    }
}

void DailyTaskView::OnStart() {
    titleText->SetText(LM::GetText("com@DailyTask"));
    Reschedule(kFirstFillDelay, &DailyTaskView::refreshView);
}

void DailyTaskView::OnDestroy() { HelpSystemManager::Withdraw(); }

void DailyTaskView::OnEvent() { refreshView(); }

void DailyTaskView::refreshView() {
    const auto daily = DailyService::Existing();
    // Without the service or a login the window keeps what it last showed.
    if (!daily || !LoginService::GetInstance()->LoginInfo()) return;
    const Ptr<DailyProxy> tables = DailyProxy::GetInstance();
    svList->SetDataProvider(daily->GetDailyTaskAchieveVOList());
    DayASVList->SetDataProvider(tables->DayActivityVOList());
    // The week has two chests in fixed cells, not in a list. The second one's score is also the
    // full length of the week's bar, as the last day chest's score is for the day's.
    const Ptr<ActivityVO> week1 = tables->getWeekActivityVOByStage(1);
    const Ptr<ActivityVO> week2 = tables->getWeekActivityVOByStage(2);
    weekActivity_1->SetData(week1);
    weekActivity_2->SetData(week2);
    // A level without chests leaves the bar empty rather than full.
    const Ptr<ActivityVO> last = tables->LastDayActivityVO();
    DaySlider->SetMax(last && last->Score > 0 ? float(last->Score) : 1.f);
    WeekSlider->SetMax(week2 && week2->Score > 0 ? float(week2->Score) : 1.f);
    // The points come last, once both bars have their new maximum to measure them against.
    refreshPoint();
}

// Also runs alone after an award reply, so it relies on the bar maxima that refreshView set
// earlier.
void DailyTaskView::refreshPoint() {
    const Ptr<ActivityInfo> day = Bar(false);
    const Ptr<ActivityInfo> week = Bar(true);
    const int dayPoints = day ? day->point : 0;
    const int weekPoints = week ? week->point : 0;
    DaySlider->SetValue(float(dayPoints));
    WeekSlider->SetValue(float(weekPoints));
    DayActivityPointText->SetText(FormatGrouped(dayPoints));
    weekDayActivityPointText->SetText(FormatGrouped(weekPoints));
}

void DailyTaskRender::Describe(Type<DailyTaskRender>& type) {
    type.Field("icon", &DailyTaskRender::icon)
        .Field("nameText", &DailyTaskRender::nameText)
        .Field("descText", &DailyTaskRender::descText)
        .Field("progressText", &DailyTaskRender::progressText)
        .Field("awardSVList", &DailyTaskRender::awardSVList)
        .Field("GetBtnObj", &DailyTaskRender::GetBtnObj)
        .Field("INGBtnObj", &DailyTaskRender::INGBtnObj)
        .Field("GoToBtnObj", &DailyTaskRender::GoToBtnObj)
        .Field("GoToBtnText", &DailyTaskRender::GoToBtnText)
        .Field("ReceivedBtnObj", &DailyTaskRender::ReceivedBtnObj)
        .Field("ContentSVList", &DailyTaskRender::ContentSVList)
        .Field("ContentObj", &DailyTaskRender::ContentObj)
        .Field("ContentArrowObj", &DailyTaskRender::ContentArrowObj)
        .Field("ArrowUpObj", &DailyTaskRender::ArrowUpObj)
        .Field("ArrowDownObj", &DailyTaskRender::ArrowDownObj)
        .Field("ArrowShade", &DailyTaskRender::ArrowShade)
        .Handler("OnGotoBtnClick", &DailyTaskRender::OnGotoBtnClick)
        .Handler("OnGetBtnClick", &DailyTaskRender::OnGetBtnClick);
}

void DailyTaskRender::OnCreate() { m_UpdateSelectRender = true; }

void DailyTaskRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AchieveVO> task = m_pData.As<AchieveVO>();
    if (!task) return;
    TResources::LoadSprite(icon, std::string(kTaskIcons) + std::to_string(task->ResID), "png");
    nameText->SetText(task->title);
    descText->SetText(task->content);
    const bool claimed = task->isReceived();
    // A claimed task shows its target as reached, so a target of 5 reads 5 / 5 whatever its record
    // says. The record is read for an unclaimed task alone, which must therefore have one.
    const int shown = claimed ? task->param0 : task->achInfo->num;
    progressText->SetText(
        LM::GetText("com@DailyTaskProgressText", FormatGrouped(shown) + " / " + FormatGrouped(task->param0)));
    awardSVList->SetDataProvider(Rewards(*task));

    const List<Ptr<AchieveVO>> steps =
        DailyProxy::GetInstance()->GetDailyTaskAchieveVOListNoAchieveInfoByType(task->TypeID);
    // A task unfolds from two steps up. With a single step there is nothing more to show, so the
    // arrow is hidden and the steps list is not filled.
    isCanOpen = steps.Count() >= 2;
    if (isCanOpen) ContentSVList->SetDataProvider(steps);
    ContentArrowObj->SetActive(isCanOpen);
    isOpen = true; // collapses below, whatever the recycled row showed before
    SetOpen(false);

    // The four conditions exclude one another, so exactly one button shows: claimed first, then
    // claimable, then a task with somewhere to go, then one merely in progress. An unfinished task
    // with gotoType 98 shows the go-to button reading "Buy"; with gotoType 0 it shows INGBtnObj.
    // The other three are switched off explicitly because a recycled row may still show them.
    const bool claimable = !claimed && AchieveProxy::thisAchieveVOCanReceive(task);
    ReceivedBtnObj->SetActive(claimed);
    GetBtnObj->SetActive(claimable);
    GoToBtnObj->SetActive(!claimed && !claimable && task->gotoType >= 1);
    INGBtnObj->SetActive(!claimed && !claimable && task->gotoType < 1);
    const bool buy = task->gotoType == kBuyGoto || task->gotoType == kBuyPackGoto;
    GoToBtnText->SetText(LM::GetText(buy ? "com@Buy" : "com@Goto"));
}

void DailyTaskRender::SetOpen(bool open) {
    ArrowShade->SetActive(!open);
    ArrowUpObj->SetActive(!open);
    ContentObj->SetActive(open);
    ArrowDownObj->SetActive(open);
    isOpen = open;
}

// Selecting a row that is already open closes it again. OnDisSelect closes it too, but does not
// toggle, so losing the selection cannot open a closed row.
void DailyTaskRender::OnSelect() {
    if (!isCanOpen) return;
    SetOpen(!isOpen);
}

void DailyTaskRender::OnDisSelect() {
    if (isCanOpen && isOpen) SetOpen(false);
}

void DailyTaskRender::OnGotoBtnClick() {
    const Ptr<AchieveVO> task = m_pData.As<AchieveVO>();
    // Kinds below 1 lead nowhere, and OnSetData hides this button for them.
    if (!task || task->gotoType < 1) return;
    New<HandleGoToTypeCommand>()->Excute(Value(task->gotoType), nullptr);
}

void DailyTaskRender::OnGetBtnClick() {
    const Ptr<AchieveVO> task = m_pData.As<AchieveVO>();
    // The state is tested again at the tap, because the task may have changed since the row was
    // drawn.
    if (!task || task->isReceived() || !AchieveProxy::thisAchieveVOCanReceive(task)) return;
    // This only asks. The row is not marked as claimed here; that waits for the events
    // DailyTaskView listens to.
    if (const auto daily = DailyService::Existing()) daily->ReqDailtTaskAward(task->achInfo);
}

void DailyTaskSubRender::Describe(Type<DailyTaskSubRender>& type) {
    type.Field("icon", &DailyTaskSubRender::icon)
        .Field("descText", &DailyTaskSubRender::descText)
        .Field("awardSVList", &DailyTaskSubRender::awardSVList)
        .Field("INGBtnObj", &DailyTaskSubRender::INGBtnObj)
        .Field("ReceivedBtnObj", &DailyTaskSubRender::ReceivedBtnObj)
        .Field("LineObj", &DailyTaskSubRender::LineObj);
}

void DailyTaskSubRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AchieveVO> step = m_pData.As<AchieveVO>();
    if (!step) return;
    TResources::LoadSprite(icon, std::string(kTaskIcons) + std::to_string(step->ResID), "png");
    descText->SetText(step->content);
    awardSVList->SetDataProvider(Rewards(*step));
    // The first step has no line, so lines stand between steps and not above them.
    LineObj->SetActive(m_nRenderOrder != 0);
    const auto daily = DailyService::Existing();
    // Whether a step is done is asked of the daily service by id and type, not read from the step.
    // Without the service it counts as not done.
    const bool finished = daily && daily->GetDailyTaskIsFinishedByIDAndType(step->ID, step->TypeID);
    ReceivedBtnObj->SetActive(finished);
    INGBtnObj->SetActive(!finished);
}

void DailyTaskAwardRender::Describe(Type<DailyTaskAwardRender>& type) {
    type.Field("pointIcon", &DailyTaskAwardRender::pointIcon)
        .Field("iconImage", &DailyTaskAwardRender::iconImage)
        .Field("numText", &DailyTaskAwardRender::numText);
}

// The kind of data chooses the look: an award brings its own icon and amount, an int takes the
// fixed points icon. Data of another kind leaves the cell as it was.
void DailyTaskAwardRender::OnSetData() {
    ARender::OnSetData();
    if (const Ptr<AwardVO> award = m_pData.As<AwardVO>()) {
        TResources::LoadSprite(iconImage, award->Icon(), "png");
        numText->SetText(LM::GetText("com@NumValue", ResourceUtil::GetShortFormated(int64_t(award->AwardInfo->param))));
    } else if (m_pData.Is<int>()) {
        iconImage->SetPicture(pointIcon);
        numText->SetText(ResourceUtil::GetShortFormated(int64_t(m_pData.As<int>())));
    }
}

} // namespace zen
