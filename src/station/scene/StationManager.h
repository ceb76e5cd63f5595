#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"

namespace zen {

class BaseBuildingUtil;
class Camera;
class CameraMove;
class StationCameraManager;
struct RayHit;

/// The controller of the station scene. It turns taps on the 3D station into actions, flies the camera to a ring or
/// a building and back, and opens the building views when the camera arrives.
///
/// Other features show a place either through `MoveToBuilding` and `MoveToStation` on the live instance, or by
/// setting `MoveToPosition` or `MoveToLevel` before the scene opens; the first frame takes them, a position first.
class StationManager : public Component {
public:
    static constexpr std::string_view STATION_STATIONS = "station/bundle_stations";
    static constexpr std::string_view STATION_EFFECTS = "station/bundle_station_effects";
    /// The building class follows.
    static constexpr std::string_view STATION_BUILDINGS = "station/bundle_station_buildings_";
    static constexpr std::string_view STATION_UPGRADES = "station/bundle_station_upgrades";
    static constexpr std::string_view STATION_BOATS = "station/bundle_station_boats";

    static void Describe(Type<StationManager>& type);

    static Ref<StationManager> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// 0 when nothing is waiting.
    static int MoveToLevel() { return g_MoveToLevel; }
    static void SetMoveToLevel(int level) { g_MoveToLevel = level; }
    static int MoveToPosition() { return g_MoveToPosition; }
    static void SetMoveToPosition(int position) { g_MoveToPosition = position; }

    void MoveToBuilding(int nPosition);
    void MoveToStation(int nLevel);
    void MoveToTarget(const Ref<BaseBuildingUtil>& target);
    /// Back to the overview.
    void Reset();
    /// One turn round the whole station, after the core's upgrade was ordered.
    void StationReview();

    bool Focused() const { return m_Focused; }
    void SetFocused(bool focused);

    /// The free camera's zoom range and offset for the station's level: one level ahead while the core upgrades.
    Vec2 m_CameraDistance() const;
    Vec2 m_pCameraOffset() const;

    const Ref<Camera>& MainCamera() const { return m_Camera; }
    const Ref<CameraMove>& Orbit() const { return m_CameraMove; }
    const Ref<StationCameraManager>& Flights() const { return m_StationCameraManager; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetCameraDistance();
    void OnCoreChange(const Ptr<BuildingBaseInfo>& record);
    void OnClick();
    /// Whether the hit was taken.
    bool OnHit(const RayHit& hit);
    void OnMove();
    void OnMoveComplete();
    int StationLevelAhead() const;
    template <class T>
    Ref<T> FindTarget(const Delegate<bool(const T&)>& match) const;

    // The building views.
    static bool IsMainViewOpen();
    static bool IsUpgradeViewOpen();
    static Ref<Node> MainViewObject();
    static void OpenMainView();
    static void OpenUpgradeView(int nPosition);

    static inline Ref<StationManager> g_Instance;
    static inline int g_MoveToLevel = 0;
    static inline int g_MoveToPosition = 0;

    List<Vec2> m_DistanceLimit;
    List<Vec2> m_CameraOffset;
    Ref<Camera> m_Camera;
    Ref<CameraMove> m_CameraMove;
    Ref<StationCameraManager> m_StationCameraManager;
    bool m_Focused = false;
    bool m_IsDown = false;
    bool m_IsDrag = false;
    Vec3 m_StartPosition;
    Ref<BaseBuildingUtil> m_BaseStationUtil;
    /// The core stands on its ring: when a flight to the ring was asked for by the core's position, the core is the
    /// building to choose on arrival, not the ring as a whole.
    int m_CorePosition = 0;
};

} // namespace zen
