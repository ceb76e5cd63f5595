/*
 * Runs the fight event window and the rows of its two lists. The window rebuilds its texts, panels
 * and lists when the event record or the alliance's buildings change, then decides from the
 * event's status whether to close or to start a countdown. A row holds either a buff or a building
 * and refreshes its own bar or timer once a second, apart from the window's countdown. Both loops
 * compare stored times with the server clock on each pass, so a late wake-up does not add up to an
 * error.
 */
#include "alliance/views/fight/UnionFightEventView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/EventBuffVO.h"
#include "events/model/PvPService.h"
#include "events/tables/EventBuffProxy.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "login/LoginService.h"
#include "rules/model/BuffService.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

int64_t Param(std::string_view key) { return ParamConfProxy::GetInstance()->GetParam<int>(key); }

} // namespace

void UnionFightEventView::Describe(Type<UnionFightEventView>& type) {
    type.Field("m_TitleText", &UnionFightEventView::m_TitleText)
        .Field("m_TimeText", &UnionFightEventView::m_TimeText)
        .Field("m_SimplePanel", &UnionFightEventView::m_SimplePanel)
        .Field("m_SimpleText", &UnionFightEventView::m_SimpleText)
        .Field("m_DetailPanel", &UnionFightEventView::m_DetailPanel)
        .Field("m_DetailText", &UnionFightEventView::m_DetailText)
        .Field("m_UnionPanel", &UnionFightEventView::m_UnionPanel)
        .Field("m_BuildingCountText", &UnionFightEventView::m_BuildingCountText)
        .Field("m_BuffCountText", &UnionFightEventView::m_BuffCountText)
        .Field("m_NoUnionPanel", &UnionFightEventView::m_NoUnionPanel)
        .Field("m_UnionIcon", &UnionFightEventView::m_UnionIcon)
        .Field("m_BuffList", &UnionFightEventView::m_BuffList)
        .Field("m_BuffMask", &UnionFightEventView::m_BuffMask)
        .Field("m_BuildingMask", &UnionFightEventView::m_BuildingMask)
        .Field("m_BuffEmpty", &UnionFightEventView::m_BuffEmpty)
        .Field("m_BuildingList", &UnionFightEventView::m_BuildingList)
        .Field("m_BuildingEmpty", &UnionFightEventView::m_BuildingEmpty)
        .Field("m_Tab", &UnionFightEventView::m_Tab)
        .Handler("BuffBuildingSTabChangeEvent", &UnionFightEventView::BuffBuildingSTabChangeEvent)
        .Handler("OnMoreBtnClick", &UnionFightEventView::OnMoreBtnClick)
        .Handler("OnCloseVIewBtnClick", &UnionFightEventView::OnCloseVIewBtnClick);
}

Ref<UnionFightEventView> UnionFightEventView::create() { return Instantiate<UnionFightEventView>(kTemplate); }

// The stages follow one another from begin_time. With a begin of 1000, 300 to prepare and 600 to
// run, the first ends at 1300 and the second at 1900.
int64_t UnionFightEventView::StageEnd(const UnionEventInfo& info, int64_t lReadyTime, int64_t lDurationTime) {
    const int64_t begin = info.begin_time;
    if (info.status == kPreparing) return begin + lReadyTime;
    if (info.status == kRunning) return begin + lReadyTime + lDurationTime;
    return 0;
}

void UnionFightEventView::OnCreate() {
    BaseCanvas::OnCreate();
    m_ReadyTime = Param("monster_rise_readytime");
    m_DurationTime = Param("monster_rise_durationtime");
    const auto pvp = PvPService::GetInstance();
    // Remembering the record now lets checkEventInfo tell an event that ended while the window was
    // open from one that was not there at the start.
    m_Info = pvp->UnionEventInfo();
    m_Tab->OnTabChangeEvent.Add({this, &UnionFightEventView::BuffBuildingSTabChangeEvent});
    pvp->Listen(PvPService::ON_UNION_EVENT_INFO_CHANGE, {this, &UnionFightEventView::RefreshView});
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ONEVENT_BUILDING_CHANGE,
                                                     {this, &UnionFightEventView::RefreshView});
}

void UnionFightEventView::OnStart() {
    BaseCanvas::OnStart();
    RefreshView();
}

