#include "missions/views/daily/DailyTaskView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TExtensionMethods.h"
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
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using namespace view_parts;

constexpr std::string_view kTemplate = "ui/daily/DailyTaskView";
constexpr std::string_view kTaskIcons = "icon/dailytask/dailytask_icon/";
constexpr float kFirstFillDelay = 0.085f;
constexpr int kHelpEntry = 10;
/// Go-to kinds that lead to a purchase; their button reads "Buy".
constexpr int kBuyGoto = 98;
constexpr int kBuyPackGoto = 99;

Ptr<ActivityInfo> Bar(bool week) {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home() || !login->Home()->db_achieve_info) return nullptr;
    const Ptr<DBAchieveInfo>& records = login->Home()->db_achieve_info;
    return week ? records->week_activity : records->day_activity;
}

/// The task's awards, then its activity points.
List<Value> Rewards(const AchieveVO& task) {
    List<Value> cells = List<Value>::From(task.awardVOList());
    cells.Add(Value(task.scorc));
    return cells;
}

} // namespace

Ref<DailyTaskView> DailyTaskView::create() { return Instantiate<DailyTaskView>(kTemplate); }

void DailyTaskView::OnCreate() {
    const Ref<Node> root = GetNode();
    svList = Part<SimpleVList>(root, "Panel/Panel/Panel/mask/list");
    DayASVList = Part<SimpleVList>(root, "Panel/DayPanel/PanelRight/mask/list");
    DaySlider = Part<Slider>(root, "Panel/DayPanel/PanelRight/Slider");
    WeekSlider = Part<Slider>(root, "Panel/WeekPanel/PanelRight/Slider");
    weekActivity_1 =
        Part<DailyActivityRewardRender>(root, "Panel/WeekPanel/PanelRight/list/DailyActivityRewardRender_1");
    weekActivity_2 =
        Part<DailyActivityRewardRender>(root, "Panel/WeekPanel/PanelRight/list/DailyActivityRewardRender_2");
    DayActivityPointText = Part<Label>(root, "Panel/DayPanel/PanelLeft/PointText");
    weekDayActivityPointText = Part<Label>(root, "Panel/WeekPanel/PanelLeft/PointText");
    if (const auto daily = DailyService::Existing()) {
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
    SetText(Part<Label>(GetNode(), "ViewTopUI/Panel/NamePanel/Name/Text"), LM::GetText("com@DailyTask"));
    Reschedule(kFirstFillDelay, &DailyTaskView::refreshView);
}

void DailyTaskView::OnDestroy() { HelpSystemManager::Withdraw(); }

void DailyTaskView::OnEvent() { refreshView(); }

void DailyTaskView::refreshView() {
    const auto daily = DailyService::Existing();
    if (!daily || !LoginService::GetInstance()->LoginInfo()) return;
    const Ptr<DailyProxy> tables = DailyProxy::GetInstance();
    if (svList) svList->SetDataProvider(daily->GetDailyTaskAchieveVOList());
    if (DayASVList) DayASVList->SetDataProvider(tables->DayActivityVOList());
    const Ptr<ActivityVO> week1 = tables->getWeekActivityVOByStage(1);
    const Ptr<ActivityVO> week2 = tables->getWeekActivityVOByStage(2);
    if (weekActivity_1) weekActivity_1->SetData(week1);
    if (weekActivity_2) weekActivity_2->SetData(week2);
    // A level without chests leaves the bar empty rather than full.
    if (DaySlider) {
        const Ptr<ActivityVO> last = tables->LastDayActivityVO();
        DaySlider->SetMax(last && last->Score > 0 ? float(last->Score) : 1.f);
    }
    if (WeekSlider) WeekSlider->SetMax(week2 && week2->Score > 0 ? float(week2->Score) : 1.f);
    refreshPoint();
}

void DailyTaskView::refreshPoint() {
    const Ptr<ActivityInfo> day = Bar(false);
    const Ptr<ActivityInfo> week = Bar(true);
    const int dayPoints = day ? day->point : 0;
    const int weekPoints = week ? week->point : 0;
    if (DaySlider) DaySlider->SetValue(float(dayPoints));
    if (WeekSlider) WeekSlider->SetValue(float(weekPoints));
    SetText(DayActivityPointText, FormatGrouped(dayPoints));
    SetText(weekDayActivityPointText, FormatGrouped(weekPoints));
}

void DailyTaskRender::Describe(Type<DailyTaskRender>& type) {
    type.Handler("OnGotoBtnClick", &DailyTaskRender::OnGotoBtnClick)
        .Handler("OnGetBtnClick", &DailyTaskRender::OnGetBtnClick);
}

void DailyTaskRender::OnCreate() {
    const Ref<Node> root = GetNode();
    m_UpdateSelectRender = true;
    icon = Part<Image>(root, "Panel/icon");
    nameText = Part<Label>(root, "Panel/Panel_1_1/nameText");
    descText = Part<Label>(root, "Panel/Panel_1_1/stateText_1");
    progressText = Part<Label>(root, "Panel/Panel_1_1/Text");
    awardSVList = Part<SimpleVList>(root, "Panel/Panel_2");
    GetBtnObj = root->Find("Panel/Panel_1_2/Text_1");
    INGBtnObj = root->Find("Panel/Panel_1_2/Text_2");
    GoToBtnObj = root->Find("Panel/Panel_1_2/Text_3");
    GoToBtnText = Part<Label>(root, "Panel/Panel_1_2/Text_3/Text_3 (1)");
    ReceivedBtnObj = root->Find("Panel/Panel_1_2/Text_4");
    ContentObj = root->Find("ContentPanel");
    ContentSVList = ContentObj ? ContentObj->GetComponent<SimpleVList>() : nullptr;
    ContentArrowObj = root->Find("Panel/ContentArrowPanel");
    ArrowUpObj = root->Find("Panel/ContentArrowPanel/ArrowImage_1");
    ArrowDownObj = root->Find("Panel/ContentArrowPanel/ArrowImage_2");
    ArrowShade = root->Find("Panel/ContentArrowPanel/blackImage");
}

void DailyTaskRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AchieveVO> task = m_pData.As<AchieveVO>();
    if (!task) return;
    if (icon) TResources::LoadSprite(icon, std::string(kTaskIcons) + std::to_string(task->ResID), "png");
    SetText(nameText, task->title);
    SetText(descText, task->content);
    const bool claimed = task->isReceived();
    const int shown = claimed ? task->param0 : task->achInfo->num;
    SetText(progressText,
            LM::GetText("com@DailyTaskProgressText", FormatGrouped(shown) + " / " + FormatGrouped(task->param0)));
    if (awardSVList) awardSVList->SetDataProvider(Rewards(*task));

    const List<Ptr<AchieveVO>> steps =
        DailyProxy::GetInstance()->GetDailyTaskAchieveVOListNoAchieveInfoByType(task->TypeID);
    isCanOpen = steps.Count() >= 2;
    if (isCanOpen && ContentSVList) ContentSVList->SetDataProvider(steps);
    Show(ContentArrowObj, isCanOpen);
    isOpen = true; // collapses below, whatever the recycled row showed before
    SetOpen(false);

    const bool claimable = !claimed && AchieveProxy::thisAchieveVOCanReceive(task);
    Show(ReceivedBtnObj, claimed);
    Show(GetBtnObj, claimable);
    Show(GoToBtnObj, !claimed && !claimable && task->gotoType >= 1);
    Show(INGBtnObj, !claimed && !claimable && task->gotoType < 1);
    if (GoToBtnText) {
        const bool buy = task->gotoType == kBuyGoto || task->gotoType == kBuyPackGoto;
        GoToBtnText->SetText(LM::GetText(buy ? "com@Buy" : "com@Goto"));
    }
}

