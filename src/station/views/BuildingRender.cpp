/*
 * Draws the rows of the building list and the ring buttons, and turns taps on them into builds,
 * upgrades or camera moves. A building row takes a slot, looks up its building, then its job, then
 * applies the focus; later events for buildings, jobs and focus rerun the step concerned. While a
 * job runs, ShowJob repeats and keeps m_IsFree current, which decides what a tap does. A ring
 * button compares its own level with the station's and with the ring in focus. Taps move the focus
 * through StationManager when there is one, otherwise through the session.
 */
#include "station/views/BuildingRender.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "station/model/BuildingService.h"
#include "station/scene/StationManager.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingSlot.h"
#include "station/views/BuildingUpgradeView.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// These are indexes into m_ProgressSprites, so the pictures bound to that field must stand in this
// order.
constexpr int kRunning = 0;
constexpr int kHelp = 1;
constexpr int kFree = 2;

int StationLevel() { return LoginService::GetInstance()->BaseInfo()->level; }

// CanUpgrade alone isn't enough for the mark: the next level must exist, and its lists for
// buildings, research and missions must all be empty. A single entry in one of them gives false.
bool LacksNothingButResources(const AdvancedBuildingVO& building) {
    if (!building.CanUpgrade()) return false;
    const auto next = building.NextBuildingVO();
    return next && next->FillPreBuilding().Empty() && next->FillPreResearch().Empty() && next->FillPreMission().Empty();
}

} // namespace

void BuildingRender::Describe(Type<BuildingRender>& type) {
    type.Field("m_ProgressSprites", &BuildingRender::m_ProgressSprites)
        .Field("m_BuildingButton", &BuildingRender::m_BuildingButton)
        .Field("m_EmptyPanel", &BuildingRender::m_EmptyPanel)
        .Field("m_Icon", &BuildingRender::m_Icon)
        .Field("m_NameText", &BuildingRender::m_NameText)
        .Field("m_LevelText", &BuildingRender::m_LevelText)
        .Field("m_ProgressBar", &BuildingRender::m_ProgressBar)
        .Field("m_ProgressFill", &BuildingRender::m_ProgressFill)
        .Field("m_ProgressText", &BuildingRender::m_ProgressText)
        .Field("m_UpgradeMark", &BuildingRender::m_UpgradeMark)
        .Field("m_FreeEffect", &BuildingRender::m_FreeEffect)
        .Field("m_SelectFrame", &BuildingRender::m_SelectFrame)
        .Field("m_Group", &BuildingRender::m_Group)
        .Handler("OnRenderClick", &BuildingRender::OnRenderClick)
        .Handler("OnButtonClick", &BuildingRender::OnButtonClick);
}

void BuildingRender::OnStart() {
    // The row stays invisible until the fade in OnSetData.
    m_Group->SetAlpha(0);
    BuildingSelectSession::GetInstance()->Listen(BuildingSelectSession::ON_CHOOSE_BUILDING,
                                                 {this, &BuildingRender::OnChooseBuilding});
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &BuildingRender::OnBuildingUpdate});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE, {this, &BuildingRender::RefreshJob});
}

