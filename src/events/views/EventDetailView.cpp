/*
 * Shows the state of the PvP zone: the player's fleet there, who holds the core and the hubs, and
 * the time left in the current phase. OnStart looks up the fleet and its hero once, and Refresh
 * then fills the view, also whenever PvPService signals a change. Refresh takes its data from the
 * solo or the shared event, as IsServerKeLaKen says, and passes the hinges to ShowHinges before it
 * starts Tick. That order is needed, because Tick reads the core's record that ShowHinges puts in
 * place. The buttons move the camera or change the scene and then close the view.
 */
#include "events/views/EventDetailView.h"

#include "alliance/views/emblem/UnionIcon.h"
#include "base/Log.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/ParamConfProxy.h"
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
constexpr float kFirstRefresh = 0.085f;
// Values of the event's status; Tick derives the end of the running phase from them, and the
// number is also part of the key of the phase text.
constexpr int kPrepare = 2;
constexpr int kFight = 3;
constexpr int kReward = 4;
constexpr int kEnded = 5;
constexpr int kCoreRing = 0;
constexpr int kHubRing = 1;
constexpr int kHubs = 3;
/// Sprite indices of the hubs' pictures.
constexpr int kUnheld = 0;
// One index serves both picture lists, so PivotBGList and PivotRightIconList must keep the same
// order.
constexpr int kOwn = 1;
constexpr int kOther = 2;
/// A holder id from which the suppression of the core counts.
constexpr int kFirstSuppressingUnion = 10'001;
constexpr float kSlideTime = 0.2f;

Ptr<PvPService> Events() { return PvPService::GetInstance(); }

int OwnUnionId() {
    const auto login = LoginService::GetInstance();
    // Without an alliance the result is -1 and not 0, so a hub with holder id 0 is not taken for
    // the player's own. ShowHub relies on this, as it reads union_data after a match.
    return login->HasUnion() ? login->LoginInfo()->union_data->union_id : -1;
}

} // namespace

void EventDetailView::Describe(Type<EventDetailView>& type) {
    // The code below reads these members but does not assign them; they are bound by the names
    // given here, so a name has to agree with the one in the template.
    type.Field("PivotBGList", &EventDetailView::PivotBGList)
        .Field("PivotRightIconList", &EventDetailView::PivotRightIconList)
        .Field("m_SoloTitle", &EventDetailView::m_SoloTitle)
        .Field("m_SharedTitle", &EventDetailView::m_SharedTitle)
        .Field("m_SoloBack", &EventDetailView::m_SoloBack)
        .Field("m_SharedBack", &EventDetailView::m_SharedBack)
        .Field("m_Servers", &EventDetailView::m_Servers)
        .Field("m_ServerList", &EventDetailView::m_ServerList)
        .Field("m_SlideButton", &EventDetailView::m_SlideButton)
        .Field("m_SlideArrow", &EventDetailView::m_SlideArrow)
        .Field("m_SlideLine", &EventDetailView::m_SlideLine)
        .Field("m_Holders", &EventDetailView::m_Holders)
        .Field("m_HeroImage", &EventDetailView::m_HeroImage)
        .Field("m_Level", &EventDetailView::m_Level)
        .Field("m_FleetImage", &EventDetailView::m_FleetImage)
        .Field("m_FleetName", &EventDetailView::m_FleetName)
        .Field("m_Power", &EventDetailView::m_Power)
        .Field("m_Status", &EventDetailView::m_Status)
        .Field("m_FleetIcon", &EventDetailView::m_FleetIcon)
        .Field("m_Divider", &EventDetailView::m_Divider)
        .Field("m_NoFleet", &EventDetailView::m_NoFleet)
        .Field("m_Desc", &EventDetailView::m_Desc)
        .Field("m_CoreFree", &EventDetailView::m_CoreFree)
        .Field("m_CoreEmblem", &EventDetailView::m_CoreEmblem)
        .Field("m_Hubs", &EventDetailView::m_Hubs)
        .Field("m_Time", &EventDetailView::m_Time)
        .Field("m_Phase", &EventDetailView::m_Phase)
        .Field("m_Suppression", &EventDetailView::m_Suppression)
        .Handler("OnGoToButtonClick", &EventDetailView::OnGoToButtonClick)
        .Handler("OnHelpButtonClick", &EventDetailView::OnHelpButtonClick)
        .Handler("GoToPvPBuilding", &EventDetailView::GoToPvPBuilding)
        .Handler("OnDoFightKPanelSlide", &EventDetailView::OnDoFightKPanelSlide)
        .Handler("Close", &EventDetailView::Close);
}

