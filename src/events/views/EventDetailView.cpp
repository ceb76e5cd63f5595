#include "events/views/EventDetailView.h"

#include "alliance/views/emblem/UnionIcon.h"
#include "base/Log.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "events/views/EventHelpView.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/ProtoExtensionMethods.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "ui/SourceConfig.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/event/EventDetailView";
constexpr std::string_view kRoot = "Panel/Panel/Panel/";
constexpr float kFirstRefresh = 0.085f;
constexpr int kPrepare = 2;
constexpr int kFight = 3;
constexpr int kReward = 4;
constexpr int kEnded = 5;
constexpr int kCoreRing = 0;
constexpr int kHubRing = 1;
constexpr int kHubs = 3;
/// Sprite indices of the hubs' pictures.
constexpr int kUnheld = 0;
constexpr int kOwn = 1;
constexpr int kOther = 2;
/// A holder id from which the suppression of the core counts.
constexpr int kFirstSuppressingUnion = 10'001;
constexpr float kSlideTime = 0.2f;

Ptr<PvPService> Events() { return PvPService::GetInstance(); }

int OwnUnionId() {
    const auto login = LoginService::GetInstance();
    return login->HasUnion() ? login->LoginInfo()->union_data->union_id : -1;
}

Ref<Node> Part(const Component& owner, std::string_view path) {
    return owner.GetNode()->Find(fmt::format("{}{}", kRoot, path));
}

} // namespace

void EventDetailView::Describe(Type<EventDetailView>& type) {
    type.Field("PivotBGList", &EventDetailView::PivotBGList)
        .Field("PivotRightIconList", &EventDetailView::PivotRightIconList)
        .Handler("OnGoToButtonClick", &EventDetailView::OnGoToButtonClick)
        .Handler("OnHelpButtonClick", &EventDetailView::OnHelpButtonClick)
        .Handler("GoToPvPBuilding", &EventDetailView::GoToPvPBuilding)
        .Handler("OnDoFightKPanelSlide", &EventDetailView::OnDoFightKPanelSlide)
        .Handler("Close", &EventDetailView::Close);
}

Ref<EventDetailView> EventDetailView::create() { return Instantiate<EventDetailView>(kTemplate); }

void EventDetailView::OnCreate() {
    const auto events = PvPService::Existing();
    const bool shared = events && events->IsInit() && events->isServerPvPOpen();
    TExtensionMethods::GetTransform(this, "Panel/Panel/TitleText_2")->SetActive(!shared);
    TExtensionMethods::GetTransform(this, "Panel/Panel/TitleText_2_Server")->SetActive(shared);
    if (events) events->Listen(PvPService::PVP_EVENT_CHANGE, {this, &EventDetailView::Refresh});
}

void EventDetailView::OnStart() {
    RepressTime = ParamConfProxy::GetInstance()->GetParam<int>("pvp_suppress_time");
    const Ptr<NodeProxy> shown = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<DBArmyDesc>& army = LoginService::GetInstance()->Home()->army_info;
    if (army && shown) {
        armyinfo = army->out_army_list.Find([&](const Ptr<ArmyInfo>& fleet) {
            return fleet->show_info && fleet->show_info->target && shown->isPvPNode(fleet->show_info->target->s);
        });
    }
    if (armyinfo && armyinfo->hero_inst_id > 0)
        herovo = DrawCardService::GetInstance()->getOwnHeroVOByInstID(armyinfo->hero_inst_id);
    Reschedule(kFirstRefresh, &EventDetailView::Refresh);
}

void EventDetailView::OnDestroy() { m_Tick.Cancel(); }

void EventDetailView::ShowFleet() {
    const auto image = [this](std::string_view path) { return Part(*this, path)->GetComponent<Image>(); };
    const auto text = [this](std::string_view path) { return Part(*this, path)->GetComponent<TText>(); };
    if (herovo) {
        TResources::LoadSprite(image("Panel_L/HeroImage"), herovo->iconPortraitStr(), "png");
        text("Panel_L/LVText")->SetText(LM::GetText("com@LevelText", herovo->level));
        image("Panel_L/FleetImage")->SetColor(SourceConfig::getRankColorByRank(herovo->rank()));
    }
    const Ptr<ArmyShowInfo> fleet = armyinfo ? armyinfo->show_info : nullptr;
    if (fleet) {
        text("Panel_L/FleetImage/Text")->SetText(fleet->fleet_name);
        text("Panel_L/PowerText")->SetText(LM::GetFormat(fleet->power));
        const auto status = text("Panel_L/StatusText");
        status->SetText(LM::GetText(fmt::format("ArmyShowInfo@Status{}", GetStatus(fleet))));
        const bool busy = fleet->status == 1 || fleet->status == 8;
        status->SetFontColor(!IsOperational(fleet) ? FontColor::RED : busy ? FontColor::YELLOW : FontColor::GREEN);
    } else {
        text("Panel_L/FleetImage/Text")->SetText(LM::GetText("com@EventDetailFleetName"));
    }
    Part(*this, "Panel_L/FleetIcon")->SetActive(fleet && !herovo);
    Part(*this, "Panel_L/HeroImage")->SetActive(!fleet || herovo);
    Part(*this, "Panel_L/FleetImage")->SetActive(bool(fleet));
    Part(*this, "Panel_L/Image (1)")->SetActive(bool(fleet));
    Part(*this, "Panel_L/NoFleet")->SetActive(!fleet);
}

