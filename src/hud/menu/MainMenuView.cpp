/*
 * Runs the main menu that lies over the game scenes: which buttons show, what they open, and the
 * parts around them. OnSetButtonActive works out the scene buttons anew from the tutorial, the
 * radar, the active scene and the instance, and the listeners set up in OnCreate call it again.
 * Hide and Show are static and share a counter, so several callers can cover the menu at once. The
 * other components here draw the player panel, offer and switch the flat galaxy map, and count
 * what the badges show. Scene changes go through ThroughLoading.
 */
#include "hud/menu/MainMenuView.h"

#include "alliance/views/find/CreateAndJoinUnionView.h"
#include "alliance/views/find/JoinUnionView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "alliance/views/member/UnionLeaderChangeAlert.h"
#include "core/CanvasGroupExtensionMethods.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/Singletons.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "fleet/views/FleetManageInDockView.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "heroes/model/PieceService.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/menu/MoreView.h"
#include "items/bag/ItemMainView.h"
#include "items/bag/ItemService.h"
#include "items/chests/ChestForSaleConfProxy.h"
#include "login/LoginService.h"
#include "mail/views/MailView.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "missions/model/AchieveService.h"
#include "missions/model/MissionService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/attribution/AppsFlyerManager.h"
#include "platform/helpdesk/HelpShiftManager.h"
#include "platform/social/FacebookManager.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/scene/InstanceMission.h"
#include "pve/views/InstanceGalaxyView.h"
#include "radar/model/RadarService.h"
#include "social/PlayerIconConfProxy.h"
#include "social/profile/RoleView.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/scene/MouseManager.h"
#include "starcloud/scene/SwitchFromPvPAndNormal.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "store/model/MonthCardService.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "tutorial/unlock/OpenFuncSession.h"
#include "ui/effects/AnimatorCall.h"
#include "ui/view/Alert.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/UISlideUtil.h"

