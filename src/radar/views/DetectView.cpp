/*
 * Runs the screen of finished explorations, from the badge that opens it to the reward effect
 * after a choice. DetectView holds the selected entry and fills the list; the rows and the info
 * panel subscribe to its OnChange and read the selection back from it when called. The info panel
 * passes the selected entry to the choice buttons, and a tapped button sends the finish request
 * through DetectService. That service's change event refreshes the view and the badge, and its
 * finish event brings up the reward effect.
 */
#include "radar/views/DetectView.h"

#include "base/Log.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/ScrollView.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/awards/AwardRender.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "mail/model/BattleRewardManager.h"
#include "mail/model/BattleRewardService.h"
#include "mail/views/BattleRewardView.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "radar/model/DetectService.h"
#include "radar/tables/DetectConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/views/TutoAlert.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/SourceConfig.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/NumPanel.h"

#include <algorithm>

namespace zen {
namespace {

constexpr float kResizeTime = 0.2f;
constexpr int kButtonsWithoutScrolling = 2;

bool InGalaxyScene() { return Scene::ActiveName() == LevelNameEnum::GalaxyScene(); }

// Pulls the index into range: with three pictures, -1 gives the first and 7 the third. The empty
// check must come first, because the upper bound would otherwise be -1, below the lower one, which
// std::clamp does not allow.
template <class T>
Ptr<T> Clamped(const List<Ptr<T>>& list, int index) {
    if (list.Empty()) return nullptr;
    return list[std::clamp(index, 0, list.Count() - 1)];
}

} // namespace

// The view.

void DetectView::Describe(Type<DetectView>& type) { type.Field("m_NumText", &DetectView::m_NumText); }

Ref<DetectView> DetectView::Create() { return Instantiate<DetectView>(kTemplate); }

void DetectView::OnCreate() {
    BaseCanvas::OnCreate();
    // Rows and the info panel reach the view through this reference in their own callbacks, and
    // skip subscribing while it is unset.
    g_pInstance = this;
    // The side lesson points at the finds' list by this path.
    m_SimpleVList = TExtensionMethods::GetTUI<SimpleVList>(this, "Panel/Panel/Panel/Scroll View/Viewport/Content");
    DetectService::GetInstance()->Listen(DetectService::ON_DETECT_CHANGE, {this, &DetectView::RefreshView});
}

void DetectView::OnStart() {
    BaseCanvas::OnStart();
    // The service's event only reports changes, so the first fill is made by hand. Null means that
    // no single record changed, which skips the branch for a follow-up find.
    RefreshView(nullptr);
}

void DetectView::OnDestroy() {
    // The reference is cleared only while it still points here, so a newer view that has taken it
    // over keeps it.
    if (g_pInstance == this) g_pInstance = {};
    m_RenderDelegate.Clear();
    BaseCanvas::OnDestroy();
}

void DetectView::SetSelectAdvancedDetectVO(const Ptr<AdvancedDetectVO>& detect) {
    m_SelectAdvancedDetectVO = detect;
    InvokeDelegate();
}

void DetectView::InvokeDelegate() {
    // The loop walks a copy, because a handler may cause rows to be enabled or disabled, and they
    // add and remove themselves in the original.
    for (const RenderDelegate::Handler& handler : List<RenderDelegate::Handler>(m_RenderDelegate.Handlers())) {
        try {
            handler();
        } catch (const std::exception& error) {
            Log::Error("DetectView - a selection handler failed: {}", error.what());
        }
    }
}

// Works in two stages: it first handles the case where the selected entry has turned into a new
// open find, then brings the count, the selection and the rows in line with the service's finished
// list.
void DetectView::RefreshView(const Ptr<ExploreInfo>& changed) {
    const auto service = DetectService::GetInstance();
    // The instance id stays the same when an event leads to another, while the record's id names
    // the new event. That is why the event is looked up from the changed record and not taken from
    // the selection.
    if (changed && m_SelectAdvancedDetectVO && changed->inst_id == m_SelectAdvancedDetectVO->ExploreInfo->inst_id &&
        changed->status == DetectService::kOpen) {
        // The result taken led to a new find: show where it is.
        const auto next = DetectConfProxy::GetInstance()->FindDataVO(changed->id);
        const auto tip = New<DetectPopupData>();
        tip->Message = next ? next->BeginTips : std::string();
        tip->JumpPosition = changed->pos;
        const bool hasTip = next && next->HasBeginTips();
        // In the galaxy scene the tip goes out at once. Elsewhere it is stored, and
        // DetectPanel::OnStart shows it when a badge starts in the galaxy scene.
        if (InGalaxyScene()) {
            DestroyCanvas();
            if (hasTip) DetectPanel::PopUpTips(tip);
        } else if (hasTip) {
            DetectPanel::SetPopupData(tip);
        }
        // The move depends only on the position, so it also happens for an event without a
        // starting text.
        if (changed->pos) New<HandleMoveToPosCommand>()->Excute(changed->pos);
    }
    const List<Ptr<AdvancedDetectVO>> finished = service->FinishedAdvancedDetectVOList();
    m_NumText->SetText(LM::GetFormat(service->DetectCount()));
    // Past this return the list has at least one entry, which the uses of finished[0] below rely
    // on.
    if (finished.Empty()) return DestroyCanvas();

    const auto sameEntry = [&](const Ptr<AdvancedDetectVO>& row) {
        return m_SelectAdvancedDetectVO && row->ExploreInfo->inst_id == m_SelectAdvancedDetectVO->ExploreInfo->inst_id;
    };
    // Entries are matched by instance id and not by pointer, since the service may hold a new
    // record object for the same exploration.
    const Ptr<AdvancedDetectVO> selected = m_SelectAdvancedDetectVO ? finished.Find(sameEntry) : nullptr;
    // A selection that is no longer in the list falls back to the first row. With 7 selected and 8
    // and 9 left, 8 becomes the selection and the handlers are told.
    if (m_SelectAdvancedDetectVO && !selected) {
        SetSelectAdvancedDetectVO(finished[0]);
    } else if (!m_SelectAdvancedDetectVO) {
        // The first selection is set without calling the handlers: each row reads it in OnSetData,
        // and the info panel fetches it after its own delay.
        m_SelectAdvancedDetectVO = finished[0];
    } else if (selected->ExploreInfo != m_SelectAdvancedDetectVO->ExploreInfo) {
        // The same entry with a new record: its event and choices are the new ones.
        SetSelectAdvancedDetectVO(selected);
    }
    // The rows are rebuilt whenever the records differ, not only when their number does.
    const auto shows = [&](const Ptr<List<Value>>& rows) {
        if (!rows || rows->Count() != finished.Count()) return false;
        for (int i = 0; i < finished.Count(); ++i) {
            const auto row = (*rows)[i].As<AdvancedDetectVO>();
            // Comparing record pointers position by position also catches a replaced record or a
            // changed order when the count is the same. If all match, the present rows stay.
            if (!row || row->ExploreInfo != finished[i]->ExploreInfo) return false;
        }
        return true;
    };
    if (m_SimpleVList && !shows(m_SimpleVList->dataProvider())) m_SimpleVList->SetDataProvider(finished);
}

// A row.

void DetectRender::Describe(Type<DetectRender>& type) {
    type.Field("m_TypeSprites", &DetectRender::m_TypeSprites)
        .Field("m_TypeImage", &DetectRender::m_TypeImage)
        .Field("m_SelectPanel", &DetectRender::m_SelectPanel)
        .Field("m_NormalPanel", &DetectRender::m_NormalPanel)
        .Field("m_SelectTitle", &DetectRender::m_SelectTitle)
        .Field("m_NormalTitle", &DetectRender::m_NormalTitle)
        .Field("m_TimeText", &DetectRender::m_TimeText);
}

void DetectRender::OnCreate() { m_LayoutElement = GetComponent<LayoutItem>(); }

void DetectRender::OnEnable() {
    // Paired with the removal in OnDisable, so a row hears about selections only while it is
    // enabled.
    if (const auto view = DetectView::GetInstance()) view->OnChange().Add({this, &DetectRender::OnSelectDetect});
}

void DetectRender::OnDisable() {
    m_Timer.Cancel();
    if (const auto view = DetectView::GetInstance()) view->OnChange().RemoveTarget(this);
}

void DetectRender::OnSetData() {
    ARender::OnSetData();
    // The row may already be showing another entry, so its old countdown is stopped before the
    // data changes.
    m_Timer.Cancel();
    m_AdvancedDetectVO = m_pData.As<AdvancedDetectVO>();
    if (!m_AdvancedDetectVO) {
        m_pData = {};
        return Recycle();
    }
    const DetectVO& event = *m_AdvancedDetectVO->DetectVO;
    // IconType counts from 1 and the list from 0: type 3 takes index 2, and type 0 becomes -1,
    // which Clamped turns into the first picture.
    m_TypeImage->SetPicture(Clamped(m_TypeSprites, event.IconType - 1));
    m_SelectTitle->SetText(event.Title);
    m_NormalTitle->SetText(event.Title);
    m_Timer = CallEvery(0, 1, &DetectRender::Tick);
    OnSelectDetect();
}

// Runs both as the view's handler and from OnSetData. Each row decides for itself whether it is
// the chosen one, so a change of selection opens one row and closes another without either knowing
// of the other.
void DetectRender::OnSelectDetect() {
    const auto view = DetectView::GetInstance();
    if (!m_AdvancedDetectVO || !view) return;
    const auto& selected = view->SelectAdvancedDetectVO();
    const bool chosen = selected && selected->ExploreInfo->inst_id == m_AdvancedDetectVO->ExploreInfo->inst_id;
    m_SelectPanel->SetActive(chosen);
    m_NormalPanel->SetActive(!chosen);
    const Ref<Node>& look = chosen ? m_SelectPanel : m_NormalPanel;
    const auto lookSize = look->GetComponent<LayoutItem>();
    if (m_LayoutElement && lookSize) {
        // The animation captures this copy and not the row, so its callback does not go through
        // the row's members.
        const Ref<LayoutItem> item = m_LayoutElement;
        Tween::To(item, item->Preferred(), lookSize->Preferred(), kResizeTime,
                  [item](Vec2 size) { item->SetPreferred(size); });
    }
    // The time is refreshed at once when the state flips, without waiting for the timer. This has
    // to follow the SetActive calls, because Tick leaves early while the selected panel is
    // inactive.
    if (chosen != m_Selected) {
        m_Selected = chosen;
        Tick();
    }
}

void DetectRender::Tick() {
    if (!m_AdvancedDetectVO) return m_Timer.Cancel();
    if (!m_SelectPanel->IsActive()) return;
    // With a begin time of 1000 and a server time of 80000, 1000 + 86400 - 80000 leaves 7400
    // seconds. The begin time is widened before the addition so that the sum is made in 64 bits,
    // and a result past its time shows as 0.
    const int64_t left = int64_t{m_AdvancedDetectVO->ExploreInfo->begin_time} + kWaitSeconds -
                         LoginService::GetInstance()->ServerTimeInt64();
    m_TimeText->SetText(LM::GetText("com@LeftTimeValueForDetect", TimeUtil::GetTimeString(std::max<int64_t>(left, 0))));
}

void DetectRender::OnClickRender(const Vec3& position) {
    constexpr int kFirstResultLesson = 19;
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Root()->Name() + "/" + GetNode()->Name(),
                                                kFirstResultLesson);
    // The row does not change its own look here. The view's setter calls every subscribed row
    // back, this one included, and marks the info panel for a refresh.
    if (const auto view = DetectView::GetInstance()) view->SetSelectAdvancedDetectVO(m_AdvancedDetectVO);
}