void DailyTaskRender::SetOpen(bool open) {
    Show(ArrowShade, !open);
    Show(ArrowUpObj, !open);
    Show(ContentObj, open);
    Show(ArrowDownObj, open);
    isOpen = open;
}

void DailyTaskRender::OnSelect() {
    if (!isCanOpen) return;
    SetOpen(!isOpen);
}

void DailyTaskRender::OnDisSelect() {
    if (isCanOpen && isOpen) SetOpen(false);
}

void DailyTaskRender::OnGotoBtnClick() {
    const Ptr<AchieveVO> task = m_pData.As<AchieveVO>();
    if (!task || task->gotoType < 1) return;
    New<HandleGoToTypeCommand>()->Excute(Value(task->gotoType), nullptr);
}

void DailyTaskRender::OnGetBtnClick() {
    const Ptr<AchieveVO> task = m_pData.As<AchieveVO>();
    if (!task || task->isReceived() || !AchieveProxy::thisAchieveVOCanReceive(task)) return;
    if (const auto daily = DailyService::Existing()) daily->ReqDailtTaskAward(task->achInfo);
}

void DailyTaskSubRender::OnCreate() {
    const Ref<Node> root = GetNode();
    icon = Part<Image>(root, "icon");
    descText = Part<Label>(root, "Panel_1_1/stateText_1");
    awardSVList = Part<SimpleVList>(root, "Panel_2");
    INGBtnObj = root->Find("Panel_1_2/Text_2");
    ReceivedBtnObj = root->Find("Panel_1_2/Text_1");
    LineObj = root->Find("line");
}

void DailyTaskSubRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<AchieveVO> step = m_pData.As<AchieveVO>();
    if (!step) return;
    if (icon) TResources::LoadSprite(icon, std::string(kTaskIcons) + std::to_string(step->ResID), "png");
    SetText(descText, step->content);
    if (awardSVList) awardSVList->SetDataProvider(Rewards(*step));
    Show(LineObj, m_nRenderOrder != 0);
    const auto daily = DailyService::Existing();
    const bool finished = daily && daily->GetDailyTaskIsFinishedByIDAndType(step->ID, step->TypeID);
    Show(ReceivedBtnObj, finished);
    Show(INGBtnObj, !finished);
}

void DailyTaskAwardRender::Describe(Type<DailyTaskAwardRender>& type) {
    type.Field("pointIcon", &DailyTaskAwardRender::pointIcon);
}

void DailyTaskAwardRender::OnSetData() {
    ARender::OnSetData();
    const Ref<Image> image = Part<Image>(GetNode(), "icon");
    const Ref<Label> text = Part<Label>(GetNode(), "Text");
    if (const Ptr<AwardVO> award = m_pData.As<AwardVO>()) {
        if (image) TResources::LoadSprite(image, award->Icon(), "png");
        SetText(text, LM::GetText("com@NumValue", ResourceUtil::GetShortFormated(int64_t(award->AwardInfo->param))));
    } else if (m_pData.Is<int>()) {
        if (image) image->SetPicture(pointIcon);
        SetText(text, ResourceUtil::GetShortFormated(int64_t(m_pData.As<int>())));
    }
}

} // namespace zen
