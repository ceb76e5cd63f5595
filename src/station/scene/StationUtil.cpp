/*
 * Keeps one ring's model, label and pick graphic in line with the station's level and the player's
 * focus. Session and building events note what changed and schedule OnStationChange, which derives
 * the visible state from the stored focus and the base level. A separate path in OnLateUpdate
 * shows or hides the label's panel by whether it faces the camera.
 */
#include "station/scene/StationUtil.h"

#include "core/CanvasGroupExtensionMethods.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/ABLoader.h"
#include "station/model/BuildingService.h"
#include "station/scene/StationIndicator.h"
#include "station/scene/StationManager.h"
#include "station/scene/StationMath.h"
#include "station/views/BuildingSelectSession.h"
#include "ui/camera/GlobalCanvas.h"

namespace zen {
namespace {

constexpr int kCorePosition = 11;

// Gives 0 before login, so a ring of level 1 or higher then counts as not built.
int BaseLevel() {
    const Ptr<LoginService> login = LoginService::GetInstance();
    return login->IsLogined() ? login->BaseInfo()->level : 0;
}

} // namespace

void StationUtil::Describe(Type<StationUtil>& type) {
    type.Field("m_Level", &StationUtil::m_Level).Field("m_ColliderGraphic", &StationUtil::m_ColliderGraphic);
}

// The label has two fade groups: the outer one follows the ring's state, the one on "Panel"
// follows the camera, so neither overwrites the other. Without a label view they stay empty, and
// OnLateUpdate then has nothing to do.
void StationUtil::OnCreate() {
    const auto label = GetComponentInChildren<GlobalCanvasDelegate>(Search::All);
    if (!label || !label->view()) return;
    m_CanvasGroup = label->view()->GetComponent<FadeGroup>();
    m_SubPanel = label->view()->Find("Panel");
    if (m_SubPanel) m_SubCanvasGroup = m_SubPanel->GetComponent<FadeGroup>();
}

void StationUtil::OnStart() {
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE, {this, &StationUtil::OnBuildingChange});
    if (BuildingSelectSession::HasInstance()) {
        const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
        session->Listen(BuildingSelectSession::ON_CHOOSE_STATION, {this, &StationUtil::OnChooseStation});
        session->Listen(BuildingSelectSession::ON_CHOOSE_BUILDING, {this, &StationUtil::OnChooseBuilding});
        session->Listen(BuildingSelectSession::ON_RESET, {this, &StationUtil::OnFocusReset});
    }
}

void StationUtil::OnBuildingChange(const Ptr<zen::BuildingBaseInfo>& record) {
    if (!record || record->pos != kCorePosition) return;
    // The base level is part of the template's name, so a change of the core puts the present
    // model out of date. Clearing m_StationModel is what lets OnStationChange load the next one.
    for (const Ref<StationModel>& model : GetNode()->GetComponentsInChildren<StationModel>(Search::All))
        model->GetNode()->Destroy();
    m_StationModel = {};
    Reschedule(kStateDelay, &StationUtil::OnStationChange);
}

// The state is worked out after kStateDelay and not at once, so a ring and a building chosen in
// quick succession are both stored by then.
void StationUtil::OnChooseStation(int nLevel) {
    m_FocusedLevel = nLevel;
    Reschedule(kStateDelay, &StationUtil::OnStationChange);
}

void StationUtil::OnChooseBuilding(int nPosition) {
    m_FocusedBuilding = nPosition;
    Reschedule(kStateDelay, &StationUtil::OnStationChange);
}

void StationUtil::OnFocusReset() {
    m_FocusedLevel = m_FocusedBuilding = 0;
    Reschedule(kStateDelay, &StationUtil::OnStationChange);
}

void StationUtil::ShowLabel(bool show) { CanvasGroupExtensionMethods::SetActive(m_CanvasGroup, show, true); }

void StationUtil::OnStationChange() {
    const int base = BaseLevel();
    // Ring 2 at base level 5 asks for "Station_2_5". If the load fails, m_StationModel stays empty
    // and the next change tries again.
    if (!m_StationModel && base >= m_Level) {
        const auto model = ABLoader::loadAsset<Template>(fmt::format("Station_{}_{}", m_Level, base),
                                                         std::string(StationManager::STATION_STATIONS));
        if (model) {
            // The ring's graphic holds its model, where the tutorial looks for it.
            const Ref<Node> instance = model->Instantiate(m_ColliderGraphic);
            ResetLocal(*instance);
            m_StationModel = instance->GetComponent<StationModel>();
        }
    }
    if (m_FocusedLevel != 0) {
        ShowLabel(false);
        // With ring 3 in focus, rings 1 to 3 stay and those from 4 up are hidden.
        if (m_FocusedLevel >= m_Level) {
            m_ColliderGraphic->SetActive(true);
            if (m_StationModel) {
                // No chosen building, or the ring's own position, leaves the ring on the focus
                // layer and deaf to taps. With another building in focus it drops to the default
                // layer and takes taps again, so the player can go to the ring from there.
                const bool elsewhere = m_FocusedBuilding != 0 && m_FocusedBuilding != m_PositionID;
                m_StationModel->SetLayer(elsewhere ? BaseBuildingModel::DEFAULT_LAYER : BaseBuildingModel::FOCUS_LAYER,
                                         !elsewhere);
                m_Interactable = elsewhere;
                m_StationModel->SetIsShow(true);
            }
        } else {
            m_ColliderGraphic->SetActive(false);
            if (m_StationModel) {
                m_StationModel->ResetLayer();
                m_StationModel->SetIsShow(false);
            }
        }
        return;
    }
    const bool built = base >= m_Level;
    ShowLabel(built);
    m_ColliderGraphic->SetActive(built);
    if (!m_StationModel) return;
    if (built) {
        // This also switches the model on again, which undoes a hide left by an earlier focus.
        m_StationModel->ResetModel();
        m_Interactable = true;
    } else {
        m_StationModel->SetIsShow(false);
    }
}

// Checked on every late update because the camera can move without any event reaching the ring.
void StationUtil::OnLateUpdate() {
    if (!GlobalCanvas::HasInstance() || !m_SubPanel) return;
    const bool faces =
        StationIndicator::Faces(StationIndicator::LabelCameraPosition(), m_SubPanel->Position(), m_DotValue);
    CanvasGroupExtensionMethods::SetActive(m_SubCanvasGroup, faces, true);
}

void StationUtil::OnClick() {
    if (!m_Interactable) return;
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("station_open", m_Level);
    if (StationManager::HasInstance()) StationManager::GetInstance()->MoveToTarget(this);
}

} // namespace zen