// The info panel.

void DetectInfoPanel::Describe(Type<DetectInfoPanel>& type) {
    type.Field("m_HeroPanel", &DetectInfoPanel::m_HeroPanel)
        .Field("m_HeroImage", &DetectInfoPanel::m_HeroImage)
        .Field("m_HeroName", &DetectInfoPanel::m_HeroName)
        .Field("m_HeroRank", &DetectInfoPanel::m_HeroRank)
        .Field("m_HeroExp", &DetectInfoPanel::m_HeroExp)
        .Field("m_Image", &DetectInfoPanel::m_Image)
        .Field("m_ResultText", &DetectInfoPanel::m_ResultText)
        .Field("m_AwardEff", &DetectInfoPanel::m_AwardEff)
        .Field("m_ScrollView", &DetectInfoPanel::m_ScrollView)
        .Handler("OnShow", &DetectInfoPanel::OnShow);
}

void DetectInfoPanel::OnCreate() {
    m_Award = m_AwardEff->GetComponentInChildren<AwardRender>(Search::All);
    // The side lesson points at the choices' list by this path.
    m_SimpleVList = TExtensionMethods::GetTUI<SimpleVList>(this, "Panel_Button/Scroll View/Viewport/Content");
    DetectService::GetInstance()->Listen(DetectService::ON_DETECT_FINISH, {this, &DetectInfoPanel::OnDetectFinish});
    const auto rewards = BattleRewardService::GetInstance();
    rewards->Listen(BattleRewardService::SHOW_EXPLORE_REWARD, {this, &DetectInfoPanel::OnShowExploreReward});
    if (const auto view = DetectView::GetInstance()) view->OnChange().Add({this, &DetectInfoPanel::OnSelectDetect});
}

