/*
 * Shows one building or station model at a time in a panel, sliding it in and the previous one
 * out. A request picks the template and placement at once but leaves the change on screen to a
 * delayed ShowModel, so a later request can replace an earlier one. m_LastResID tells whether the
 * model asked for is the one already chosen, and m_NeedClean whether ShowModel must swap the
 * current object or may keep it. Show and Hide run the fades and cameras through delayed calls of
 * their own, and Hide also drops a pending ShowModel.
 */
#include "station/scene/ShowBuildingModelUtil.h"

#include "core/CanvasGroupExtensionMethods.h"
#include "core/ParamConfProxy.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "login/LoginService.h"
#include "startup/ABLoader.h"
#include "station/model/BuildingService.h"
#include "station/scene/BaseBuildingModel.h"
#include "station/scene/BuildingPositionUtil.h"
#include "station/scene/StationManager.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingUpgradeView.h"
#include "ui/motion/Spinners.h"

namespace zen {

void ShowBuildingModelUtil::Describe(Type<ShowBuildingModelUtil>& type) {
    type.Field("m_EnableSelfSpin", &ShowBuildingModelUtil::m_EnableSelfSpin)
        .Field("m_BackGround", &ShowBuildingModelUtil::m_BackGround)
        .Field("m_ModelCamera", &ShowBuildingModelUtil::m_ModelCamera)
        .Field("m_BGCamera", &ShowBuildingModelUtil::m_BGCamera);
}

float ShowBuildingModelUtil::AspectDepth(float aspect) {
    constexpr float kWide = 1.777778f;
    constexpr float kMostDepth = 500;
    // At 4:3 the gap is about 0.444, which gives a depth of about 222; 16:9 and wider give 0, and
    // the clamp stops very narrow views at 500.
    return std::clamp(kWide - aspect, 0.0f, 1.0f) * kMostDepth;
}

void ShowBuildingModelUtil::OnCreate() {
    g_pInstance = this;
    m_CanvasGroup = GetComponent<FadeGroup>();
    SetCamera(m_ModelCamera, false);
    CanvasGroupExtensionMethods::SetTweenActive(m_BackGround, false, true, kFade);
    CanvasGroupExtensionMethods::SetTweenActive(m_CanvasGroup, false, true, kFade);
    SetCamera(m_BGCamera, false);
    // A scene opened without the start-up, as in a test, finds no placements yet.
    BuildingPositionUtil::Started();
}

void ShowBuildingModelUtil::OnStart() {
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &ShowBuildingModelUtil::OnBuildingChange});
    if (BuildingSelectSession::HasInstance()) {
        const Ptr<BuildingSelectSession> session = BuildingSelectSession::GetInstance();
        session->Listen(BuildingSelectSession::ON_CHOOSE_BUILDING, {this, &ShowBuildingModelUtil::OnChooseBuilding});
        session->Listen(BuildingSelectSession::ON_CHOOSE_STATION, {this, &ShowBuildingModelUtil::OnChooseStation});
    }
}

void ShowBuildingModelUtil::OnDestroy() {
    // A newer instance may have taken the pointer in its OnCreate, and the older one going away
    // must not clear it.
    if (g_pInstance == this) g_pInstance = {};
}

void ShowBuildingModelUtil::SetCamera(const Ref<Node>& camera, bool on) {
    if (camera) camera->SetActive(on);
}

void ShowBuildingModelUtil::OnBuildingChange(const Ptr<BuildingBaseInfo>& record) {
    if (!record || record->pos != m_Position || m_Position == 0) return;
    if (record->type != 0) {
        ShowBuilding(record->pos);
    } else {
        Clear();
    }
}

void ShowBuildingModelUtil::OnChooseBuilding(int nPosition) {
    // While the upgrade view is open, it says which model to show.
    if (!BuildingUpgradeView::HasInstance()) ShowBuilding(nPosition);
}

void ShowBuildingModelUtil::OnChooseStation(int nLevel) {
    if (!BuildingUpgradeView::HasInstance()) ShowStation(nLevel, false);
}