// Also runs through OnBuildingUpdate for a change of any building, so it must be repeatable with
// the same slot; it looks the building up anew instead of taking it from the event.
void BuildingRender::OnSetData() {
    m_Slot = m_pData.As<BuildingSlot>();
    if (!m_Slot) return;
    m_BuildingBaseInfo = BuildingService::GetInstance()->GetBuildingBaseInfoByPos(m_Slot->Position);
    // Cleared first, so that a row reused for an empty slot doesn't keep the mark of its former
    // building.
    m_CanUpgrad = false;
    if (m_BuildingBaseInfo) {
        m_BuildingButton->GetNode()->SetActive(true);
        m_EmptyPanel->SetActive(false);
        const AdvancedBuildingVO building(m_BuildingBaseInfo);
        const auto row = building.BuildingVO();
        if (row) {
            TResources::LoadSprite(m_Icon, row->Icon(), "png");
            m_NameText->SetText(row->ShortName);
            m_LevelText->SetText(LM::GetText("com@Lv", LM::GetFormat(row->Level)));
        }
        m_CanUpgrad = row && LacksNothingButResources(building);
        // Must follow m_CanUpgrad, which RefreshJob reads to set the upgrade mark of an idle
        // building.
        RefreshJob();
    } else if (m_Slot->IsSpecial) {
        Recycle();
        return;
    } else {
        m_BuildingButton->GetNode()->SetActive(false);
        m_EmptyPanel->SetActive(true);
        // A job is found by position alone, so a slot without a building can show one too.
        RefreshJob();
    }
    Tween::KillAll(m_Group);
    // The delay grows with the row's order, so the list fades in row by row: order 3 starts after
    // 0.3 s and is fully visible at 0.4 s.
    Tween::Fade(m_Group, 1, 0.1f).SetDelay(0.1f * static_cast<float>(m_nRenderOrder));
    // Comes last, because the colour of the countdown depends on the job state that RefreshJob has
    // just set.
    OnChooseBuilding(BuildingSelectSession::GetInstance()->SelectBuildingPosition);
}

void BuildingRender::RefreshJob() {
    // Stops the repetition for the former job; it starts again below only if the position has a
    // job now.
    CancelCall(&BuildingRender::ShowJob);
    m_FreeEffect->SetActive(false);
    if (!m_Slot) return;
    m_ProgressInfo = ProgressService::GetInstance()->GetProgressInfo(ProgressType::BuildProgress, m_Slot->Position);
    m_ProgressBar->SetActive(bool(m_ProgressInfo));
    m_ProgressText->GetNode()->SetActive(bool(m_ProgressInfo));
    if (!m_ProgressInfo) {
        m_IsFree = false;
        // The mark belongs to an idle building only; with a job it is switched off below, whatever
        // m_CanUpgrad says.
        m_UpgradeMark->SetActive(m_CanUpgrad);
        return;
    }
    m_UpgradeMark->SetActive(false);
    CallEvery(0, 1, &BuildingRender::ShowJob);
}

void BuildingRender::ShowJob() {
    if (!m_ProgressInfo) return;
    m_ProgressFill->SetFillAmount(ProgressUpdateManager::GetProgress(m_ProgressInfo));
    m_IsFree = ProgressUpdateManager::IsFree(m_ProgressInfo);
    // The order of the tests matters: a job that may be finished for free shows that even if help
    // was never asked for. Next comes the plain countdown once help was sent, and last the call to
    // ask for help.
    if (m_IsFree) {
        m_ProgressFill->SetPicture(m_ProgressSprites.GetOr(kFree));
        m_ProgressText->SetFontColor(FontColor::GREEN);
        m_ProgressText->SetLangID("com@Free");
        m_FreeEffect->SetActive(true);
    } else if (ProgressService::GetInstance()->HasSendHelp(m_ProgressInfo)) {
        m_ProgressFill->SetPicture(m_ProgressSprites.GetOr(kRunning));
        // OnChooseBuilding makes the chosen row's button not interactable, so this gives the same
        // colours as there: white when chosen, gray when not.
        m_ProgressText->SetFontColor(m_BuildingButton->Interactable() ? FontColor::GRAY : FontColor::WHITE);
        m_ProgressText->SetText(ProgressUpdateManager::GetTimeString(m_ProgressInfo));
        m_FreeEffect->SetActive(false);
    } else {
        m_ProgressFill->SetPicture(m_ProgressSprites.GetOr(kHelp));
        m_ProgressText->SetFontColor(FontColor::YELLOW);
        m_ProgressText->SetLangID("com@Help");
        m_FreeEffect->SetActive(true);
    }
}