void DetectInfoPanel::OnStart() {
    // The picture and the text stay blank until the delayed first refresh, which then animates
    // both in.
    m_Image->SetFillAmount(0);
    m_ResultText->SetText("");
    OnShow();
}

void DetectInfoPanel::OnDestroy() {
    if (const auto view = DetectView::GetInstance()) view->OnChange().RemoveTarget(this);
}

void DetectInfoPanel::OnShow() { CallLater(kShowDelay, &DetectInfoPanel::OnSelectDetect); }

// Only marks the panel; the work is done in OnUpdate, so several selection changes before the next
// update cost one refresh.
void DetectInfoPanel::OnSelectDetect() { m_Invalidate = true; }

void DetectInfoPanel::OnUpdate() {
    // The mark is cleared before the refresh runs, so a change raised during it is kept for the
    // next update.
    if (std::exchange(m_Invalidate, false)) Refresh();
}

void DetectInfoPanel::Refresh() {
    const auto view = DetectView::GetInstance();
    m_AdvancedDetectVO = view ? view->SelectAdvancedDetectVO() : nullptr;
    // Without a view or a selection the panel keeps what it shows.
    if (!m_AdvancedDetectVO) return;
    const ExploreInfo& entry = *m_AdvancedDetectVO->ExploreInfo;
    const DetectVO& event = *m_AdvancedDetectVO->DetectVO;

    // An instance id of 0 means that no captain is attached to the entry, and the whole captain
    // block is hidden.
    m_HeroPanel->SetActive(entry.hero_inst_id != 0);
    if (entry.hero_inst_id != 0) {
        const Ptr<HeroVO> hero = DrawCardService::GetInstance()->getOwnHeroVOByInstID(entry.hero_inst_id);
        if (hero) {
            TResources::LoadSprite(m_HeroImage, hero->iconStr(), "png");
            m_HeroName->SetText(hero->nameStr());
            // The rank is part of the text key, so it is kept at 1 or more: rank 0 reads
            // com@HeroRarity1.
            const int rank = std::max(hero->rank(), 1);
            m_HeroRank->SetText(LM::GetText("com@HeroRarity" + std::to_string(rank)));
            m_HeroRank->SetColor(SourceConfig::getRankColorByRank(rank));
        }
        m_HeroExp->SetText(LM::GetText("com@GetHeroEXP", LM::GetFormat(event.HeroAddExp)));
    }
    TResources::LoadSprite(m_Image, event.Icon(), "png");
    const Ref<Image> image = m_Image;
    Tween::To(image, 0.f, 1.f, kFillTime, [image](float fill) { image->SetFillAmount(fill); });
    m_ResultText->SetText("");
    // A flag of 0 means success here; any other value shows the failure text.
    Tween::TypeText(m_ResultText, entry.succ_flag == 0 ? event.Result : event.FailResult, kFillTime);
    m_AwardEff->SetActive(!entry.award_list.Empty());
    // Only the first reward of the entry is shown here, and an entry without rewards hides the
    // effect.
    if (!entry.award_list.Empty() && m_Award) {
        m_Award->SetData(New<AwardVO>(entry.award_list[0]));
        // The starting size must be set before the animation, which grows the effect from 0.6 to 1
        // over twice the fill time, 0.4 seconds.
        m_AwardEff->SetLocalScale(Vec3(0.6f));
        Tween::Scale(m_AwardEff, 1, kFillTime * 2).SetEase(Ease::OutBack);
    }
    if (m_SimpleVList) {
        // An event without choices still needs one button to take the result. Every list item is
        // the same entry, and the buttons tell themselves apart by their place in the list: three
        // choices give three identical items.
        const int buttons = std::max(event.ChooseIndexList.Count(), 1);
        List<Value> choices;
        for (int i = 0; i < buttons; ++i) choices.Add(m_AdvancedDetectVO);
        m_SimpleVList->SetDataProvider(Share(std::move(choices)));
    }
    m_ScrollView->SetVertical(false);
    // One or two buttons stay fixed, and sideways scrolling starts at three.
    m_ScrollView->SetHorizontal(event.ChooseIndexList.Count() > kButtonsWithoutScrolling);
}