void ShowBuildingModelUtil::Show() {
    // The background camera has to be on for the fade to be seen; the model camera follows 0.3
    // seconds later through OnShow.
    SetCamera(m_BGCamera, true);
    CanvasGroupExtensionMethods::SetTweenActive(m_BackGround, true, true, kFade);
    CanvasGroupExtensionMethods::SetTweenActive(m_CanvasGroup, true, true, kFade);
    // Showing and hiding take back each other's camera switch, so a quick reopening keeps the background.
    CancelCall(&ShowBuildingModelUtil::OnHide);
    if (!IsCallPending(&ShowBuildingModelUtil::OnShow)) CallLater(kModelCameraDelay, &ShowBuildingModelUtil::OnShow);
    m_IsShow = true;
}

void ShowBuildingModelUtil::Hide() {
    Clear();
    SetCamera(m_ModelCamera, false);
    CanvasGroupExtensionMethods::SetTweenActive(m_BackGround, false, true, kFade);
    CanvasGroupExtensionMethods::SetTweenActive(m_CanvasGroup, false, true, kFade);
    CancelCall(&ShowBuildingModelUtil::OnShow);
    // A model asked for just before must not turn up after the hide.
    CancelCall(&ShowBuildingModelUtil::ShowModel);
    if (!IsCallPending(&ShowBuildingModelUtil::OnHide)) CallLater(kFade, &ShowBuildingModelUtil::OnHide);
    m_IsShow = false;
}

void ShowBuildingModelUtil::OnShow() { SetCamera(m_ModelCamera, true); }

void ShowBuildingModelUtil::OnHide() { SetCamera(m_BGCamera, false); }

void ShowBuildingModelUtil::ShowBuilding(int nPosition) {
    m_Position = nPosition;
    const Ptr<BuildingBaseInfo> record = nPosition != 0 && BuildingService::HasInstance()
                                             ? BuildingService::GetInstance()->GetBuildingBaseInfoByPos(nPosition)
                                             : nullptr;
    const Ptr<BuildingVO> row = record ? BuildingConfProxy::GetInstance()->FindDataVO(record->type) : nullptr;
    if (!row) {
        m_Position = 0;
        // Nothing that an earlier request loaded may come in after this.
        CancelCall(&ShowBuildingModelUtil::ShowModel);
        m_NextTemplate = {};
        // With the ID at 0, the next request loads its template again even if it is for the same
        // model as before.
        m_LastResID = 0;
        Clear();
        return;
    }
    m_Position = record->pos;
    ShowBuilding(row, record->status != 0);
}

void ShowBuildingModelUtil::ShowBuilding(const Ptr<BuildingVO>& pVO, bool bBuildEffect) {
    m_BuildEffect = bBuildEffect;
    if (!pVO) return;
    // This has to run before m_NeedClean is set below, because it reads the value left by the
    // earlier request.
    const bool cleaning = TakePendingClean();
    if (m_LastResID != 0 && m_LastResID == pVO->ResID) {
        // With A on screen, asking for B twice within 0.1 seconds still swaps A for B, since the
        // first request's need to clean is carried over. With no swap pending the object stays and
        // only its look is updated.
        m_NeedClean = cleaning;
    } else {
        m_LastResID = pVO->ResID;
        m_IsStation = pVO->IsClass("space_station");
        m_NeedClean = true;
        // A model that is missing shows nothing, rather than the one asked for before.
        m_NextTemplate = ABLoader::loadAsset<Template>(
            fmt::format("Building_{}", pVO->ResID), fmt::format("{}{}", StationManager::STATION_BUILDINGS, pVO->Type));
        if (m_NextTemplate) TakePlacement(pVO->ResID);
    }
    CallLater(kShowDelay, &ShowBuildingModelUtil::ShowModel);
}

void ShowBuildingModelUtil::ShowStation(int nLevel, bool bBuildEffect) {
    if (nLevel == 0) return;
    const bool cleaning = TakePendingClean();
    m_BuildEffect = bBuildEffect;
    const Ptr<BuildingVO> row =
        BuildingConfProxy::GetInstance()->FindDataVO(BuildingSelectSession::GetStationID(nLevel));
    if (!row) return;
    if (m_LastResID != 0 && m_LastResID == row->ResID) {
        m_NeedClean = cleaning;
    } else {
        m_LastResID = row->ResID;
        m_IsStation = row->IsClass("space_station");
        m_NeedClean = true;
        // Both numbers go into the name, so ring 2 at base level 3 loads Station_23; before login
        // the base level counts as 0.
        const int base = LoginService::GetInstance()->IsLogined() ? LoginService::GetInstance()->BaseInfo()->level : 0;
        m_NextTemplate = ABLoader::loadAsset<Template>(fmt::format("Station_{}{}", nLevel, base),
                                                       std::string(StationManager::STATION_STATIONS));
        if (m_NextTemplate) TakePlacement(row->ResID);
    }
    CallLater(kShowDelay, &ShowBuildingModelUtil::ShowModel);
}