namespace zen {
namespace {

constexpr float kFadeTime = 0.6f;
constexpr float kArrowTurnTime = 0.2f;
constexpr std::string_view kEffectBundle = "bundle_ui";
constexpr std::string_view kRegistrationKey = "CompletedRegistration";
/// Finished tutorial steps and a given mission that free the scene buttons.
constexpr int kFirstStep = 1;
constexpr int kLaterStep = 8;
constexpr int kFirstMainMission = 2001;
constexpr int kElectedLeaderPriority = 100;

bool Holds(const List<int>& list, int value) { return list.IndexOf(value) >= 0; }

// Type 0 stands for two cases, told apart by a stored password. An unlisted type gives an empty
// text, which SendRegistrationEvent still sends and logs as an unknown way.
std::string AccountType(int loginType) {
    switch (loginType) {
    case 0: return Cookie::HasPassword() ? "REGISTERED" : "ANONYMOUS";
    case 1: return "FACEBOOK";
    case 2: return "GOOGLE";
    case 3: return "APPLE";
    default: return {};
    }
}

} // namespace

void MainMenuView::Describe(Type<MainMenuView>& type) {
    type.Field("m_ResourceUISlideUtil", &MainMenuView::m_ResourceUISlideUtil)
        .Field("m_RightUISlideUtil", &MainMenuView::m_RightUISlideUtil)
        .Field("m_QuitMissionBtn", &MainMenuView::m_QuitMissionBtn)
        .Handler("OnStationBtnClick", &MainMenuView::OnStationBtnClick)
        .Handler("OnGalaxyBtnClick", &MainMenuView::OnGalaxyBtnClick)
        .Handler("OnStarCloudBtnClick", &MainMenuView::OnStarCloudBtnClick)
        .Handler("OnUnionBtnClick", &MainMenuView::OnUnionBtnClick)
        .Handler("OnItemBtnClick", &MainMenuView::OnItemBtnClick)
        .Handler("OnMailBtnClick", &MainMenuView::OnMailBtnClick)
        .Handler("OnMotherPortBtnClick", &MainMenuView::OnMotherPortBtnClick)
        .Handler("OnMoreBtnClick", &MainMenuView::OnMoreBtnClick)
        .Handler("OnBackGalaxyBtnClick", &MainMenuView::OnBackGalaxyBtnClick)
        .Handler("OnSwitchRightPanel", &MainMenuView::OnSwitchRightPanel)
        .Handler("OnQuitBtnClick", &MainMenuView::OnQuitBtnClick)
        .Handler("OnInstanceStarCloudBtnClick", &MainMenuView::OnInstanceStarCloudBtnClick);
}

// Hides are counted, so the menu returns only after as many shows: two hides and one show leave
// the count at 1 and the menu hidden. The count also rises while no menu exists.
void MainMenuView::Hide() {
    ++g_HideCallCount;
    if (g_HideCallCount > 0 && g_Instance) g_Instance->OnSetActive(false);
}

void MainMenuView::Show() {
    // The count stops at zero. If a surplus Show took it to -1, the next Hide would only reach 0
    // and leave the menu visible.
    if (g_HideCallCount > 0) --g_HideCallCount;
    if (g_HideCallCount == 0 && g_Instance) g_Instance->OnSetActive(true);
}

void MainMenuView::OnSetActive(bool bActive) {
    // A Show may come while the fade of a Hide still runs; without the kill, two tweens would
    // drive the same group.
    m_Tweener.Kill();
    m_Tweener = CanvasGroupExtensionMethods::SetTweenActive(m_CanvasGroup, bActive, true, kFadeTime);
}

// Other code finds these parts by the same paths, so they stay written here and a renamed one fails the menu's tests,
// naming the menu and the path: the lessons point at the three scene buttons and the instance's star-cloud button, the
// unlocks play their effects on the alliance and mail buttons, and the journeys tap the player panel and the way back
// to the galaxy. The template binds the rest.
void MainMenuView::OnCreate() {
    using Parts = TExtensionMethods;
    // The static Hide and Show reach the menu through this reference. A newer menu takes it over,
    // which is why OnDestroy clears it only if it still points to itself.
    g_Instance = this;
    m_CanvasGroup = GetComponent<FadeGroup>();
    m_StationButton = Parts::GetTransform(this, "BottomPanel/Button_Station");
    m_GalaxyButton = Parts::GetTransform(this, "BottomPanel/Button_Galaxy");
    m_StarCloudButton = Parts::GetTransform(this, "BottomPanel/Button_StarCloud");
    m_InstanceMissionCloudBtn = Parts::GetTransform(this, "Button_InstanceStarCloud");
    m_UserInfoPanel = Parts::GetTransform(this, "TopPanel/UserInfoPanel");
    m_UnionButton = Parts::GetTransform(this, "TopPanel/TopBtnPanel/Button_1");
    m_MailButton = Parts::GetTransform(this, "TopPanel/TopBtnPanel/Button_4");
    m_BackGalaxyBtn = Parts::GetTransform(this, "TopPanel/BackGalaxyBtn");

    LoginService::GetInstance()->Listen(LoginService::ON_BASE_K_CHANGE, {this, &MainMenuView::OnBaseKChange});
    const auto radar = RadarService::GetInstance();
    radar->Listen(RadarService::RADAR_BUILDING_COMPLETE, {this, &MainMenuView::OnSetButtonActive});
    const auto missions = MissionService::GetInstance();
    missions->Listen(MissionService::ON_MISSION_AWARD_SUCCESS, {this, &MainMenuView::OnSetButtonActive});
    // The unlocks may not be set up yet on the first visit after the login: the first mail's must still be heard.
    OpenFuncSession::Started()->Listen(OpenFuncSession::OPEN_MAIL, {this, &MainMenuView::OnSetButtonActive});
}

void MainMenuView::OnStart() {
    SendRegistrationEvent();
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Add({this, &MainMenuView::OnZoomChange});
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Add({this, &MainMenuView::OnSwitchPvpGalaxyChange});
    // The signals tell only of later changes, so the present state is applied once by hand.
    OnSetButtonActive();
    OnSwitchPvpGalaxyChange();
    QueueElectedLeader();
}

void MainMenuView::OnZoomChange() {
    const auto session = GalaxySession::GetInstance();
    if (session) m_UserInfoPanel->SetActive(!session->isNear());
}

// The galaxy session and the PvP switch may outlive this menu, so its handlers are taken off both.
// Resetting the count lets the next menu start without hides left over from this one; a late Show
// for such a hide stops at zero.
void MainMenuView::OnDestroy() {
    if (const auto session = GalaxySession::GetInstance())
        session->onZoonChange.Remove({this, &MainMenuView::OnZoomChange});
    if (const auto view = SwitchFromPvPAndNormal::instance)
        view->onChange.Remove({this, &MainMenuView::OnSwitchPvpGalaxyChange});
    g_HideCallCount = 0;
    if (g_Instance == this) g_Instance = {};
    m_Tweener.Kill();
}

void MainMenuView::OnBaseKChange() {
    Show();
    OnSetButtonActive();
}

void MainMenuView::SendRegistrationEvent() {
    if (Preferences::HasKey(kRegistrationKey)) return;
    // The key is stored before anything is sent, so the event goes out once for these preferences
    // and is not repeated if a later step fails.
    Preferences::SetInt(kRegistrationKey, 1);
    const std::string method = AccountType(Cookie::StoredLoginType());
    if (const Ref<AppsFlyerManager> attribution = AppsFlyerManager::Existing()) {
        attribution->CustomEvent("af_complete_registration", {{"af_registration_method", method}});
    }
    FacebookManager::LogCompletedRegistration(method);
    Log::Info("MainMenuView - registration by {}", method.empty() ? "an unknown way" : method);
}

void MainMenuView::QueueElectedLeader() {
    const auto login = LoginService::GetInstance();
    // Reads the flag and clears it in one step, so one election queues at most one alert. The flag
    // is used up even if the alert is already open and nothing is queued.
    if (!std::exchange(login->IamNewLeader, false)) return;
    if (Scene::Find("ElectedUnionLeaderAlert(Clone)")) return;
    PopUpData popUp;
    popUp.Priotiry = kElectedLeaderPriority;
    popUp.Action = [](const Value&) { ElectedUnionLeaderAlert::Create(); };
    ViewManager::GetInstance()->SetPopUp(std::move(popUp));
}

// Decides whether the scene buttons stay hidden. The player must first have step 8 or a level
// above 1. After that step 1 frees the buttons at once; without it, a non-empty
// CompleteMissionList keeps them locked, and otherwise mission 2001 must have been given. Level 2
// with step 1 is free; level 1 with step 8 alone is free only through that mission.
bool MainMenuView::IsTutorialLocked() const {
    if (!GameConfig::enableTuto) return false;
    const auto login = LoginService::GetInstance();
    // Comes before BaseInfo is read, as there is no player to look at without a login. Such a
    // state counts as locked.
    if (!login->IsLogined()) return true;
    const Ptr<DBBaseInfo>& base = login->BaseInfo();
    const bool past = Holds(base->step_list, kLaterStep) || base->level > 1;
    if (!past) return true;
    if (Holds(base->step_list, kFirstStep)) return false;
    const auto service = MissionService::Existing();
    if (service && service->IsInit() && !service->CompleteMissionList().Empty()) return true;
    const auto& missions = login->Home()->mission_info;
    return !(missions && Holds(missions->base_got_mission, kFirstMainMission));
}

void MainMenuView::OnSetButtonActive() {
    // Logged out, these two buttons keep their last state, since the unlock checks are not asked
    // then.
    if (LoginService::GetInstance()->IsLogined()) {
        m_MailButton->SetActive(OpenFuncManager::getMailCanShow(false));
        m_UnionButton->SetActive(OpenFuncManager::getUnionCanShow());
    }
    // Both instance buttons are switched off before the locked case returns, so they cannot stay
    // behind from an earlier state; the end of the method turns them on again where they belong.
    m_QuitMissionBtn->SetActive(false);
    m_InstanceMissionCloudBtn->SetActive(false);
    const auto setButtons = [&](bool station, bool galaxy, bool starCloud) {
        m_StationButton->SetActive(station);
        m_GalaxyButton->SetActive(galaxy);
        m_StarCloudButton->SetActive(starCloud);
    };
    const auto setRightPanel = [&](bool shown) { m_RightUISlideUtil->GetNode()->SetActive(shown); };
    if (IsTutorialLocked()) {
        setButtons(false, false, false);
        return setRightPanel(false);
    }

    // K is tested first because the proxy found for it is used without a null check.
    const bool instance =
        NodeProxy::K() >= 0 && NodeProxy::getProxyByK(NodeProxy::K())->isInstanceNode(GalaxyCreator::S());
    const auto radar = RadarService::Existing();
    const bool starCloud = radar && radar->IsInit() && radar->StarCloudButtonCanShow();
    const std::string& scene = Scene::ActiveName();
    const bool galaxy = scene == LevelNameEnum::_GalaxyScene || scene == LevelNameEnum::_GalaxySceneMini;
    // The button for the open scene is hidden. In a galaxy outside an instance, with the radar
    // allowing it, the station and star-cloud buttons and the right panel show. Inside an instance
    // just the station button remains of these, and the quit and instance star-cloud buttons join
    // it below. A scene not named here shows none.
    if (scene == LevelNameEnum::StationScene) {
        setButtons(false, true, !instance && starCloud);
        setRightPanel(false);
    } else if (galaxy) {
        setButtons(true, false, !instance && starCloud);
        setRightPanel(!instance);
    } else if (scene == LevelNameEnum::StarCloudScene) {
        setButtons(true, true, false);
        setRightPanel(false);
    } else {
        setButtons(false, false, false);
        setRightPanel(false);
    }
    if (instance && (scene == LevelNameEnum::StationScene || galaxy)) {
        m_QuitMissionBtn->SetActive(true);
        m_InstanceMissionCloudBtn->SetActive(true);
    }
}

// The PvP view hides the player panel and the resource bar and shows the way back. OnZoomChange
// sets the player panel as well, so the later of the two signals decides.
void MainMenuView::OnSwitchPvpGalaxyChange() {
    const auto view = SwitchFromPvPAndNormal::instance;
    if (!view) return;
    const bool normal = view->isNormal();
    m_UserInfoPanel->SetActive(normal);
    if (normal)
        m_ResourceUISlideUtil->Show();
    else
        m_ResourceUISlideUtil->Hide();
    m_BackGalaxyBtn->SetActive(!normal);
}

// The result tells whether the effect could be loaded, not whether it was placed: with a null
// button it is still true. Callers only log a failure and go on, so a missing effect does not
// block the scene change.
bool MainMenuView::PlaceEffect(const Ref<Node>& pButton, std::string_view strName) {
    const auto effect = ABLoader::loadAsset<Template>(strName, std::string(kEffectBundle));
    if (!effect) return false;
    if (pButton) effect->Instantiate(pButton);
    return true;
}

void MainMenuView::OnStationBtnClick() {
    if (!PlaceEffect(m_StationButton, "StationButtonEffect"))
        Log::Error("MainMenuView - StationButtonEffect is missing!");
    ThroughLoading::LoadScene(LevelNameEnum::StationScene);
}

void MainMenuView::OnGalaxyBtnClick() {
    if (!PlaceEffect(m_GalaxyButton, "GalaxyButtonEffect")) Log::Error("MainMenuView - GalaxyButtonEffect is missing!");
    const auto login = LoginService::GetInstance();
    if (!login->IsInTutoGalaxy() && login->UserPosition()) {
        const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode();
        const Ptr<GalaxyVO> layout = shown ? shown->galaxyVO() : nullptr;
        // The map stays where it is if the shown star node belongs to the current K. With K moved
        // to 7 while the shown node lies in 5, or with no node at all, K returns to the player's
        // own position. The tutorial galaxy and a player without a position skip this.
        if (!layout || layout->k != NodeProxy::K()) NodeProxy::SetK(login->UserPosition()->k);
    }
    GalaxyCreator::showPlayersGalaxyIfNone();
    ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
}

void MainMenuView::OnStarCloudBtnClick() {
    if (!PlaceEffect(m_StarCloudButton, "StarCloudButtonEffect")) {
        Log::Error("MainMenuView - StarCloudButtonEffect is missing!");
    }
    const int home = LoginService::GetInstance()->BaseK();
    const auto pvp = PvPService::Existing();
    // Falls back to the player's home K if none is chosen, or if PvP is open and another one is
    // chosen. With home 12 and K 30, K stays 30 while PvP is closed and becomes 12 while it is
    // open.
    if (NodeProxy::K() < 0 || (pvp && pvp->isServerPvPOpen() && NodeProxy::K() != home)) NodeProxy::SetK(home);
    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
}

void MainMenuView::OnUnionBtnClick() {
    // Closing the popups comes before the new view is made; the other way round, the command could
    // take the new view with it.
    New<DestroyAllPopupViewsCommand>()->Excute();
    const auto login = LoginService::GetInstance();
    if (login->HasUnion()) {
        SendAnalyticsEvent("btn_alliance");
        UnionFiveViewBG::Create(0);
    } else if (login->HasUnionBefore()) {
        SendAnalyticsEvent("btn_alliance");
        CreateAndJoinUnionView::create()->initView({});
    } else {
        SendAnalyticsEvent("join_union_panel_click");
        JoinUnionView::Create();
    }
}

void MainMenuView::OnItemBtnClick() {
    TutoSession::GetInstance()->CustomAnalytics("MainMenuView/TopPanel/TopBtnPanel/Button_2");
    SendAnalyticsEvent("btn_items");
    New<DestroyAllPopupViewsCommand>()->Excute();
    ItemMainView::Create();
}

void MainMenuView::OnMailBtnClick() {
    SendAnalyticsEvent("btn_mail");
    New<DestroyAllPopupViewsCommand>()->Excute();
    MailView::Create();
}

void MainMenuView::OnMotherPortBtnClick() {
    SendAnalyticsEvent("btn_motherport");
    FleetManageInDockView::create()->initView(FleetManageInDockView::kDock);
}

void MainMenuView::OnMoreBtnClick() {
    SendAnalyticsEvent("btn_more");
    New<DestroyAllPopupViewsCommand>()->Excute();
    MoreView::Create();
}

void MainMenuView::OnBackGalaxyBtnClick() {
    const auto view = SwitchFromPvPAndNormal::instance;
    // Only the PvP view can be left this way: a second tap, once the view is normal, does nothing.
    if (!view || view->isNormal()) return;
    if (view->mouseManager()) view->mouseManager()->SetIsDown(false);
    view->switchView();
}

void MainMenuView::OnSwitchRightPanel() {
    const Ref<Node> arrow = m_RightUISlideUtil->GetNode()->Find("Button/Image_Arrow");
    // Read before the panel moves, because both the arrow and the choice below depend on the old
    // state: a shown panel turns the arrow to 180 degrees and hides, a hidden one turns it to 0
    // and shows.
    const bool shown = m_RightUISlideUtil->IsShow();
    if (arrow) Tween::RotateLocal(arrow, FromEuler({0, 0, shown ? 180.0f : 0.0f}), kArrowTurnTime);
    shown ? m_RightUISlideUtil->Hide() : m_RightUISlideUtil->Show();
}

void MainMenuView::OnQuitBtnClick() {
    Alert::Show(LM::GetText("com@InstanceQuitMissionAlert"), {this, [this](const Value&) { QuitMission(); }}, nullptr);
}

// Plays the quit effect and leaves when its animation fires the trigger. If the effect or its
// AnimatorCall is missing, DoQuitMission runs at once, so the player is not kept waiting for a
// signal that cannot come.
void MainMenuView::QuitMission() {
    // Image and text are switched off one by one, not the whole button, because the effect is
    // placed under the button's node and would vanish with it.
    if (const auto image = m_QuitMissionBtn->GetComponent<Image>()) image->SetEnabled(false);
    if (const Ref<Node> text = m_QuitMissionBtn->Find("Text")) text->SetActive(false);
    const auto effect = ABLoader::loadAsset<Template>("QuitButtonEffect", std::string(kEffectBundle));
    if (!effect) {
        Log::Error("MainMenuView - QuickButtonEffect is missing!");
        return DoQuitMission();
    }
    const Ref<Node> placed = effect->Instantiate(m_QuitMissionBtn);
    if (const auto call = placed->GetComponentInChildren<AnimatorCall>()) {
        call->Trigger().Add({this, &MainMenuView::DoQuitMission});
    } else {
        DoQuitMission();
    }
}

void MainMenuView::DoQuitMission() {
    const auto pve = InstanceMissionService::Existing();
    // With missions left in this instance, or no service to ask, the instance's own LoadScene
    // decides where to go. With the list empty, the player's home node becomes the current star
    // node and the station opens.
    if (!pve || !pve->GetCurrentMissionListByInstanceID(InstanceMission::InstanceID()).Empty())
        return InstanceMission::LoadScene();
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    // If the proxy or the position is missing, the current star node stays as it is and the
    // station still loads.
    if (cloud && home) GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrTaskNode(home->s));
    ThroughLoading::LoadScene(LevelNameEnum::StationScene);
}