// Picks the first reward that is not experience: for experience followed by an item, the item is
// shown. A null reply, or one with only experience, leaves nothing picked, and Create then makes
// no effect.
void DetectInfoPanel::OnDetectFinish(const Ptr<CmdRspExploreFinish>& reply) {
    Ptr<AwardVO> shown;
    if (reply) {
        for (const Ptr<AwardInfo>& award : reply->award_list) {
            if (award->type == AwardType::AWARD_EXP) continue;
            shown = New<AwardVO>(award);
            break;
        }
    }
    DetectAwardHint::Create(shown);
}

void DetectInfoPanel::OnShowExploreReward() {
    // Works once for each panel: the first event flips the flag and removes the listener, and any
    // further call returns here.
    if (!std::exchange(m_ListensForReward, false)) return;
    if (const auto rewards = BattleRewardService::Existing()) {
        rewards->RemoveEventListener(BattleRewardService::SHOW_EXPLORE_REWARD,
                                     {this, &DetectInfoPanel::OnShowExploreReward});
    }
    const auto manager = BattleRewardManager::GetInstance();
    // The instance id was stored by DetectButton::OnButtonClick when the choice was sent. If the
    // manager has no result for it, no reward view opens.
    if (const auto result = manager->GetExploreResultByInstId(manager->ExploreInstId))
        BattleRewardView::Creat(BattleRewardView::CONST_EXPLORE, result);
}

