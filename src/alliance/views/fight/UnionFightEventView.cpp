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
#include "ui/view/PartHelpers.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

using view_parts::SetText;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

int64_t Param(std::string_view key) { return ParamConfProxy::GetInstance()->GetParam<int>(key); }

using view_parts::Part;

} // namespace

void UnionFightEventView::Describe(Type<UnionFightEventView>& type) {
    type.Handler("BuffBuildingSTabChangeEvent", &UnionFightEventView::BuffBuildingSTabChangeEvent)
        .Handler("OnMoreBtnClick", &UnionFightEventView::OnMoreBtnClick)
        .Handler("OnCloseVIewBtnClick", &UnionFightEventView::OnCloseVIewBtnClick);
}

Ref<UnionFightEventView> UnionFightEventView::create() { return Instantiate<UnionFightEventView>(kTemplate); }

int64_t UnionFightEventView::StageEnd(const UnionEventInfo& info, int64_t lReadyTime, int64_t lDurationTime) {
    const int64_t begin = info.begin_time;
    if (info.status == kPreparing) return begin + lReadyTime;
    if (info.status == kRunning) return begin + lReadyTime + lDurationTime;
    return 0;
}

void UnionFightEventView::OnCreate() {
    BaseCanvas::OnCreate();
    const Ref<Node> root = GetNode()->Find("Panel/Panel");
    if (!root) return;
    m_TitleText = Part<Label>(root, "Text");
    m_TimeText = Part<Label>(root, "TimeText");
    m_SimplePanel = root->Find("Panel_1/SimplePanel");
    m_SimpleText = Part<Label>(root, "Panel_1/SimplePanel/Text");
    m_DetailPanel = root->Find("Panel_1/DetailPanel");
    m_DetailText = Part<Label>(root, "Panel_1/DetailPanel/mask/Viewport/Content/Text");
    m_UnionPanel = root->Find("PanelBottom/Panel_1");
    m_BuildingCountText = Part<Label>(root, "PanelBottom/Panel_1/Text_1");
    m_BuffCountText = Part<Label>(root, "PanelBottom/Panel_1/Text_2");
    m_NoUnionPanel = root->Find("PanelBottom/Panel_2");
    m_UnionIcon = root->Find("PanelBottom/UnionIcon");
    m_BuffList = Part<SimpleVList>(root, "Panel_2/mask_1/list/Viewport/Content");
    m_BuffMask = root->Find("Panel_2/mask_1");
    m_BuildingMask = root->Find("Panel_2/mask_2");
    m_BuffEmpty = root->Find("Panel_2/mask_1/Text");
    m_BuildingList = Part<SimpleVList>(root, "Panel_2/mask_2/list/Viewport/Content");
    m_BuildingEmpty = root->Find("Panel_2/mask_2/Text");
    m_Tab = Part<SimpleTab>(root, "Panel_2/SimpleTab");
    m_ReadyTime = Param("monster_rise_readytime");
    m_DurationTime = Param("monster_rise_durationtime");
    const auto pvp = PvPService::GetInstance();
    m_Info = pvp->UnionEventInfo();
    if (m_Tab) m_Tab->OnTabChangeEvent.Add({this, &UnionFightEventView::BuffBuildingSTabChangeEvent});
    pvp->Listen(PvPService::ON_UNION_EVENT_INFO_CHANGE, {this, &UnionFightEventView::RefreshView});
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ONEVENT_BUILDING_CHANGE,
                                                     {this, &UnionFightEventView::RefreshView});
}

void UnionFightEventView::OnStart() {
    BaseCanvas::OnStart();
    RefreshView();
}

void UnionFightEventView::OnDestroy() {
    m_Countdown.Stop();
    if (const auto pvp = PvPService::Existing())
        pvp->RemoveEventListener(PvPService::ON_UNION_EVENT_INFO_CHANGE, {this, &UnionFightEventView::RefreshView});
    if (const auto alliance = UnionCreateAndJoinService::Existing())
        alliance->RemoveEventListener(UnionCreateAndJoinService::ONEVENT_BUILDING_CHANGE,
                                      {this, &UnionFightEventView::RefreshView});
    BaseCanvas::OnDestroy();
}

void UnionFightEventView::FillLists() {
    const bool member = LoginService::GetInstance()->HasUnion();
    const List<Ptr<EventBuff>> buffs =
        member ? BuffService::GetInstance()->GetPVPEventBuffList() : List<Ptr<EventBuff>>();
    const List<Ptr<ExBuildingInfo>> buildings =
        member ? PvPService::GetInstance()->GetSelfUnionPressSpaceBuildingVOList() : List<Ptr<ExBuildingInfo>>();
    if (m_BuffList) m_BuffList->SetDataProvider(buffs);
    if (m_BuffEmpty) m_BuffEmpty->SetActive(buffs.Empty());
    if (m_BuildingList) m_BuildingList->SetDataProvider(buildings);
    if (m_BuildingEmpty) m_BuildingEmpty->SetActive(buildings.Empty());
}

