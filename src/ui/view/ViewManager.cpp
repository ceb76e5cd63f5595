#include "ui/view/ViewManager.h"

#include "engine/ui/Canvas.h"
#include "startup/LevelNameEnum.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

std::atomic<ViewManager::Cover> g_MenuCover = nullptr;
std::atomic<ViewManager::Cover> g_UnlocksCover = nullptr;
std::atomic<void (*)()> g_ClosePopups = nullptr;

constexpr float kRecountDelay = 0.1f;
constexpr float kPopUpDelay = 0.5f;

void GiveCamera(const Ref<Canvas>& canvas, const Ref<Camera>& camera) {
    const Ref<Camera> current = canvas->GetCamera();
    if (!current || !camera || current->GetNode()->Name() != camera->GetNode()->Name()) canvas->SetCamera(camera);
}

bool IsMainScene(const std::string& scene) {
    return scene == LevelNameEnum::StationScene || scene == LevelNameEnum::StarCloudScene ||
           scene == LevelNameEnum::ServerMapScene || scene == LevelNameEnum::GalaxyScene();
}

} // namespace

void ViewManager::OnInitialize() {
    TMonoEventDispatcher::OnInitialize();
    Scene::OnLoaded().Add({this, &ViewManager::OnLevelLoaded});
    m_IsInit = true;
}

void ViewManager::OnLevelLoaded(const std::string& scene) {
    m_Scene = scene;
    m_ViewDataList.Clear();
}

void ViewManager::ShowBaseCanvas(const Ref<Node>& pView, const Ref<Canvas>& pCanvas, CanvasType pCanvasType) {
    if (!UICamera::HasInstance()) return GiveCamera(pCanvas, Camera::Main());
    GiveCamera(pCanvas, UICamera::GetInstance()->camera());
    m_ViewDataList.Add({pView, pCanvas, pCanvasType});
    Reschedule(kRecountDelay, &ViewManager::Recount);
}

void ViewManager::SetBaseCanvas(const Ref<Node>& pView, const Ref<Canvas>& pCanvas, CanvasType pCanvasType) {
    const int index = IndexOf(pView);
    if (index < 0) return;
    m_ViewDataList[index] = {pView, pCanvas, pCanvasType};
    Reschedule(kRecountDelay, &ViewManager::Recount);
}

void ViewManager::DestroyBaseCanvas(const Ref<Node>& pView) {
    const int index = IndexOf(pView);
    if (index < 0) return;
    m_ViewDataList.RemoveAt(index);
    Reschedule(kRecountDelay, &ViewManager::Recount);
}

int ViewManager::IndexOf(const Ref<Node>& pView) const {
    return m_IsInit ? m_ViewDataList.FindIndex([&](const ViewData& view) { return view.InstanceID == pView; }) : -1;
}

void ViewManager::Recount() {
    if (!m_IsInit) return;
    int fullScreen = m_TotalViewCount = m_ViewCount = 0;
    for (const ViewData& view : m_ViewDataList) {
        const CanvasType type = view.CanvasType;
        m_TotalViewCount += type != CanvasType::Static;
        if (type == CanvasType::Static || type == CanvasType::Ignore) continue;
        ++m_ViewCount;
        if (type == CanvasType::UI) {
            ++fullScreen;
        } else if (type != CanvasType::Popup) {
            Log::Error("{} need to be edit!", view.Canvas->GetNode()->Name());
        }
    }
    if (std::exchange(m_UICount, fullScreen) != fullScreen) OnFullScreenCountChanged(fullScreen > 0);

    CancelCall(&ViewManager::RunPopUp);
    if (m_TotalViewCount == 0) CallLater(kPopUpDelay, &ViewManager::RunPopUp);
}

void ViewManager::OnFullScreenCountChanged(bool covered) {
    // The menu counts who hides it, so a cover takes one count of its own and gives back only that one: a dialogue
    // that hid the menu first must not bring it back over a full-screen view when it closes.
    if (covered != m_MenuCovered) {
        m_MenuCovered = covered;
        if (const Cover cover = g_MenuCover) cover(covered);
    }
    if (const Cover cover = g_UnlocksCover) cover(covered);
    DispatchEvent(ON_VIEW_CHANGE, covered);
}

void ViewManager::SetMenuCover(Cover cover) { g_MenuCover = cover; }

void ViewManager::SetUnlocksCover(Cover cover) { g_UnlocksCover = cover; }

void ViewManager::CloseAllPopups() {
    if (const auto close = g_ClosePopups.load()) close();
}

void ViewManager::SetPopupCloser(void (*close)()) { g_ClosePopups = close; }

void ViewManager::SetPopUp(PopUpData pPopUpData) {
    m_PopUpDataList.Add(Share(std::move(pPopUpData)));
    m_PopUpDataList.SortBy(&PopUpData::Priotiry);
}

void ViewManager::RunPopUp() {
    if (!IsMainScene(m_Scene) || m_PopUpDataList.Empty()) return;
    // Taken out first: one that fails must not stand in the way of the rest for ever.
    const Ptr<PopUpData> popUp = m_PopUpDataList.RemoveAt(0);
    popUp->Action(popUp->Param);
    // A pop-up that found nothing to show opens no view, and so would leave the rest of the queue waiting for some
    // other view to close: count again, which runs the next one while the screen stays clear.
    Reschedule(kRecountDelay, &ViewManager::Recount);
}

} // namespace zen
