/*
 * Switches the star cloud between three view modes and shows the state of a server fight on the
 * same image. A step left or right goes through ChangeTotargetView, which updates the label and
 * passes the mode to GalaxyPointSession; the session also supplies the mode that is applied
 * shortly after the panel is enabled. Service events replace the picture through OnEvent and
 * OnServerBuffChange, which write the same image, so the later call decides what is seen.
 */
#include "starcloud/views/StartCloudPanel.h"

#include "alliance/views/country/CountryBattleView.h"
#include "core/LM.h"
#include "engine/ui/Image.h"
#include "events/model/EventBuffVO.h"
#include "events/model/PvPService.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/BuffService.h"
#include "starcloud/scene/GalaxyPointSession.h"
#include "startup/LevelNameEnum.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// Mode 0, the total view, has no constant of its own and is what the else branches handle.
constexpr int kWar = 1, kResource = 2, kModes = 3;
constexpr float kApplyDelay = 1;

} // namespace

void StartCloudPanel::Describe(Type<StartCloudPanel>& type) {
    type.Field("m_ViewText", &StartCloudPanel::m_ViewText)
        .Field("m_ViewImage", &StartCloudPanel::m_ViewImage)
        .Field("m_FightEventSprite", &StartCloudPanel::m_FightEventSprite)
        .Field("m_ServerFightBuffSprite", &StartCloudPanel::m_ServerFightBuffSprite)
        .Field("m_ServerFightBuffText", &StartCloudPanel::m_ServerFightBuffText)
        .Handler("ChangeViewL", &StartCloudPanel::ChangeViewL)
        .Handler("ChangeViewR", &StartCloudPanel::ChangeViewR)
        .Handler("OnClickToTotalView", &StartCloudPanel::OnClickToTotalView)
        .Handler("OnClickToWarView", &StartCloudPanel::OnClickToWarView)
        .Handler("OnClickToResourceView", &StartCloudPanel::OnClickToResourceView)
        .Handler("OnClick", &StartCloudPanel::OnClick);
}

void StartCloudPanel::OnCreate() {
    // Taken before anything here replaces the picture, since OnEvent goes back to it when no fight
    // is on.
    m_DefaultSprite = m_ViewImage->GetPicture();
    const auto pvp = PvPService::GetInstance();
    pvp->Listen(PvPService::ON_FIGHT_EVENT_INFO_CHANGE, {this, [this] { OnEvent(); }});
    const auto galaxy = GalaxyService::GetInstance();
    galaxy->Listen(GalaxyService::ON_SERVER_FIGHT_BUFF_CHANGE, {this, [this] { OnGetServerFightBuff(); }});
    const auto buffs = BuffService::GetInstance();
    buffs->Listen(BuffService::ON_SERVER_FIGHT_SERVER_BUFF_CHANGE, {this, [this] { OnServerBuffChange(); }});
}

// The delayed ApplyStoredView may still be pending and must not run on a destroyed panel.
void StartCloudPanel::OnDestroy() { CancelCalls(); }

void StartCloudPanel::OnEnable() {
    Reschedule(kApplyDelay, &StartCloudPanel::ApplyStoredView);
    OnEvent();
    const auto pvp = PvPService::Existing();
    if (!pvp || !pvp->IsSelfInFight() || !LevelNameEnum::GetActiveSceneIs(LevelNameEnum::StarCloudScene)) return;
    // The flag lives on the service, so enabling the panel again does not repeat the two requests,
    // one for the player's own server and one for the enemy's.
    if (!pvp->HasGetCaptureInfo) {
        pvp->HasGetCaptureInfo = true;
        pvp->ReqGetCaptureInfo(LoginService::GetInstance()->BaseK());
        pvp->ReqGetCaptureInfo(pvp->GetEnemyBaseK());
    }
    // Comes after OnEvent so that the buff picture wins over the fight picture while a buff group
    // exists.
    OnServerBuffChange();
}

void StartCloudPanel::ApplyStoredView() { ChangeTotargetView(GalaxyPointSession::GetInstance()->CurrentView()); }

void StartCloudPanel::ChangeTotargetView(int view) {
    m_CurrentView = view;
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_switch_view", std::to_string(view));
    const auto session = GalaxyPointSession::GetInstance();
    const char* key = view == kResource ? "com@ViewText_2" : view == kWar ? "com@ViewText_1" : "com@ViewText_3";
    m_ViewText->SetText(LM::GetText(key));
    if (view == kResource)
        session->SetOpenResourceView(1);
    else if (view == kWar)
        session->SetOpenWarView(1);
    else
        session->SetOpenTotalView(1);
}

// Adding kModes - 1 steps back without going negative: from 0, (0 + 2) % 3 gives 2.
void StartCloudPanel::ChangeViewL() { ChangeTotargetView((m_CurrentView + kModes - 1) % kModes); }

void StartCloudPanel::ChangeViewR() { ChangeTotargetView((m_CurrentView + 1) % kModes); }

void StartCloudPanel::OnClickToTotalView() { GalaxyPointSession::GetInstance()->SetOpenTotalView(1); }

void StartCloudPanel::OnClickToWarView() { GalaxyPointSession::GetInstance()->SetOpenWarView(1); }

void StartCloudPanel::OnClickToResourceView() { GalaxyPointSession::GetInstance()->SetOpenResourceView(1); }

void StartCloudPanel::OnEvent() {
    const auto pvp = PvPService::Existing();
    // An inactive panel keeps its old state, which is why OnEnable calls this again.
    if (!GetNode()->IsActive() || !pvp) return;
    m_HasFightEvent = pvp->IsSelfInFight();
    m_ViewImage->SetPicture(m_HasFightEvent ? m_FightEventSprite : m_DefaultSprite);
}

void StartCloudPanel::OnServerBuffChange() {
    const auto buffs = BuffService::Existing();
    const Ptr<EventBuffGroupVO> group = buffs ? buffs->GetServerFightServerBuff() : nullptr;
    // The count sits on a badge, which shows only while there is a count.
    const Ref<Node> badge = m_ServerFightBuffText->GetNode()->Parent();
    // With no buff group the image falls back to what OnEvent picks, the fight or the default
    // picture.
    if (!group) {
        m_ServerFightBuffText->SetText("");
        if (badge) badge->SetActive(false);
        return OnEvent();
    }
    m_ViewImage->SetPicture(m_ServerFightBuffSprite);
    m_ServerFightBuffText->SetText(std::to_string(group->EventBuffVOList.Count()));
    if (badge) badge->SetActive(true);
}

void StartCloudPanel::OnGetServerFightBuff() {
    if (const auto pvp = PvPService::Existing()) pvp->ReqGetCaptureInfo(pvp->GetEnemyBaseK());
}

void StartCloudPanel::OnClick() {
    // m_HasFightEvent holds the result of the last completed OnEvent, not a fresh query.
    if (!m_HasFightEvent) return void(Alert::Show(nullptr, LM::GetText("com@NoFightEventAlert")));
    // The popup command runs before the battle view is created, so the new view is not among what
    // it acts on.
    New<DestroyAllPopupViewsCommand>()->Excute();
    CountryBattleView::Create();
}

} // namespace zen