void MainMenuView::OnInstanceStarCloudBtnClick() { InstanceGalaxyView::Create(); }

// The player panel.

void UserInfoPanel::Describe(Type<UserInfoPanel>& type) {
    type.Field("m_InActiveMaterial", &UserInfoPanel::m_InActiveMaterial)
        .Field("m_HeadImage", &UserInfoPanel::m_HeadImage)
        .Field("m_Card1Image", &UserInfoPanel::m_Card1Image)
        .Field("m_Card2Image", &UserInfoPanel::m_Card2Image)
        .Field("m_Card3Image", &UserInfoPanel::m_Card3Image)
        .Field("m_TitleText", &UserInfoPanel::m_TitleText)
        .Field("m_NameText", &UserInfoPanel::m_NameText)
        .Handler("OnClick", &UserInfoPanel::OnClick);
}

void UserInfoPanel::OnStart() {
    const auto login = LoginService::GetInstance();
    // The name and icon events are heard only if the player is logged in when the panel starts;
    // the month-card event is heard in either case.
    if (login->IsLogined()) {
        login->Listen(LoginService::ON_USER_NAME_CHANGE, {this, &UserInfoPanel::Invalidate});
        login->Listen(LoginService::ON_USER_ICON_CHANGE, {this, &UserInfoPanel::Invalidate});
    }
    MonthCardService::GetInstance()->Listen(MonthCardService::ON_MONTH_CARD_CHANGE, {this, &UserInfoPanel::Invalidate});
}