void BuildingRender::OnChooseBuilding(int nPosition) {
    if (!m_Slot) return;
    const bool isChosen = nPosition == m_Slot->Position;
    m_BuildingButton->SetInteractable(!isChosen);
    m_SelectFrame->SetActive(isChosen);
    m_Icon->SetColor(Color(1, 1, 1, isChosen ? 1 : 0.5f));
    // Only the countdown changes colour with the focus. The green and yellow captions keep theirs,
    // and doing it here saves waiting for the next ShowJob.
    if (!m_IsFree && m_ProgressInfo && ProgressService::GetInstance()->HasSendHelp(m_ProgressInfo)) {
        m_ProgressText->SetFontColor(isChosen ? FontColor::WHITE : FontColor::GRAY);
    }
}

// With a job that isn't free yet, a tap here does nothing; without a job it acts like the button.
void BuildingRender::OnRenderClick() {
    if (!m_ProgressInfo) return OnButtonClick();
    if (m_IsFree) ProgressService::GetInstance()->ReqProgressSpeed(m_ProgressInfo, 0);
}

void BuildingRender::OnButtonClick() {
    if (!m_Slot) return;
    const int pos = m_Slot->Position;
    const auto analytics = AnalyticsManager::GetInstance();
    // An empty slot opens the upgrade view or an alert, and the code after this block still moves
    // the focus to the position.
    if (!m_BuildingBaseInfo) {
        analytics->CustomEvent("station_building_highlight", pos, 0, 0);
        const Ref<Node> list = GetNode()->Root();
        if (m_Slot->IsSpecial) {
            // A special slot takes one class only, so its type comes from the parameters and the
            // row is looked up for this position.
            const int type = ParamConfProxy::GetInstance()->GetParam<int>("plus_module");
            const auto row = BuildingConfProxy::GetInstance()->GetDataVOByID(pos, type);
            const auto buildings = BuildingService::GetInstance();
            if (!row) {
                Alert::Show(nullptr, LM::GetText("com@CantFindBuilding"));
            } else if (const int total = buildings->GetTotalBuildingCount(row);
                       total >= 1 && buildings->GetBuildingListByType(row->Type).Count() < total) {
                BuildingUpgradeView::Create()->InitView(pos, row, list);
            } else {
                Alert::Show(nullptr, LM::GetText("com@NoBuildNumber"));
            }
        } else {
            // No row is passed for an ordinary slot, as nothing here fixes the class to build.
            BuildingUpgradeView::Create()->InitView(pos, list);
        }
    } else {
        const auto row = AdvancedBuildingVO(m_BuildingBaseInfo).BuildingVO();
        analytics->CustomEvent("station_building_highlight", pos, row ? row->ID : 0, row ? row->Type : 0);
    }
    // The session's field changes on arrival, so during a flight to this position a further tap
    // still takes this branch.
    if (BuildingSelectSession::GetInstance()->SelectBuildingPosition != pos) {
        if (StationManager::HasInstance()) {
            StationManager::GetInstance()->MoveToBuilding(pos);
        } else {
            BuildingSelectSession::GetInstance()->ChooseBuilding(pos);
        }
    } else {
        // The camera is there already, as after a tap on the building itself: show its panel again.
        BuildingSelectSession::GetInstance()->ChooseBuilding(pos);
    }
}

void StationRender::Describe(Type<StationRender>& type) {
    type.Field("m_Level", &StationRender::m_Level)
        .Field("m_AudioClip", &StationRender::m_AudioClip)
        .Field("m_UnexploredPanel", &StationRender::m_UnexploredPanel)
        .Field("m_LockedPanel", &StationRender::m_LockedPanel)
        .Field("m_SelectablePanel", &StationRender::m_SelectablePanel)
        .Field("m_SelectedPanel", &StationRender::m_SelectedPanel)
        .Field("m_SelectedFill", &StationRender::m_SelectedFill)
        .Handler("OnClick", &StationRender::OnClick);
}

