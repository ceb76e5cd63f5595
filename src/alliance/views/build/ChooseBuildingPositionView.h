#pragma once

#include "engine/ui/PointerEvents.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class CamControler;
class RotateCamManager;
class SpaceBuildingVO;
class SwitchZoomUI;
class TEvent;
class TText;
class ZoomControler;

/// The overlay of a placement: the player drags the marker over the galaxy to a free place and confirms, which sends
/// the build order to the chosen fleet or, for the station, asks for the move. A building meant for a star needs no
/// place: it is ordered at once. Closing it ends the placement.
class ChooseBuildingPositionView : public BaseCanvas, public DragHandler {
public:
    static void Describe(Type<ChooseBuildingPositionView>& type);
    static constexpr char kTemplate[] = "ui/galaxy/ChooseBuildingPositionView";
    /// The help page of the alliance base.
    static constexpr int kBaseHelpPage = 21;
    /// How far beyond the galaxy's outermost body a place may be chosen.
    static constexpr float kRadiusMargin = 150;
    /// Screen pixels of a background drag for one map unit, in the near view.
    static constexpr float kDragRatio = -5;

    static Ref<ChooseBuildingPositionView> Create(const Ptr<SpaceBuildingVO>& row);

    void OnChooseBtnClick();
    void OnZoomSwitchBtnClick();
    void OnDrag(const PointerEvent& event) override;
    void OnObjectDrag(const PointerEvent& event);
    /// Chooses that place when it lies inside the galaxy.
    void MoveTo(float fX, float fY);

    float MaxRadius() const { return m_MaxRadius; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnZoomChange();
    void OnStatusChange();
    bool IsNear() const;
    void PlaceMarkerElement();

    Ref<TText> m_Text;
    Ref<Button> m_ZoomBtn;
    Ref<Button> m_GoBtn;
    Ref<Node> m_ObjectTransform;
    float m_MaxRadius = 0;
    Ref<ZoomControler> m_ZoomControler;
    Ref<SwitchZoomUI> m_SwitchZoomUI;
    Ref<CamControler> m_CamControler;
    Ref<RotateCamManager> m_RotateCamManager;
    Ptr<SpaceBuildingVO> m_SpaceBuildingVO;
    bool m_Working = true;
    bool m_HidMenus = false;
    bool m_Listening = false;
};

/// The marker's handle on the overlay: a drag on it moves the placement.
class BuildingPositionHandle : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override;
};

} // namespace zen