void UserInfoPanel::OnUpdate() {
    // Events only raise the flag, so several changes in one frame cost a single redraw. The flag
    // is cleared even if RefreshView returns early without a login; another event is then needed
    // to draw.
    if (std::exchange(m_Invalidate, false)) RefreshView();
}

void UserInfoPanel::RefreshView() {
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined()) return;
    const Ptr<DBBaseInfo>& base = login->BaseInfo();
    const auto portrait =
        TResources::LoadSprite(PlayerIconConfProxy::GetInstance()->GetPlayerIcon(base->user_pic), "png");
    if (portrait) m_HeadImage->SetPicture(portrait);
    m_TitleText->GetNode()->SetActive(false);
    m_NameText->SetText(base->user_name);
    const Ptr<MonthCardService> cards = MonthCardService::Existing();
    // The order here must match the images below: month, life, platinum. Without a card service
    // all three count as not held.
    const bool held[] = {cards && cards->isInMonthCard(), cards && cards->isInLifeCard(),
                         cards && cards->isInPlatinumCard()};
    const std::array images = {m_Card1Image, m_Card2Image, m_Card3Image};
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& card = images[i];
        if (!card) continue;
        card->SetGrey(!held[i]);
        // A null material takes the inactive one off again when a card becomes held. If no
        // inactive material is set, the image's material is left alone and only the grey changes.
        if (m_InActiveMaterial) card->SetMaterial(held[i] ? nullptr : m_InActiveMaterial);
    }
}