// Ends the loop and drops both service subscriptions, which could otherwise call back into a
// destroyed window. Existing() may give null, hence the checks.
void UnionFightEventView::OnDestroy() {
    m_Countdown.Stop();
    if (const auto pvp = PvPService::Existing())
        pvp->RemoveEventListener(PvPService::ON_UNION_EVENT_INFO_CHANGE, {this, &UnionFightEventView::RefreshView});
    if (const auto alliance = UnionCreateAndJoinService::Existing())
        alliance->RemoveEventListener(UnionCreateAndJoinService::ONEVENT_BUILDING_CHANGE,
                                      {this, &UnionFightEventView::RefreshView});
    BaseCanvas::OnDestroy();
}

// Non-members get empty lists instead of the services' data, so rows from an earlier membership
// disappear and both empty markers show. It also runs on a tab change, so switching tabs rereads
// the data.
void UnionFightEventView::FillLists() {
    const bool member = LoginService::GetInstance()->HasUnion();
    const List<Ptr<EventBuff>> buffs =
        member ? BuffService::GetInstance()->GetPVPEventBuffList() : List<Ptr<EventBuff>>();
    const List<Ptr<ExBuildingInfo>> buildings =
        member ? PvPService::GetInstance()->GetSelfUnionPressSpaceBuildingVOList() : List<Ptr<ExBuildingInfo>>();
    m_BuffList->SetDataProvider(buffs);
    m_BuffEmpty->SetActive(buffs.Empty());
    m_BuildingList->SetDataProvider(buildings);
    m_BuildingEmpty->SetActive(buildings.Empty());
}

void UnionFightEventView::RefreshView() {
    m_TitleText->SetText(LMForConf::GetText("pirates_rise_title"));
    m_SimpleText->SetText(LM::Replace(LMForConf::GetText("pirates_rise_abstract")));
    m_DetailText->SetText(LM::Replace(LMForConf::GetText("pirates_rise_desc")));
    const auto login = LoginService::GetInstance();
    const bool member = login->HasUnion();
    // The alliance record is read only for a member; for others the icon node is hidden below.
    if (member)
        if (const auto icon = m_UnionIcon->GetComponent<UnionIcon>())
            icon->SetUnionIconInfo(login->LoginInfo()->union_data->union_icon_info);
    m_UnionIcon->SetActive(member);
    m_UnionPanel->SetActive(member);
    m_NoUnionPanel->SetActive(!member);
    FillLists();
    const int buildings = member ? PvPService::GetInstance()->GetSelfUnionPressSpaceBuildingVOList().Count() : 0;
    const int buffs = member ? BuffService::GetInstance()->GetPVPEventBuffList().Count() : 0;
    m_BuildingCountText->SetText(LM::GetText("com@EventFightDesc_1", buildings));
    m_BuffCountText->SetText(LM::GetText("com@EventFightDesc_2", buffs));
    // Comes last because it may close the canvas, after the widgets above have been written.
    checkEventInfo();
}

void UnionFightEventView::checkEventInfo() {
    // The record is replaced as the event moves on: the current one tells the stage, and its absence the end.
    const Ptr<UnionEventInfo> current = PvPService::GetInstance()->UnionEventInfo();
    // No record closes the window only if there was one before. Opened without an event, it stays
    // and waits for the change event, with no countdown started.
    if (!current) {
        if (m_Info) DestroyCanvas();
        return;
    }
    m_Info = current;
    if (m_Info->status != kPreparing && m_Info->status != kRunning) return DestroyCanvas();
    // A refresh can come in the middle of a countdown, so the old loop is stopped before another
    // starts and two never write the label together.
    m_Countdown.Stop();
    m_Countdown = StartTask(checkTime());
}