void EventDetailView::Refresh() {
    const auto events = Events();
    TExtensionMethods::GetTransform(this, "Panel/Panel/bg_Server")->SetActive(events->isServerPvPOpen());
    TExtensionMethods::GetTransform(this, "Panel/Panel/bg")->SetActive(events->isSelfPvPOpen());
    const bool shared = events->isServerPvPOpen();
    TExtensionMethods::GetTransform(this, "Panel/Panel/FightKPanel")->SetActive(shared);
    TExtensionMethods::GetTransform(this, "Panel/Panel/Button")->SetActive(shared);
    if (shared) {
        TExtensionMethods::GetTUI<SimpleVList>(this, "Panel/Panel/FightKPanel/list")
            ->SetDataProvider(events->ServerPVPServerVOList());
    }
    ShowFleet();
    Part(*this, "Panel_R/DescText")->GetComponent<Label>()->SetText(LMForConf::GetText("pvp_activity_desc"));

    const int home = LoginService::GetInstance()->BaseK();
    List<Ptr<HingeStatus>> hinges;
    if (IsServerKeLaKen) {
        ieinfo = nullptr;
        if (events->PVPEvent_K() != home || !events->ServerPVPInstanceEventInfo()) {
            events->reqGetEventInfoList(8);
            Log::Error("EventDetailView - no shared zone of the home server is known; asked for it");
            return;
        }
        ifeinfo = events->ServerPVPInstanceEventInfo();
        hinges = ifeinfo->hinge_status;
    } else {
        ifeinfo = nullptr;
        if (events->PVPEvent_K() != home || !events->PVPInstanceEventInfo()) {
            events->reqGetEventInfoList(1);
            Log::Error("EventDetailView - no zone of the home server is known; asked for it");
            return;
        }
        ieinfo = events->PVPInstanceEventInfo();
        hinges = ieinfo->hinge_status;
    }
    ShowHinges(hinges);
    m_Tick.Cancel();
    Tick();
    m_Tick = CallEvery(1, 1, &EventDetailView::Tick);
}

void EventDetailView::ShowHinges(const List<Ptr<HingeStatus>>& hinges) {
    shuniuList.Clear();
    hexinHingeStatus = New<HingeStatus>();
    const Ptr<NodeProxy> home = NodeProxy::getProxyByK(LoginService::GetInstance()->BaseK());
    for (const Ptr<HingeStatus>& hinge : hinges) {
        if (!hinge->pos || !home) continue;
        const int ring = home->getPvPNodeRing(hinge->pos->s);
        if (ring == kCoreRing) hexinHingeStatus = hinge;
        if (ring == kHubRing) shuniuList.Add(hinge);
    }
    shuniuList.Sort([](const Ptr<HingeStatus>& a, const Ptr<HingeStatus>& b) { return a->pos->s < b->pos->s; });

    const bool held = hexinHingeStatus->union_id >= 1;
    Part(*this, "Panel_M/CorePanel/Image")->SetActive(!held);
    const Ref<Node> emblem = Part(*this, "Panel_M/CorePanel/UnionIcon");
    emblem->SetActive(held);
    if (held) emblem->GetComponent<UnionIcon>()->SetData(hexinHingeStatus->union_id);
    for (int i = 0; i < kHubs; ++i) ShowHub(i + 1, shuniuList.Count() == kHubs ? shuniuList[i] : nullptr);
}

void EventDetailView::ShowHub(int place, const Ptr<HingeStatus>& hinge) {
    const Ref<Node> hub = Part(*this, fmt::format("Panel_M/Panel/Panel_{}", place));
    const auto text = hub->Find("Text")->GetComponent<TText>();
    const auto look = [&](int sprite, FontColor color) {
        hub->GetComponent<Image>()->SetPicture(PivotBGList.GetOr(sprite));
        hub->Find("RIcon")->GetComponent<Image>()->SetPicture(PivotRightIconList.GetOr(sprite));
        text->SetFontColor(color);
    };
    const int home = LoginService::GetInstance()->BaseK();
    if (hinge && hinge->union_id == OwnUnionId()) {
        look(kOwn, FontColor::BLUE);
        const std::string& nick = LoginService::GetInstance()->LoginInfo()->union_data->union_nick;
        text->SetText(IsServerKeLaKen ? LM::GetText("com@KingdomLabel", nick, home) : nick);
        return;
    }
    if (!hinge || hinge->union_id < PvPService::kFirstUnionID) {
        look(kUnheld, FontColor::GRAY);
        text->SetText(LM::GetText("com@Neutral"));
        return;
    }
    look(kOther, FontColor::RED);
    const bool shared = IsServerKeLaKen;
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
        hinge->union_id, [text, shared](const Ptr<UnionSimpleInfo>& alliance) {
            if (!alliance || !text) return;
            text->SetText(shared ? LM::GetText("com@KingdomLabel", alliance->union_nick, alliance->union_server)
                                 : alliance->union_nick);
        });
}