void UserInfoPanel::OnClick() {
    SendAnalyticsEvent("btn_avatar");
    New<DestroyAllPopupViewsCommand>()->Excute();
    const auto login = LoginService::GetInstance();
    RoleView::create()->initView(login->UID(), login->UnionID(), false, nullptr);
}

// The switch of the galaxy's map.

struct CommandPanelReset {
    // Allows the offer of the flat map again, which OfferCommandMap turns off for every panel.
    static void Reset() { CommandPanel::g_ChenkEnable = true; }
};

// Count and reference are cleared together: a leftover count would let the first Show of a new run
// stop above zero and leave the menu hidden.
struct MainMenuViewReset {
    static void Reset() {
        MainMenuView::g_HideCallCount = 0;
        MainMenuView::g_Instance = {};
    }
};

namespace {
const Singletons::ResetHook kResetCommandPanel(&CommandPanelReset::Reset);
const Singletons::ResetHook kResetMainMenu(&MainMenuViewReset::Reset);
} // namespace

void CommandPanel::Describe(Type<CommandPanel>& type) { type.Handler("OnClick", &CommandPanel::OnClick); }

void CommandPanel::OnCreate() {
    if (const Ref<Node> text = GetNode()->Find("Text")) m_Text = text->GetComponent<Label>();
    // Together the two parameters set the lowest frame rate that passes. If they were 10 seconds
    // and 200 frames, fewer than 200 updates in a window, so under 20 a second, would bring the
    // offer.
    m_TotalTime = static_cast<float>(ParamConfProxy::GetInstance()->GetParam<int>("2d_tips_time"));
    m_TotalCount = ParamConfProxy::GetInstance()->GetParam<int>("2d_tips_fps");
}

