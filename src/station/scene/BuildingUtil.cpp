/*
 * Keeps one building position in step with the player's building there, both its model and its
 * label. Enabling the node and a building change both lead to ApplyBuilding, which picks the table
 * row to show, and on to LoadBuilding, which swaps the model or reuses it. Whether the label is
 * visible is decided apart from that, by the ring in focus. A tap reports the building state that
 * the last ApplyBuilding left behind.
 */
#include "station/scene/BuildingUtil.h"

#include "core/CanvasGroupExtensionMethods.h"
#include "core/LM.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/ABLoader.h"
#include "station/model/BuildingService.h"
#include "station/scene/BaseBuildingModel.h"
#include "station/scene/StationIndicator.h"
#include "station/scene/StationManager.h"
#include "station/scene/StationMath.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/views/BuildingSelectSession.h"

namespace zen {

void BuildingUtil::Describe(Type<BuildingUtil>& type) {
    type.Field("m_HasStationIndicator", &BuildingUtil::m_HasStationIndicator);
}

Ptr<Template> BuildingUtil::StationIndicator() {
    // Loaded on first use and then reused. A failed load leaves it empty, so the next call tries
    // again.
    if (!g_StationIndicator) {
        g_StationIndicator =
            ABLoader::loadAsset<Template>("StationIndicator", std::string(StationManager::STATION_STATIONS));
    }
    return g_StationIndicator;
}

// The label can be missing because the flag is off, the template did not load or it lacks the
// component, so later code checks m_StationIndicator before using it.
void BuildingUtil::OnCreate() {
    if (!m_HasStationIndicator) return;
    const Ptr<Template> indicator = StationIndicator();
    if (!indicator) return;
    const Ref<Node> label = indicator->Instantiate(GetNode());
    m_StationIndicator = label->GetComponent<zen::StationIndicator>();
    if (!m_StationIndicator) return;
    m_StationIndicator->SetCameraPosition(CameraPosition());
    m_StationIndicator->SetCameraRotation(CameraRotation());
    m_StationIndicator->SetDotValue(m_DotValue);
}

// Changes that arrive while the node is inactive update the flags but no model, so the model is
// rebuilt from the current record here.
void BuildingUtil::OnEnable() {
    DestroyModels();
    ApplyBuilding(BuildingBaseInfo());
}

void BuildingUtil::OnStart() {
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &BuildingUtil::OnBuildingChange});
    if (BuildingSelectSession::HasInstance()) {
        const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
        session->Listen(BuildingSelectSession::ON_COMPLETE, {this, &BuildingUtil::OnFocusComplete});
        session->Listen(BuildingSelectSession::ON_RESET, {this, &BuildingUtil::OnFocusReset});
    }
}

void BuildingUtil::OnBuildingChange(const Ptr<zen::BuildingBaseInfo>& record) {
    // A record of type 0 means the position is now empty and is passed on as null. Records of
    // other positions do not touch this model.
    if (record && record->pos == m_PositionID) ApplyBuilding(record->type != 0 ? record : nullptr);
    RefreshIndicatorVisibility();
}

void BuildingUtil::OnFocusComplete() {
    m_FocusedLevel = BuildingSelectSession::GetInstance()->SelectStationLevel;
    RefreshIndicatorVisibility();
}

void BuildingUtil::OnFocusReset() {
    // 0 stands for no focus, which brings the labels of all rings back.
    m_FocusedLevel = 0;
    RefreshIndicatorVisibility();
}

void BuildingUtil::RefreshIndicatorVisibility() {
    if (!m_StationIndicator) return;
    // With ring 2 in focus, a label whose position belongs to ring 1 or 3 hides.
    const bool visible = m_FocusedLevel == 0 || m_FocusedLevel == BuildingSelectSession::GetStationLevel(m_PositionID);
    CanvasGroupExtensionMethods::SetActive(m_StationIndicator->CanvasGroup(), visible, true);
}

void BuildingUtil::ApplyBuilding(const Ptr<zen::BuildingBaseInfo>& pInfo) {
    // The flags are set before the active check, so they are right even when no model may be
    // built; OnEnable catches up on the rest.
    m_HasBuilding = bool(pInfo);
    m_IsBuild = pInfo && pInfo->status != 0;
    if (!IsActiveAndEnabled()) return;
    if (!pInfo) {
        DestroyModels();
        if (m_StationIndicator) m_StationIndicator->SetData(LM::GetText("com@NoBuilding"), false);
        return;
    }
    const auto building = New<AdvancedBuildingVO>(pInfo);
    const Ptr<BuildingVO> row = building->BuildingVO();
    if (!row) return;
    // An upgrade, status 1, already shows the next level's row, drawn in the construction look.
    // Other non-zero statuses use that look on the current row, as does a building at its top
    // level, which has no next one.
    const bool upgrading = pInfo->status == 1 && !building->IsMaxLevel();
    LoadBuilding(upgrading ? building->NextBuildingVO() : row);
}

void BuildingUtil::LoadBuilding(const Ptr<BuildingVO>& pVO) {
    if (!pVO) return;
    m_BuildingType = pVO->Type;
    if (m_StationIndicator) m_StationIndicator->SetData(pVO->ShortName, true);
    const std::string name = fmt::format("Building_{}", pVO->ResID);
    // Rows that share a ResID share a model, so it stays and just changes its look. The name is
    // stored after a successful load, so a failed one is tried again on the next change.
    if (name != m_LastObjectName) {
        DestroyModels();
        const auto model =
            ABLoader::loadAsset<Template>(name, fmt::format("{}{}", StationManager::STATION_BUILDINGS, m_BuildingType));
        if (model) {
            m_LastObjectName = name;
            const Ref<Node> instance = model->Instantiate(GetNode());
            ResetLocal(*instance);
            m_BuildingModel = instance->GetComponent<BuildingModel>();
        }
    } else {
        m_BuildingModel = GetComponentInChildren<BuildingModel>();
    }
    if (m_BuildingModel) m_BuildingModel->SetIsBuild(m_IsBuild);
}

void BuildingUtil::DestroyModels() {
    // The name must go together with the models: if it stayed, LoadBuilding would take the next
    // request for the same name as already loaded and look for a model that is gone.
    m_LastObjectName.clear();
    for (const Ref<BuildingModel>& model : GetNode()->GetComponentsInChildren<BuildingModel>())
        model->GetNode()->Destroy();
    m_BuildingModel = {};
}

void BuildingUtil::OnClick() {
    const int ring = BuildingSelectSession::GetStationLevel(m_PositionID);
    if (AnalyticsManager::HasInstance()) {
        // The type is sent only for an occupied position, since m_BuildingType keeps its last
        // value after a building is removed.
        if (m_HasBuilding) {
            AnalyticsManager::GetInstance()->CustomEvent("station_open", ring, m_BuildingType);
        } else {
            AnalyticsManager::GetInstance()->CustomEvent("station_open", ring);
        }
    }
    if (StationManager::HasInstance()) StationManager::GetInstance()->MoveToTarget(this);
}

} // namespace zen