// Relies on checkEventInfo having set m_Info before the start. When less than 1 is left the label
// is cleared and the loop ends; a further stage gets its countdown when a changed record brings
// RefreshView back.
Task UnionFightEventView::checkTime() {
    for (;;) {
        const int64_t left = StageEnd(*m_Info, m_ReadyTime, m_DurationTime) - Now();
        if (left < 1) {
            m_TimeText->SetText("");
            co_return;
        }
        m_TimeText->SetText(LM::GetText(fmt::format("com@EventDetailStatus_{}", m_Info->status)) + " " +
                            TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

void UnionFightEventView::BuffBuildingSTabChangeEvent(int nIndex) {
    FillLists();
    // Index 0 stands for the buffs and 1 for the buildings; another index would hide both.
    for (const auto& [mask, index] : {std::pair{m_BuffMask, 0}, std::pair{m_BuildingMask, 1}})
        mask->SetActive(index == nIndex);
}

void UnionFightEventView::OnMoreBtnClick() {
    m_SimplePanel->SetActive(false);
    m_DetailPanel->SetActive(true);
}

// A row.

void UnionFightEventRender::Describe(Type<UnionFightEventRender>& type) {
    type.Field("m_Buff", &UnionFightEventRender::m_Buff)
        .Field("m_BuffIcon", &UnionFightEventRender::m_BuffIcon)
        .Field("m_BuffName", &UnionFightEventRender::m_BuffName)
        .Field("m_BuffBar", &UnionFightEventRender::m_BuffBar)
        .Field("m_Building", &UnionFightEventRender::m_Building)
        .Field("m_BuildingIcon", &UnionFightEventRender::m_BuildingIcon)
        .Field("m_BuildingName", &UnionFightEventRender::m_BuildingName)
        .Handler("OnGoToBtnClick", &UnionFightEventRender::OnGoToBtnClick);
}

// Elapsed time is counted from the buff's start, which is its end less its length. For an end of
// 1000 and a length of 600, a now of 550 gives 150 elapsed and a share of 0.75. At 400 nothing has
// elapsed and there is no share; at 1000 the share is 0, and from 1001 there is none. A length of
// 0 returns before the division.
std::optional<float> UnionFightEventRender::RemainingShare(int64_t lNow, int64_t lEndTime, int nBuffTime) {
    const int64_t elapsed = lNow + nBuffTime - lEndTime;
    if (nBuffTime <= 0 || elapsed < 1 || elapsed > nBuffTime) return std::nullopt;
    return std::max(0.0f, 1.0f - static_cast<float>(elapsed) / static_cast<float>(nBuffTime));
}

void UnionFightEventRender::OnCreate() { PressTime = Param("monster_rise_buildsuppress"); }

void UnionFightEventRender::OnSetData() {
    ARender::OnSetData();
    if (const auto buff = data().As<EventBuff>()) {
        const auto vo = New<EventBuffVO>(buff);
        m_BuffIcon->SetPicture(TResources::LoadSprite(vo->EventBuffBaseVO->IconStr(), "png"));
        m_BuffName->SetText(vo->EventBuffBaseVO->NameStr());
        m_Buff->SetActive(true);
        m_Building->SetActive(false);
    } else if (const auto building = data().As<ExBuildingInfo>()) {
        // The name is not set here: RefreshCor writes it together with the countdown.
        const auto row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->bulid_id);
        const Ptr<Picture> icon = TResources::LoadSprite(row->Icon(), "png");
        m_BuildingIcon->SetPicture(icon ? icon : TResources::LoadSprite("glyph/castle"));
        m_Buff->SetActive(false);
        m_Building->SetActive(true);
    }
    // The row may be given new data, so the loop started for the previous item is stopped first.
    m_Tick.Stop();
    m_Tick = StartTask(RefreshCor());
}

// Looks at data() again on each pass instead of keeping the item. It has no exit of its own and
// runs until its task is stopped.
Task UnionFightEventRender::RefreshCor() {
    for (;;) {
        if (const auto buff = data().As<EventBuff>()) {
            const int length = EventBuffProxy::GetInstance()->GetDataVOByID(buff->buff_id)->BuffTime;
            const std::optional<float> share = RemainingShare(Now(), buff->end_time, length);
            m_BuffBar->SetValue(share.value_or(1.0f));
            // Without a share the bar stands full, and the service is asked to update on each such
            // pass.
            if (!share) BuffService::GetInstance()->ForceUpdateEventBuff();
        } else if (const auto building = data().As<ExBuildingInfo>()) {
            const std::string name = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->bulid_id)->Name;
            // Suppression lasts PressTime from the building's begin_time: begun at 1000 with a
            // PressTime of 300, at 1100 there are 200 left, shown in brackets after the name. From
            // 1300 on the name stands alone.
            const int64_t left = static_cast<int64_t>(building->begin_time) + PressTime - Now();
            m_BuildingName->SetText(left > 0 ? name + LM::GetText("com@Brackets", TimeUtil::GetTimeString(left))
                                             : name);
        }
        co_await Wait::Seconds(1);
    }
}

// A buff leads to the buff tab of the hints panel, a building to its position. Either way the
// window then closes, even if no hints panel could be created; a row with neither does nothing.
void UnionFightEventRender::OnGoToBtnClick() {
    const auto view = GetNode()->GetComponentInParent<UnionFightEventView>();
    if (data().As<EventBuff>()) {
        if (const auto hints = QuickHintInfoView::Create()) hints->OnFuncBtnClick(QuickHintInfoView::kEventBuffTab);
    } else if (const auto building = data().As<ExBuildingInfo>()) {
        New<HandleMoveToPosCommand>()->Excute(Value(building->pos));
    } else {
        return;
    }
    if (view) view->DestroyCanvas();
}

} // namespace zen