void CommandPanel::OnEnable() {
    constexpr int kLeastLevel = 4;
    // The level is read only after the login test in the condition below, because BaseInfo is used
    // there without a null check. A node switched off here gets no further OnEnable until other
    // code activates it.
    const auto login = LoginService::GetInstance();
    const bool inGalaxy = LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxyScene) ||
                          LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxySceneMini);
    // The galaxy may open while the client logs in again, with no player to ask.
    const bool offered = inGalaxy && login->IsLogined() && login->BaseInfo()->level >= kLeastLevel &&
                         OpenFuncManager::IsTutoFinished() && !login->IsInTutoGalaxy();
    if (!offered) {
        GetNode()->SetActive(false);
        return;
    }
    const bool flat = GalaxySession::isMiniGalaxyScene();
    // Time and count start afresh, so frames from before the panel was switched off do not enter
    // the new window. Frames are counted only on the solid map, as the flat one is what would be
    // offered.
    m_PassTime = Time::Now();
    m_Count = 0;
    m_IsGalaxyScene = !flat;
    if (m_Text) m_Text->SetKey(flat ? "com@NormalMode" : "com@CommandMode");
}

void CommandPanel::OnUpdate() {
    if (!g_ChenkEnable || !m_IsGalaxyScene) return;
    // Within the window each update adds one frame. The update that ends it is not counted; it
    // compares the total with the limit and opens the next window.
    if (Time::Now() - m_PassTime < m_TotalTime) {
        ++m_Count;
        return;
    }
    if (m_Count < m_TotalCount) OfferCommandMap();
    m_PassTime = Time::Now();
    m_Count = 0;
}

