#pragma once

#include "engine/render/Camera.h"

namespace zen {

/// The canvas that lies in the world and holds the labels and menus of 3D objects. Its own camera shadows the
/// scene's, so that they are drawn over the world but in its perspective.
class GlobalCanvas : public Component {
public:
    static void Describe(Type<GlobalCanvas>& type);
    static Ref<GlobalCanvas> GetInstance() { return g_pInstance; }
    static bool HasInstance() { return bool(g_pInstance); }

    const Ref<Camera>& camera() const { return m_pCamera; }
    Ref<Node> cameraTransform() const { return m_pCamera->GetNode(); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    static inline Ref<GlobalCanvas> g_pInstance;

    Ref<Camera> m_TargetCamera;
    Ref<Camera> m_pCamera;
};

/// On an object of the world: moves its child "Panel" to the GlobalCanvas and keeps it at the object's place.
class GlobalCanvasDelegate : public Component {
public:
    static void Describe(Type<GlobalCanvasDelegate>& type);

    /// The panel, wherever it is by now.
    const Ref<Node>& view();
    /// The label panel of a map object: where its delegate has put it, or its child "Panel" when it has no delegate.
    static Ref<Node> ViewOf(const Ref<Node>& object);
    const Ref<Node>& viewTransform() { return view(); }

    /// When off, the panel is placed only on starting and on being enabled.
    bool moveable = true;

protected:
    void OnCreate() override { view(); }
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Place();

private:
    friend class GlobalCanvasPanel;

    /// Has the panel tell it when it is shown.
    void Follow();
    void SetShown(bool shown);
    /// A hidden panel stays where it was until it is shown, and is placed then, before anything draws it.
    void Shown();

    Ref<Node> _view;
    bool _invalidate = false;
    /// Whether the panel is active, as the panel tells it: the many hidden ones then cost their delegate no look at
    /// the panel each frame.
    bool _shown = false;
};

/// On a delegate's panel: tells the delegate when the panel is shown or hidden.
class GlobalCanvasPanel final : public Component {
private:
    friend class GlobalCanvasDelegate;

    void OnEnable() override;
    void OnDisable() override;

    Ref<GlobalCanvasDelegate> m_Delegate;
};

/// For the thousands of points that never move: it switches its own node off once the panel is placed.
class GlobalCanvasDelegateForGalaxyPoint : public GlobalCanvasDelegate {
public:
    void updatePos() { Place(); }

private:
    void OnStart() override;
    void OnDisable() override {}
};

} // namespace zen