bool ShowBuildingModelUtil::TakePendingClean() {
    // A show still to come that was to replace the model must go on replacing it, whatever comes after.
    const bool cleaning = IsCallPending(&ShowBuildingModelUtil::ShowModel) && m_NeedClean;
    // The pending check above has to come before this cancel. It is needed because m_NeedClean
    // keeps its value after ShowModel has run, so the flag counts only together with a call still
    // to come.
    CancelCall(&ShowBuildingModelUtil::ShowModel);
    return cleaning;
}

void ShowBuildingModelUtil::TakePlacement(int nResID) {
    const BuildingPosition placement = BuildingPositionUtil::GetInstance()->GetBuildingPosition(nResID);
    m_ObjectPosition = placement.Position;
    m_ObjectRotation = placement.Rotation;
    m_ObjectScale = placement.Scale;
    const Vec2 size = GetNode()->Size();
    m_ObjectPosition.z = placement.Position.z + AspectDepth(Divide(size.x, size.y));
}

void ShowBuildingModelUtil::ShowModel() {
    if (m_NeedClean) Clear();
    // A template that failed to load ends here, after the old model has been sent off, so the
    // panel stays empty.
    if (!m_NextTemplate) return;
    // The second test covers a model removed by Clear, for instance in Hide: the same ID asked for
    // again needs no loading but does need a new object.
    if (m_NeedClean || !m_CurrentObject) {
        const Ref<Node> model = m_NextTemplate->Instantiate();
        model->SetParent(GetNode(), Keep::World);
        model->SetLayerOfTree(GetNode()->Layer());
        m_CurrentObject = model;
        const Vec3& at = m_ObjectPosition;
        // The model starts to the side and slides to its place. For a placement of (10, 20, 300)
        // it starts at (610, 10, 300), and Clear, with the same placement, sends it off to (-590,
        // 10, 300).
        model->SetLocalPosition({at.x + 2 * at.z, 0.5f * at.y, at.z});
        model->SetLocalRotation(m_ObjectRotation);
        // A scale of 0 means that none is given, and the template's own scale stays.
        if (m_ObjectScale != 0) model->SetLocalScale(m_ObjectScale);
        Tween::MoveLocal(model, at, kSlide).SetEase(Ease::InQuad);
        if (m_EnableSelfSpin && m_IsStation && !model->GetComponent<SelfSpin>()) model->AddComponent<SelfSpin>();
    }
    const Ref<Node>& shown = m_CurrentObject;
    // This part also runs for an object that was kept, so a job that starts or ends changes the
    // look without a new slide.
    if (const auto building = shown->GetComponent<BuildingModel>()) {
        building->SetIsBuild(m_BuildEffect);
    } else if (const auto station = shown->GetComponent<BaseBuildingModel>()) {
        station->SetLayer(GetNode()->Layer(), true);
        if (const Ref<Node> upgrade = shown->Find("Upgrade")) upgrade->SetActive(m_BuildEffect);
    }
}

void ShowBuildingModelUtil::Clear() {
    if (!m_CurrentObject) return;
    // Emptying the member first makes a second Clear do nothing and lets ShowModel put in the next
    // model while this one is still sliding out.
    const Ref<Node> model = std::exchange(m_CurrentObject, {});
    const Vec3 away = model->LocalPosition() - Vec3(2 * m_ObjectPosition.z, 0.5f * m_ObjectPosition.y, 0);
    Tween::MoveLocal(model, away, kSlide).SetEase(Ease::InQuad).OnComplete({this, [model] {
                                                                                if (model) model->Destroy();
                                                                            }});
}

} // namespace zen
