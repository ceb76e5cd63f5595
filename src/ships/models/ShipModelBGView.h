#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;
class Picture;

/// The background of a window that shows ship models: the window makes it and it goes with the window. It lies in the
/// window's own canvas, over the window's backdrop and under everything else, so that it hides what the window
/// covers; the model camera draws over it. While it exists the galaxy's zoom buttons ("SwitchZoomUI") are faded out.
class ShipModelBGView : public Component {
public:
    static void Describe(Type<ShipModelBGView>& type);

    /// Backgrounds: 1 the dock, 2 the design windows, 3 the shipyard.
    static constexpr int kDock = 1;
    static constexpr int kDesign = 2;
    static constexpr int kShipyard = 3;

    static constexpr char kTemplate[] = "ui/shipmodel/ShipModelBG";

    /// Makes a background behind the window's content; without a viewer it makes none.
    static Ref<Node> Create(const Ref<Node>& window, int nSprite, std::string_view templatePath = kTemplate);
    /// Puts a background that a window made behind its content; without a viewer it is destroyed.
    static void Attach(const Ref<Node>& window, const Ref<Node>& background, int nSprite);

    void SetBGSprite(int id);

private:
    void OnCreate() override;
    void OnDestroy() override;
    static void SetZoomButtonsOpacity(float alpha);

    List<Ptr<Picture>> bgSpriteList;
};

/// Marks out the part of a window in which the model viewer shows its models. The viewer's camera keeps to this
/// node's rectangle, and while the area is active the models themselves move into it, so that the window's canvas
/// draws them in its own order: over its background and under any view that opens over it. They are placed as the
/// viewer's camera sees them, its distance fitting the area's height. When the area goes, they go back to the viewer.
/// Without a viewer it does nothing.
class ShipModelArea : public Component {
public:
    static void Describe(Type<ShipModelArea>& type);

    /// A press on the area lets the player turn the model until the press ends.
    void OnPressModel();
    void OnReleaseModel();

    /// Canvas units to one world unit, for a camera that sees `height` canvas units of the area.
    static float Scale(const Camera& camera, float distance, float height);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void TakeModels();

    Ref<Node> m_TopLeft;
    Ref<Node> m_BottomRight;
    Ref<Node> m_Stage;
    Ref<Node> m_CameraSpace;
};

} // namespace zen