std::optional<EventDetailView::Phase> EventDetailView::ShownPhase() const {
    if (ieinfo)
        return Phase{ieinfo->status, ieinfo->begin_time, ieinfo->pre_time, ieinfo->total_time, ieinfo->gift_time};
    if (ifeinfo)
        return Phase{ifeinfo->status, ifeinfo->begin_time, ifeinfo->pre_time, ifeinfo->total_time, ifeinfo->gift_time};
    return std::nullopt;
}

void EventDetailView::Tick() {
    const std::optional<Phase> phase = ShownPhase();
    if (!phase) return;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    const bool repressed = Events()->isRepressEnd();
    const int64_t start = repressed ? static_cast<int64_t>(hexinHingeStatus->begin_time) : phase->begin;
    int64_t end = start;
    if (phase->status == kPrepare) end = start + phase->pre;
    if (phase->status == kFight) end = start + phase->pre + phase->total;
    if (phase->status == kReward)
        end = repressed ? start + phase->gift : start + phase->pre + phase->total + phase->gift;
    const auto time = Part(*this, "Panel_R/TimeText")->GetComponent<Label>();
    const auto name = Part(*this, "Panel_R/StatusText")->GetComponent<Label>();
    if (end <= now) {
        if (phase->status == kEnded) return GetNode()->Destroy();
        time->SetText("");
        name->SetText("");
    } else {
        time->SetText(TimeUtil::GetTimeString(end - now));
        name->SetText(LM::GetText(fmt::format("com@EventDetailStatus_{}", phase->status)));
    }
    const auto repress = Part(*this, "Panel_M/Text")->GetComponent<Label>();
    const bool suppressing = hexinHingeStatus->pos && Events()->isPVPEventBeginFight() &&
                             hexinHingeStatus->union_id >= kFirstSuppressingUnion;
    const int64_t repressEnd = static_cast<int64_t>(hexinHingeStatus->begin_time) + RepressTime;
    if (!suppressing || repressEnd <= now) {
        repress->SetText("");
    } else {
        repress->SetText(LM::GetText("com@EventDetailRepressTime", TimeUtil::GetTimeString(repressEnd - now)));
    }
}

void EventDetailView::OnGoToButtonClick() {
    SendAnalyticsEvent("btn_fracture_goto", nullptr);
    if (Scene::ActiveName() != LevelNameEnum::StarCloudScene) {
        Events()->isPvpDetailGoTo = true;
        ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
    } else if (SwitchFromPvPAndNormal::instance && SwitchFromPvPAndNormal::instance->isNormal()) {
        SwitchFromPvPAndNormal::instance->switchView();
    }
    GetNode()->Destroy();
}

void EventDetailView::OnHelpButtonClick() {
    SendAnalyticsEvent("btn_help_system", "PVP");
    EventHelpView::Create()->SetPreView(GetNode(), true);
}

void EventDetailView::GoToPvPBuilding(int index) {
    SendAnalyticsEvent("btn_fracture_view_system", index);
    const Ptr<HingeStatus> hinge = index == 0 ? hexinHingeStatus : shuniuList.GetOr(index - 1);
    if (hinge && hinge->pos) New<HandleMoveToPosCommand>()->Excute(hinge->pos);
    GetNode()->Destroy();
}

void EventDetailView::OnDoFightKPanelSlide() {
    const Ref<Node> list = TExtensionMethods::GetTransform(this, "Panel/Panel/FightKPanel");
    const Ref<Node> arrow = TExtensionMethods::GetTransform(this, "Panel/Panel/Button/Panel/Image");
    m_ListShown = !m_ListShown;
    const Vec2 at = list->AnchoredPosition();
    m_Slide.Kill();
    m_Slide = Tween::MoveAnchored(list, {m_ListShown ? 0 : list->Size().x + 16, at.y}, kSlideTime);
    m_Turn.Kill();
    m_Turn = Tween::RotateLocal(arrow, Quat(glm::radians(Vec3(0, 0, m_ListShown ? 0 : 90))), kSlideTime);
    TExtensionMethods::GetTransform(this, "Panel/Panel/Panel/Panel_M")->SetActive(!m_ListShown);
    TExtensionMethods::GetTransform(this, "Panel/Panel/Button/line")->SetActive(!m_ListShown);
}

void EventDetailFightKPanelRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ServerVO> server = m_pData.As<ServerVO>();
    if (!server) return;
    GetNode()->Find("Text_1")->GetComponent<Label>()->SetText(server->Name);
    GetNode()->Find("Text_2")->GetComponent<Label>()->SetText(std::to_string(server->ID));
}

} // namespace zen