void StationRender::OnStart() {
    BuildingService::GetInstance()->Listen(BuildingService::ON_BASE_LEVEL_UPDATE, {this, &StationRender::SetUserLevel});
    BuildingSelectSession::GetInstance()->Listen(BuildingSelectSession::ON_CHOOSE_STATION,
                                                 {this, &StationRender::SetChooseLevel});
    SetUserLevel();
}

// With the station at level 3, rings 1 to 3 can be selected, ring 4 shows the locked panel, and
// rings 5 and up the unexplored one.
void StationRender::SetUserLevel() {
    const int level = StationLevel();
    const bool wasSelectable = m_CanSelect;
    if (level < m_Level) {
        m_CanSelect = false;
        const bool isNext = level + 1 == m_Level;
        m_LockedPanel->SetActive(isNext);
        m_UnexploredPanel->SetActive(!isNext);
        m_SelectablePanel->SetActive(false);
        m_SelectedPanel->SetActive(false);
        return;
    }
    m_CanSelect = true;
    m_UnexploredPanel->SetActive(false);
    m_LockedPanel->SetActive(false);
    const int focus = BuildingSelectSession::GetInstance()->SelectStationLevel;
    // A ring that has just opened must skip the check in SetChooseLevel. If ring 4 was locked when
    // ring 3 got the focus, it has already recorded 3; the check would find 3 again and leave both
    // of its panels hidden.
    if (!wasSelectable) return ApplyChoice(focus);
    SetChooseLevel(focus);
}

void StationRender::SetChooseLevel(int nLevel) {
    // A repeated event for the same ring is dropped, so the fill animation doesn't start over.
    if (nLevel == m_LastSelectLevel) return;
    ApplyChoice(nLevel);
}

void StationRender::ApplyChoice(int nLevel) {
    // Recorded even while the ring can't be selected, which is why SetUserLevel calls this method
    // directly on opening.
    m_LastSelectLevel = nLevel;
    if (!m_CanSelect) {
        m_SelectablePanel->SetActive(false);
        m_SelectedPanel->SetActive(false);
        return;
    }
    m_IsSelect = nLevel == m_Level;
    m_SelectablePanel->SetActive(!m_IsSelect);
    m_SelectedPanel->SetActive(m_IsSelect);
    if (!m_IsSelect) return;
    m_SelectedFill->SetFillAmount(0);
    // The fill is tested on each step, because the button may be gone before the 0.2 s are over.
    Tween::To(m_SelectedFill, 0.0f, 1.0f, 0.2f, [fill = m_SelectedFill](float amount) {
        if (fill) fill->SetFillAmount(amount);
    });
}

void StationRender::OnClick() {
    const int level = StationLevel();
    if (level >= m_Level && !m_IsSelect) {
        SoundManager::PlaySound(m_AudioClip, 0.25f, 1);
        AnalyticsManager::GetInstance()->CustomEvent("station_switch_level", m_Level, true);
        if (StationManager::HasInstance()) {
            StationManager::GetInstance()->MoveToStation(m_Level);
        } else {
            BuildingSelectSession::GetInstance()->ChooseStation(m_Level);
        }
        return;
    }
    // With the station at level 3, ring 3 in focus stops here, as does ring 5; only ring 4, the
    // next to open, goes on to the upgrade of the core.
    if (level + 1 != m_Level) return;
    const auto buildings = BuildingService::GetInstance();
    // While the core already has a job, no upgrade view is opened and the tap just leads to the
    // core.
    if (!buildings->StationProgressInfo()) {
        BuildingSelectSession::GetInstance()->SelectBuildingPosition = StationPosition::kCore;
        BuildingUpgradeView::Create()->InitView(buildings->StationBuildingVO(), GetNode()->Root());
    }
    AnalyticsManager::GetInstance()->CustomEvent("station_switch_level", m_Level, false);
    if (StationManager::HasInstance()) StationManager::GetInstance()->MoveToBuilding(StationPosition::kCore);
}

} // namespace zen