Ref<EventDetailView> EventDetailView::create() { return Instantiate<EventDetailView>(kTemplate); }

void EventDetailView::OnCreate() {
    const auto events = PvPService::Existing();
    // The title is chosen once, while Refresh sets the backgrounds again on each call. Without a
    // ready service the solo title is used.
    const bool shared = events && events->IsInit() && events->isServerPvPOpen();
    m_SoloTitle->SetActive(!shared);
    m_SharedTitle->SetActive(shared);
    if (events) events->Listen(PvPService::PVP_EVENT_CHANGE, {this, &EventDetailView::Refresh});
}

void EventDetailView::OnStart() {
    RepressTime = ParamConfProxy::GetInstance()->GetParam<int>("pvp_suppress_time");
    const Ptr<NodeProxy> shown = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<DBArmyDesc>& army = LoginService::GetInstance()->Home()->army_info;
    // Looks for a fleet that is out and whose target lies in the PvP zone of the kingdom on show.
    // If there is none, or the army or kingdom data is absent, armyinfo stays null and ShowFleet
    // draws its empty form.
    if (army && shown) {
        armyinfo = army->out_army_list.Find([&](const Ptr<ArmyInfo>& fleet) {
            return fleet->show_info && fleet->show_info->target && shown->isPvPNode(fleet->show_info->target->s);
        });
    }
    // A fleet can travel without a hero; then herovo stays null and ShowFleet shows the plain
    // fleet icon.
    if (armyinfo && armyinfo->hero_inst_id > 0)
        herovo = DrawCardService::GetInstance()->getOwnHeroVOByInstID(armyinfo->hero_inst_id);
    Reschedule(kFirstRefresh, &EventDetailView::Refresh);
}

void EventDetailView::OnDestroy() { m_Tick.Cancel(); }

void EventDetailView::ShowFleet() {
    if (herovo) {
        TResources::LoadSprite(m_HeroImage, herovo->iconPortraitStr(), "png");
        m_Level->SetText(LM::GetText("com@LevelText", herovo->level));
        m_FleetImage->SetColor(SourceConfig::getRankColorByRank(herovo->rank()));
    }
    const Ptr<ArmyShowInfo> fleet = armyinfo ? armyinfo->show_info : nullptr;
    if (fleet) {
        m_FleetName->SetText(fleet->fleet_name);
        m_Power->SetText(LM::GetFormat(fleet->power));
        m_Status->SetText(LM::GetText(fmt::format("ArmyShowInfo@Status{}", GetStatus(fleet))));
        const bool busy = fleet->status == 1 || fleet->status == 8;
        // The test for red comes first, so a fleet that is not operational is red even when its
        // status is 1 or 8.
        m_Status->SetFontColor(!IsOperational(fleet) ? FontColor::RED : busy ? FontColor::YELLOW : FontColor::GREEN);
    } else {
        m_FleetName->SetText(LM::GetText("com@EventDetailFleetName"));
    }
    // This condition is the exact opposite of the next one, so either the icon or the hero picture
    // is visible. Without a fleet it is the picture, together with m_NoFleet.
    m_FleetIcon->SetActive(fleet && !herovo);
    m_HeroImage->GetNode()->SetActive(!fleet || herovo);
    m_FleetImage->GetNode()->SetActive(bool(fleet));
    m_Divider->SetActive(bool(fleet));
    m_NoFleet->SetActive(!fleet);
}