void CommandPanel::OfferCommandMap() {
    // This flag is shared, so a refusal also silences the panels of galaxy scenes opened later.
    // Clearing the member as well stops the count in this panel until its next OnEnable.
    g_ChenkEnable = false;
    m_IsGalaxyScene = false;
    Alert::Show(
        LM::GetText("Alert@CommandMode"),
        [](const Value&) {
            SendAnalyticsEvent("tips_2d_select", true);
            ShowGalaxyAs(kFlatMap);
        },
        [](const Value&) { SendAnalyticsEvent("tips_2d_select", false); });
}

void CommandPanel::ShowGalaxyAs(int type) {
    // The type is set before the load, so the new scene already opens with the chosen map.
    GalaxySession::SetGalaxySceneType(type);
    ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
}

void CommandPanel::OnClick() {
    constexpr int kToSolid = 2;
    constexpr int kToFlat = 1;
    const bool flat = GalaxySession::isMiniGalaxyScene();
    // The number reported names the map being switched to, not the one on screen: from the flat
    // map 2 is sent, from the solid map 1.
    SendAnalyticsEvent("btn_2d_toggle", flat ? kToSolid : kToFlat);
    ShowGalaxyAs(flat ? kSolidMap : kFlatMap);
}

// The badges.

void ItemNumPanel::OnStart() {
    ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &ItemNumPanel::Recount});
    PieceService::GetInstance()->Listen(PieceService::GET_NEW_PIECE, {this, &ItemNumPanel::Recount});
    // The listeners report only later changes, so the first value is counted here.
    Recount();
}