// A choice.

void DetectButton::Describe(Type<DetectButton>& type) {
    type.Field("m_Sprites", &DetectButton::m_Sprites)
        .Field("m_Image", &DetectButton::m_Image)
        .Field("m_Text", &DetectButton::m_Text)
        .Handler("OnButtonClick", &DetectButton::OnButtonClick);
}

void DetectButton::OnCreate() { m_Button = GetComponentInChildren<Button>(Search::All); }

// The enabled buttons share this list so that a tap on one can reach the others.
void DetectButton::OnEnable() { g_DetectButtonList.Add(this); }

void DetectButton::OnDisable() { g_DetectButtonList.Remove(this); }

void DetectButton::OnSetData() {
    ARender::OnSetData();
    m_AdvancedDetectVO = m_pData.As<AdvancedDetectVO>();
    if (!m_AdvancedDetectVO) return;
    const DetectVO& event = *m_AdvancedDetectVO->DetectVO;
    if (!event.ChooseIndexList.Empty()) {
        // The index sent with the request counts from 1, so the third button sends 3; 0 is kept
        // for events without choices.
        m_Index = renderOrder() + 1;
        const int at = std::clamp(renderOrder(), 0, event.ChooseIndexList.Count() - 1);
        // The table's picture numbers count from 1. With the list 2, 5 the second button reads 5
        // and takes the picture at index 4.
        m_Image->SetPicture(Clamped(m_Sprites, event.ChooseIndexList[at] - 1));
        m_Text->SetText(event.ChooseTextList.GetOr(at));
        return;
    }
    // The single button of an event without choices depends on the chain: NextID 0 ends it and
    // gives the receive label with picture 1, while any other value gives the continue label with
    // picture 0.
    m_Index = 0;
    m_Image->SetPicture(Clamped(m_Sprites, event.NextID == 0 ? 1 : 0));
    m_Text->SetText(LM::GetText(event.NextID == 0 ? "com@Receive" : "com@ContinueDetect"));
}

void DetectButton::OnButtonClick() {
    if (!m_AdvancedDetectVO) return;
    constexpr int kFirstResultLesson = 19;
    TutoCheckBtnClick::FinishTutoByTutoID(kFirstResultLesson);
    const ExploreInfo& entry = *m_AdvancedDetectVO->ExploreInfo;
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_scan_result_collect", entry.id, m_Index);
    const uint32_t transaction = DetectService::GetInstance()->ReqExploreFinish(entry.inst_id, m_Index);
    // All enabled choices are tied to this one request, not just the tapped one. The loop walks a
    // copy because buttons add and remove themselves when enabled or disabled.
    for (const Ref<DetectButton>& button : List<Ref<DetectButton>>(g_DetectButtonList)) {
        if (button && button->m_Button) ButtonLoading::Show(transaction, button->m_Button);
    }
    // Kept for DetectInfoPanel::OnShowExploreReward, which looks up the battle result by this id.
    if (BattleRewardManager::HasInstance()) BattleRewardManager::GetInstance()->ExploreInstId = entry.inst_id;
}

// The badge.