void EventDetailView::Refresh() {
    const auto events = Events();
    m_SharedBack->SetActive(events->isServerPvPOpen());
    m_SoloBack->SetActive(events->isSelfPvPOpen());
    const bool shared = events->isServerPvPOpen();
    m_Servers->SetActive(shared);
    m_SlideButton->SetActive(shared);
    if (shared) m_ServerList->SetDataProvider(events->ServerPVPServerVOList());
    ShowFleet();
    m_Desc->SetText(LMForConf::GetText("pvp_activity_desc"));

    const int home = LoginService::GetInstance()->BaseK();
    List<Ptr<HingeStatus>> hinges;
    if (IsServerKeLaKen) {
        // Dropping the other kind of info keeps at most one of the two set. ShownPhase looks at
        // ieinfo first, so a leftover there would hide the times of the shared event.
        ieinfo = nullptr;
        // Data of another kingdom, or none, is not drawn: the view asks for the home server's and
        // stops here. Fleet and description are already up to date, while hubs and countdown stay
        // as they were until Refresh runs again.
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
    // Refresh can run many times, so the former timer is cancelled, or several would tick side by
    // side. The direct call to Tick fills the texts at once and not a second later.
    m_Tick.Cancel();
    Tick();
    m_Tick = CallEvery(1, 1, &EventDetailView::Tick);
}

void EventDetailView::ShowHinges(const List<Ptr<HingeStatus>>& hinges) {
    shuniuList.Clear();
    // An empty record stands in for the core, so the code below and Tick can read hexinHingeStatus
    // without a null check even when no hinge lies on the core ring.
    hexinHingeStatus = New<HingeStatus>();
    const Ptr<NodeProxy> home = NodeProxy::getProxyByK(LoginService::GetInstance()->BaseK());
    for (const Ptr<HingeStatus>& hinge : hinges) {
        // Hinges without a position can't be given a ring and are left out, which also lets the
        // sort below read pos freely. Without the home kingdom's proxy the whole list is skipped.
        if (!hinge->pos || !home) continue;
        const int ring = home->getPvPNodeRing(hinge->pos->s);
        if (ring == kCoreRing) hexinHingeStatus = hinge;
        if (ring == kHubRing) shuniuList.Add(hinge);
    }
    // Sorting by s gives each hub a fixed place, whatever order the hinges arrive in: 305, 120,
    // 210 become 120, 210, 305 for places 0, 1 and 2. GoToPvPBuilding counts on the same order.
    shuniuList.Sort([](const Ptr<HingeStatus>& a, const Ptr<HingeStatus>& b) { return a->pos->s < b->pos->s; });

    const bool held = hexinHingeStatus->union_id >= 1;
    m_CoreFree->SetActive(!held);
    m_CoreEmblem->GetNode()->SetActive(held);
    if (held) m_CoreEmblem->SetData(hexinHingeStatus->union_id);
    // Unless exactly three hubs are known, the places can't be matched to them, so each is drawn
    // as neutral. With two hubs found, neither holder is shown.
    for (int i = 0; i < m_Hubs.Count(); ++i) ShowHub(i, shuniuList.Count() == kHubs ? shuniuList.GetOr(i) : nullptr);
}

void EventDetailView::ShowHub(int place, const Ptr<HingeStatus>& hinge) {
    const Ref<Image>& back = m_Hubs[place];
    const Ref<Node> hub = back->GetNode();
    const auto text = hub->Find("Text")->GetComponent<TText>();
    const auto look = [&](int sprite, FontColor color) {
        back->SetPicture(PivotBGList.GetOr(sprite));
        hub->Find("RIcon")->GetComponent<Image>()->SetPicture(PivotRightIconList.GetOr(sprite));
        text->SetFontColor(color);
    };
    const int home = LoginService::GetInstance()->BaseK();
    // The own alliance is tested first because its name is at hand in the login data. In the
    // shared event the home server is added to the nick, as alliances of several servers meet
    // there.
    if (hinge && hinge->union_id == OwnUnionId()) {
        look(kOwn, FontColor::BLUE);
        const std::string& nick = LoginService::GetInstance()->LoginInfo()->union_data->union_nick;
        text->SetText(IsServerKeLaKen ? LM::GetText("com@KingdomLabel", nick, home) : nick);
        return;
    }
    // An id below kFirstUnionID is no player alliance, so such a hub looks the same as one that is
    // missing.
    if (!hinge || hinge->union_id < PvPService::kFirstUnionID) {
        look(kUnheld, FontColor::GRAY);
        text->SetText(LM::GetText("com@Neutral"));
        return;
    }
    look(kOther, FontColor::RED);
    const bool shared = IsServerKeLaKen;
    // The name may arrive later, when the view is already gone. The callback therefore holds
    // copies of the label and the flag instead of this, and checks the label before writing. The
    // colour and pictures are set without waiting for it.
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

// Works out the end of the current phase, shows the time left, and does the same for the
// suppression of the core. It does nothing until Refresh has found an event.
void EventDetailView::Tick() {
    const std::optional<Phase> phase = ShownPhase();
    if (!phase) return;
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    const bool repressed = Events()->isRepressEnd();
    // When isRepressEnd holds, times are counted from the core's begin_time and not from the start
    // of the event.
    const int64_t start = repressed ? static_cast<int64_t>(hexinHingeStatus->begin_time) : phase->begin;
    // With begin 1000, pre 300, total 3600 and gift 600, status 2 ends at 1300, status 3 at 4900
    // and status 4 at 5500. If isRepressEnd holds and the core began at 3000, status 4 ends at
    // 3600 instead. Other statuses keep end = start.
    int64_t end = start;
    if (phase->status == kPrepare) end = start + phase->pre;
    if (phase->status == kFight) end = start + phase->pre + phase->total;
    if (phase->status == kReward)
        end = repressed ? start + phase->gift : start + phase->pre + phase->total + phase->gift;
    // A phase can run out here before a new status has come in. The texts are then blank and the
    // view stays open; it closes itself only for kEnded.
    if (end <= now) {
        if (phase->status == kEnded) return GetNode()->Destroy();
        m_Time->SetText("");
        m_Phase->SetText("");
    } else {
        m_Time->SetText(TimeUtil::GetTimeString(end - now));
        m_Phase->SetText(LM::GetText(fmt::format("com@EventDetailStatus_{}", phase->status)));
    }
    const Ref<Label>& repress = m_Suppression;
    const bool suppressing = hexinHingeStatus->pos && Events()->isPVPEventBeginFight() &&
                             hexinHingeStatus->union_id >= kFirstSuppressingUnion;
    // The suppression lasts RepressTime from the core's begin_time: with 5000 and 1800 it ends at
    // 6800, so at 6500 the label shows 300 seconds.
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
        // The flag is raised before the load starts, so it is already set when the star cloud
        // scene comes up.
        Events()->isPvpDetailGoTo = true;
        // In the star cloud scene itself no load is needed: the view is switched if it is the
        // normal one, and if it isn't, there is nothing to change.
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
    // Index 0 is the core and the following ones are the sorted hubs, so 2 means shuniuList[1]. A
    // place without a hinge or position moves nothing, but the view still closes.
    const Ptr<HingeStatus> hinge = index == 0 ? hexinHingeStatus : shuniuList.GetOr(index - 1);
    if (hinge && hinge->pos) New<HandleMoveToPosCommand>()->Excute(hinge->pos);
    GetNode()->Destroy();
}

void EventDetailView::OnDoFightKPanelSlide() {
    const Ref<Node>& list = m_Servers;
    const Ref<Node>& arrow = m_SlideArrow;
    m_ListShown = !m_ListShown;
    const Vec2 at = list->AnchoredPosition();
    // A tween still running is ended before the new one starts, so a quick second touch turns the
    // list round from where it is.
    m_Slide.Kill();
    // Hidden, the list stands its own width plus 16 to the side: a width of 300 gives x = 316.
    // Shown, it is back at 0.
    m_Slide = Tween::MoveAnchored(list, {m_ListShown ? 0 : list->Size().x + 16, at.y}, kSlideTime);
    m_Turn.Kill();
    m_Turn = Tween::RotateLocal(arrow, Quat(glm::radians(Vec3(0, 0, m_ListShown ? 0 : 90))), kSlideTime);
    // The holders and the line take turns with the server list: they are visible just while it is
    // slid away.
    m_Holders->SetActive(!m_ListShown);
    m_SlideLine->SetActive(!m_ListShown);
}

void EventDetailFightKPanelRender::Describe(Type<EventDetailFightKPanelRender>& type) {
    type.Field("m_Name", &EventDetailFightKPanelRender::m_Name).Field("m_Id", &EventDetailFightKPanelRender::m_Id);
}

// A row whose data is not a ServerVO returns early and keeps the texts it had.
void EventDetailFightKPanelRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<ServerVO> server = m_pData.As<ServerVO>();
    if (!server) return;
    m_Name->SetText(server->Name);
    m_Id->SetText(std::to_string(server->ID));
}

} // namespace zen