// Adds up chests, new pieces and free offers. An offer counts as one, however many remain: 3
// chests, 2 pieces and a free offer with 4 left make 6.
void ItemNumPanel::Recount() {
    int64_t count = ItemService::GetInstance()->ChestCount();
    if (const auto pieces = PieceService::Existing()) count += pieces->NewPieceNum();
    if (const auto offers = ChestForSaleConfProxy::GetInstance()->CacheChestList()) {
        for (const auto& offer : *offers) {
            // Counts an offer only if it costs nothing, its BuyCount is not 0 and some remain;
            // null entries are passed over.
            if (offer && offer->Price == 0 && offer->BuyCount != 0 && offer->RemainNum() > 0) ++count;
        }
    }
    SetValue(count);
}

void MoreNumPanel::OnStart() {
    if (const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing()) {
        helpDesk->AddNotificationListener({this, &MoreNumPanel::Recount});
    }
    const auto achieve = AchieveService::GetInstance();
    achieve->Listen(AchieveService::RSP_ACHIEVE_AWARD, {this, &MoreNumPanel::Recount});
    achieve->Listen(AchieveService::UPDATE_ACHIEVE_INFO, {this, &MoreNumPanel::Recount});
    Recount();
}

// The help desk is looked up again, as it may be gone by now. The base version is called by hand
// because this override replaces it.
void MoreNumPanel::OnDestroy() {
    if (const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing()) {
        helpDesk->RemoveNotificationListener({this, &MoreNumPanel::Recount});
    }
    NumPanel::OnDestroy();
}

void MoreNumPanel::Recount() {
    const Ref<HelpShiftManager> helpDesk = HelpShiftManager::Existing();
    int64_t count = helpDesk ? helpDesk->NotificationCount() : 0;
    const Ptr<AchieveService> achieve = AchieveService::Existing();
    // Achievements count only for a logged-in player who has them unlocked; until then the badge
    // shows the help desk's notifications alone.
    if (achieve && LoginService::GetInstance()->IsLogined() && OpenFuncManager::getAchieveCanShow()) {
        count += achieve->HowManyAchieveCanR();
    }
    SetValue(count);
}

} // namespace zen