void UnionFightEventView::RefreshView() {
    SetText(m_TitleText, LMForConf::GetText("pirates_rise_title"));
    SetText(m_SimpleText, LM::Replace(LMForConf::GetText("pirates_rise_abstract")));
    SetText(m_DetailText, LM::Replace(LMForConf::GetText("pirates_rise_desc")));
    const auto login = LoginService::GetInstance();
    const bool member = login->HasUnion();
    if (member && m_UnionIcon)
        if (const auto icon = m_UnionIcon->GetComponent<UnionIcon>())
            icon->SetUnionIconInfo(login->LoginInfo()->union_data->union_icon_info);
    if (m_UnionIcon) m_UnionIcon->SetActive(member);
    if (m_UnionPanel) m_UnionPanel->SetActive(member);
    if (m_NoUnionPanel) m_NoUnionPanel->SetActive(!member);
    FillLists();
    const int buildings = member ? PvPService::GetInstance()->GetSelfUnionPressSpaceBuildingVOList().Count() : 0;
    const int buffs = member ? BuffService::GetInstance()->GetPVPEventBuffList().Count() : 0;
    SetText(m_BuildingCountText, LM::GetText("com@EventFightDesc_1", buildings));
    SetText(m_BuffCountText, LM::GetText("com@EventFightDesc_2", buffs));
    checkEventInfo();
}

void UnionFightEventView::checkEventInfo() {
    // The record is replaced as the event moves on: the current one tells the stage, and its absence the end.
    const Ptr<UnionEventInfo> current = PvPService::GetInstance()->UnionEventInfo();
    if (!current) {
        if (m_Info) DestroyCanvas();
        return;
    }
    m_Info = current;
    if (m_Info->status != kPreparing && m_Info->status != kRunning) return DestroyCanvas();
    m_Countdown.Stop();
    m_Countdown = StartTask(checkTime());
}

Task UnionFightEventView::checkTime() {
    for (;;) {
        const int64_t left = StageEnd(*m_Info, m_ReadyTime, m_DurationTime) - Now();
        if (left < 1) {
            SetText(m_TimeText, "");
            co_return;
        }
        SetText(m_TimeText, LM::GetText(fmt::format("com@EventDetailStatus_{}", m_Info->status)) + " " +
                                TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

void UnionFightEventView::BuffBuildingSTabChangeEvent(int nIndex) {
    FillLists();
    for (const auto& [mask, index] : {std::pair{m_BuffMask, 0}, std::pair{m_BuildingMask, 1}})
        if (mask) mask->SetActive(index == nIndex);
}

void UnionFightEventView::OnMoreBtnClick() {
    if (m_SimplePanel) m_SimplePanel->SetActive(false);
    if (m_DetailPanel) m_DetailPanel->SetActive(true);
}

// A row.

void UnionFightEventRender::Describe(Type<UnionFightEventRender>& type) {
    type.Handler("OnGoToBtnClick", &UnionFightEventRender::OnGoToBtnClick);
}

std::optional<float> UnionFightEventRender::RemainingShare(int64_t lNow, int64_t lEndTime, int nBuffTime) {
    const int64_t elapsed = lNow + nBuffTime - lEndTime;
    if (nBuffTime <= 0 || elapsed < 1 || elapsed > nBuffTime) return std::nullopt;
    return std::max(0.0f, 1.0f - static_cast<float>(elapsed) / static_cast<float>(nBuffTime));
}

void UnionFightEventRender::OnCreate() {
    const Ref<Node> root = GetNode();
    m_Buff = root->Find("Buff");
    m_BuffIcon = Part<Image>(root, "Buff/Icon/Image");
    m_BuffName = Part<Label>(root, "Buff/Text");
    m_BuffBar = Part<Slider>(root, "Buff/ProgressBar");
    m_Building = root->Find("Building");
    m_BuildingIcon = Part<Image>(root, "Building/Icon/Image");
    m_BuildingName = Part<Label>(root, "Building/Text");
    PressTime = Param("monster_rise_buildsuppress");
}

void UnionFightEventRender::OnSetData() {
    ARender::OnSetData();
    if (const auto buff = data().As<EventBuff>()) {
        const auto vo = New<EventBuffVO>(buff);
        if (m_BuffIcon) m_BuffIcon->SetPicture(TResources::LoadSprite(vo->EventBuffBaseVO->IconStr(), "png"));
        SetText(m_BuffName, vo->EventBuffBaseVO->NameStr());
        if (m_Buff) m_Buff->SetActive(true);
        if (m_Building) m_Building->SetActive(false);
    } else if (const auto building = data().As<ExBuildingInfo>()) {
        const auto row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->bulid_id);
        if (m_BuildingIcon) {
            const Ptr<Picture> icon = TResources::LoadSprite(row->Icon(), "png");
            m_BuildingIcon->SetPicture(icon ? icon : TResources::LoadSprite("glyph/castle"));
        }
        if (m_Buff) m_Buff->SetActive(false);
        if (m_Building) m_Building->SetActive(true);
    }
    m_Tick.Stop();
    m_Tick = StartTask(RefreshCor());
}

Task UnionFightEventRender::RefreshCor() {
    for (;;) {
        if (const auto buff = data().As<EventBuff>()) {
            const int length = EventBuffProxy::GetInstance()->GetDataVOByID(buff->buff_id)->BuffTime;
            const std::optional<float> share = RemainingShare(Now(), buff->end_time, length);
            if (m_BuffBar) m_BuffBar->SetValue(share.value_or(1.0f));
            if (!share) BuffService::GetInstance()->ForceUpdateEventBuff();
        } else if (const auto building = data().As<ExBuildingInfo>()) {
            const std::string name = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->bulid_id)->Name;
            const int64_t left = static_cast<int64_t>(building->begin_time) + PressTime - Now();
            SetText(m_BuildingName,
                    left > 0 ? name + LM::GetText("com@Brackets", TimeUtil::GetTimeString(left)) : name);
        }
        co_await Wait::Seconds(1);
    }
}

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
