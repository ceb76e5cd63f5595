#pragma once

#include "base/Value.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerEvents.h"
#include "protocol/Records.h"

namespace zen {

class Button;

/// What every context menu of the galaxy map shares, whatever its class: the object it shows and the redraw that
/// follows a change of it, where it was tapped, the tests of the object's server, and the rule that a pan of the map
/// closes it. Use it through GalaxyViewBase. While any menu is open the main menu bar and the side panel hide.
class GalaxyViewCommon : public Component, public DragHandler {
public:
    /// How far, in screen pixels, a press that began on the map may move before it counts as a pan.
    static constexpr float kPanThreshold = 3;
    /// Most buttons act this long after the tap.
    static constexpr float kActionDelay = 0.15f;

    /// The menu's kind word, as reported and as the one-menu rule orders the kinds.
    virtual std::string_view KindWord() const = 0;

    const Value& ViewData() const { return m_ViewData; }
    /// Also redraws the menu, on the next frame.
    void SetViewData(const Value& value) {
        m_ViewData = value;
        m_Invalidate = true;
    }
    const Vec3& ClickPosition() const { return m_ClickPosition; }
    void SetClickPosition(const Vec3& value) { m_ClickPosition = value; }
    const Ptr<Position>& ObjectPosition() const { return m_ObjectPosition; }
    void SetObjectPosition(const Ptr<Position>& value) { m_ObjectPosition = value; }
    /// Hides the label of the map object at the object position while the menu is open around it, so that its bars
    /// do not run through the buttons; the menu's title shows its name and strength instead. Shows the label of the
    /// object before again.
    void HideObjectLabel();
    /// The same for a given map object, such as a fleet, which is not found by its place.
    void HideLabelOf(const Ref<Node>& object);

    /// Whether the player may act on the object from where the station is.
    bool IsSameServer() const;
    /// Whether the object is on the player's home server.
    bool IsBaseServer() const;

    /// Destroys the menu at once; later calls do nothing.
    virtual void CloseView();
    /// Toggles the camera between near and far, and closes the menu.
    virtual void JustZoom();

    /// Every open menu, of any class, in the order they were opened.
    static List<Ref<GalaxyViewCommon>> OpenMenus();
    /// Closes the open menus of other classes than this one.
    void checkCloseOtherView();
    /// Closes the first open menu in the order of kinds Ground, City, Army, UnionBuilding, Star, Source; false if
    /// none was open.
    static bool CloseFirstOpenMenu();

    /// Calls one of the player's fleets home from where it set out, with its departure sound.
    static void RecallFleet(const Ptr<ArmyShowInfo>& army);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnBeginDrag(const PointerEvent&) override { CloseView(); }
    virtual void OnRefreshView() {}

    /// Reports the opening: the kind word, an identifier or nothing, and the object's place in the galaxy.
    void ReportOpening(std::string_view identifier, float x, float y) const;
    /// Places a panel of the menu over the tapped point of the world.
    void PlaceAtClick(const Ref<Node>& panel) const { PlaceAt(panel, m_ClickPosition); }
    /// Hides the buttons that show, moves the first of them to the slots in order and lets them come in one after
    /// another.
    void LayOutButtons(const List<Ref<Button>>& buttons, const List<Ref<Node>>& slots) {
        LayOutButtons(*this, buttons, slots);
    }

public:
    /// The same for a menu of any class whose object carries the appear controller.
    static void LayOutButtons(const Component& menu, const List<Ref<Button>>& buttons, const List<Ref<Node>>& slots);
    /// Moves the menu's lesson mark, "Panel/tutopoint", to where a button comes in, and hides the mark when the
    /// button is not shown. Call it after laying out the buttons.
    static void MarkForLessons(const Component& menu, const Ref<Button>& button);
    /// Places a panel of a menu over a point of the world.
    static void PlaceAt(const Ref<Node>& panel, const Vec3& point);

protected:
    /// The zoom button: reported with the menu's kind, toggles the camera at that point, closes the menu.
    void ZoomAt(const Vec3& point);
    /// Runs a step of the menu after the usual delay; the menu may be closed by then.
    void Later(std::function<void()> step);

private:
    Value m_ViewData;
    Vec3 m_ClickPosition{};
    /// Shows the label hidden for the last object again, if it is still hidden.
    void RestoreObjectLabel();

    Ptr<Position> m_ObjectPosition;
    Ref<Node> m_HiddenLabel;
    Ref<Node> m_HiddenLabelOwner;
    bool m_Invalidate = false;
    bool m_MouseDown = true;
    Vec2 m_MousePosition{};
    bool isHitUi = false;
    bool m_Closed = false;
};

/// The base of one class of context menu, T being that class: at most one menu of a class is open, and opening it
/// again re-targets the open one. T names its template `ui/galaxy/<T::kName>`.
template <class T>
class GalaxyViewBase : public GalaxyViewCommon {
public:
    static bool HasInstnace() { return bool(g_Instance); }
    static Ref<T> GetInstance() { return g_Instance; }
    static void SetInstance(const Ref<T>& value) { g_Instance = value; }

protected:
    /// The open menu of this class, or a new one.
    static Ref<T> OpenOrRetarget() {
        if (g_Instance) return g_Instance;
        return Instantiate<T>(std::string("ui/galaxy/") + T::kName);
    }

    void OnCreate() override {
        g_Instance = Ref<T>(static_cast<T*>(this));
        GalaxyViewCommon::OnCreate();
    }
    void OnDestroy() override {
        GalaxyViewCommon::OnDestroy();
        if (g_Instance == static_cast<T*>(this)) g_Instance = {};
    }

private:
    static inline Ref<T> g_Instance;
};

} // namespace zen