void DetectPanel::Describe(Type<DetectPanel>& type) {
    type.Field("m_CanvasGroup", &DetectPanel::m_CanvasGroup)
        .Field("m_NumPanel", &DetectPanel::m_NumPanel)
        .Handler("OnDetectBtnClick", &DetectPanel::OnDetectBtnClick);
}

void DetectPanel::OnStart() {
    // Taking the tip empties the slot in the same step, so it is shown once. In another scene it
    // stays stored for a later start.
    if (g_PopupData && InGalaxyScene()) PopUpTips(std::exchange(g_PopupData, nullptr));
    const auto service = DetectService::GetInstance();
    service->Listen(DetectService::ON_DETECT_CHANGE, {this, [this] { Reschedule(0.15f, &DetectPanel::Refresh); }});
    Refresh();
}

void DetectPanel::Refresh() {
    const auto service = DetectService::Existing();
    const auto login = LoginService::GetInstance();
    // Before login or before the service is ready the last count stands, which is 0 at first and
    // keeps the badge hidden.
    if (login->LoginInfo() && service && service->IsInit()) m_Count = service->FinishedExploreInfoList().Count();
    const bool shown = m_Count > 0;
    // The flag is set only when the voice has really been played, so an attempt held back by an
    // inactive node or the welcome voice is made again on a later refresh.
    if (shown && !m_HasPlayVoice && GetNode()->IsActive() && !Scene::Find("WelcomeVoiceManager")) {
        SoundManager::PlaySound(&SoundSlots::m_ScanComplete_Voice);
        m_HasPlayVoice = true;
    }
    // The badge is hidden by its alpha and its node stays as it is, so input has to be switched
    // off as well or an invisible badge would still catch taps.
    m_CanvasGroup->SetAlpha(shown ? 1 : 0);
    m_CanvasGroup->SetInteractable(shown);
    m_CanvasGroup->SetBlocksPointer(shown);
    if (shown) m_NumPanel->SetValue(m_Count);
}

void DetectPanel::OnDetectBtnClick() {
    AnalyticsManager::GetInstance()->CustomEvent("btn_scan_results", m_Count);
    // In the tutorial galaxy, with the remote setting at 1, the tap takes every finished result at
    // once with index 0, the value for no choice, and records the lesson without opening the view.
    if (LoginService::GetInstance()->IsInTutoGalaxy() && FirebaseRemoteConfigManager::GetABNewPlayerDetect() == 1) {
        const auto service = DetectService::GetInstance();
        for (const Ptr<ExploreInfo>& entry : service->FinishedExploreInfoList())
            service->ReqExploreFinish(entry->inst_id, 0);
        return SetTuto();
    }
    New<DestroyAllPopupViewsCommand>()->Excute();
    DetectView::Create();
}

void DetectPanel::SetTuto() { TutoCheckBtnClick::RecordTuto(kTutorial); }

void DetectPanel::PopUpTips(const Ptr<DetectPopupData>& data) {
    if (!data) return;
    constexpr int kTipsPriority = 100;
    PopUpData popUp;
    popUp.Priotiry = kTipsPriority;
    // The pop-up holds its own reference to the tip, so the data lasts until the action runs, even
    // after the stored slot has been emptied.
    popUp.Action = [data](const Value&) { TutoAlert::Show(data->Message, data->JumpPosition, false, {}); };
    ViewManager::GetInstance()->SetPopUp(std::move(popUp));
}

// The reward effect.

Ref<DetectAwardHint> DetectAwardHint::Create(const Ptr<AwardVO>& award) {
    if (!award) return {};
    const Ref<DetectAwardHint> hint = Instantiate<DetectAwardHint>(kTemplate);
    // The reward arrives only after instantiation, so OnStart, which reads it, has to run after
    // this assignment.
    hint->m_AwardVO = award;
    return hint;
}

void DetectAwardHint::OnStart() {
    // The removal is scheduled before the check, so an effect without a reward goes away too.
    GetNode()->DestroyAfter(kLifetime);
    if (!m_AwardVO) return;
    if (const Ref<Image> icon =
            TExtensionMethods::GetTUI<Image>(this, "UI_eff_discovery_award/Click_2/UI_eff_discovery_award_01"))
        TResources::LoadSprite(icon, m_AwardVO->Icon(), "png");
    if (const Ref<Label> count = TExtensionMethods::GetTUI<Label>(this, "UI_eff_discovery_award/eff_tex_word/1"))
        count->SetText("x" + LM::GetFormat(m_AwardVO->AwardInfo->param));
}

} // namespace zen
