#pragma once

#include "core/Callback.h"
#include "core/TMonoEventDispatcher.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

/// Something to show as soon as the player is looking at a main scene with nothing open.
struct PopUpData {
    Callback<Value> Action;
    Value Param;
    /// The lowest runs first.
    int Priotiry = 100;
};

/// Counts the open views. From that it hides the main screen behind full-screen ones, and runs the queued pop-ups,
/// one each time the last view has gone (or the pop-up before showed nothing).
class ViewManager : public TMonoEventDispatcher<ViewManager> {
public:
    /// Whether a full-screen view is open.
    static constexpr Event<bool> ON_VIEW_CHANGE = "ON_VIEW_CHANGE";

    /// Also gives the canvas its camera. In a scene without a UICamera the view is not counted.
    void ShowBaseCanvas(const Ref<Node>& pView, const Ref<Canvas>& pCanvas, CanvasType pCanvasType);
    void SetBaseCanvas(const Ref<Node>& pView, const Ref<Canvas>& pCanvas, CanvasType pCanvasType);
    void DestroyBaseCanvas(const Ref<Node>& pView);

    /// It waits for the next time that the counts reach zero.
    void SetPopUp(PopUpData pPopUpData);

    using Cover = void (*)(bool covered);
    /// Told when a full-screen view first covers the menus, and when the last one goes; given by the HUD.
    static void SetMenuCover(Cover cover);
    /// Told at each change of the count of full-screen views, covered or not; given by the tutorial's unlocks.
    static void SetUnlocksCover(Cover cover);
    /// Closes every pop-up that may be closed, a moment later; given by the HUD.
    static void CloseAllPopups();
    static void SetPopupCloser(void (*close)());

    /// Both follow a change by 0.1 s, and are -1 before the first.
    int TotalViewCount() const { return m_TotalViewCount; }
    int ViewCount() const { return m_ViewCount; }
    /// The open full-screen views, counted at the same moments.
    int FullScreenCount() const { return m_UICount; }

private:
    struct ViewData {
        Ref<Node> InstanceID;
        Ref<zen::Canvas> Canvas;
        zen::CanvasType CanvasType;
    };

    void OnInitialize() override;
    void OnLevelLoaded(const std::string& scene);
    int IndexOf(const Ref<Node>& pView) const;
    void Recount();
    void OnFullScreenCountChanged(bool covered);
    void RunPopUp();

    List<ViewData> m_ViewDataList;
    List<Ptr<PopUpData>> m_PopUpDataList;
    std::string m_Scene;
    int m_TotalViewCount = -1;
    int m_ViewCount = -1;
    bool m_MenuCovered = false;
    int m_UICount = -1;
};

} // namespace zen
