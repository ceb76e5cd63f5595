#pragma once

#include "engine/scene/Component.h"
#include "ui/motion/Bezier.h"

#include <map>

namespace zen {

class Camera;
class ShipModelCameraMove;
class UIViewport;
class WarShipPlanningInfo;

/// The one 3D viewer behind the windows that show ships: a hull with its weapons, the home station's dock, or a small
/// fleet in formation. It lives with its scene; windows show and hide its camera, ask it for a model and clear it when
/// they close. Models come from the bundle of ship models. Its camera draws after the interface, so windows mark out
/// where it may draw with a `ShipModelArea` and put their background (`ShipModelBGView`) in their own canvas.
///
/// The node it sits on is the model camera. Its children "posDelegate" (the 18 formation places "p0" to "p17") and
/// the two lights stay; anything else below it, such as the dock, is a model.
/// A hull goes below the holder (`ShipModelGameObject`), at its stored place relative to the holder.
class ShipModelCamera : public Component {
public:
    static void Describe(Type<ShipModelCamera>& type);

    static constexpr char kBundle[] = "bundle_shipmodes";
    static constexpr char kWeaponAnchorTag[] = "WeaponAnchor";
    static constexpr int kFormationPlaces = 18;

    static Ref<ShipModelCamera> GetInstance() { return g_Instance; }
    static bool HasInstnace() { return bool(g_Instance); }

    const Ref<Camera>& ShipModCamera() const { return m_ModelCamera; }
    Ref<ShipModelCameraMove> CameraMove() const;
    Ref<UIViewport> Viewport() const;

    void show();
    void hide();
    /// The hull of that model id with the plan's weapons. The same id as the one on show changes nothing but the
    /// projection, so weapons fitted meanwhile stay.
    void loadModel(int shipID, const Ptr<WarShipPlanningInfo>& ShipPlanInfo, float Xdev = 0, float Ydev = 0,
                   float Zdev = 0);
    /// Weapon model `WMRes` of size class `Wsize` on weapon slot `pos` (numbered from 1 over all sections); a model
    /// below 1 empties the slot. A slot that the hull has no anchor for shows nothing.
    void loadWeapon(int pos, int WMRes, int Wsize);
    void DestroyWeapon(int pos);
    void destroyAllMod();
    /// The dock of the player's station level, seen straight on.
    void LoadMotherPortMod();
    /// Up to 18 formation ships; with more, none.
    void loadLittleShip(const List<int>& shipIDList);
    /// Scales and pushes back the formation for its largest ship.
    void ReFormation();
    /// Flies the camera to a place round the target, along a curve; a goal within reach is not flown to.
    void Move(const Vec3& pPosition, const Quat& pRotation);
    float m_fSpeed() const { return m_Speed * kFlightPace; }
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }
    bool IsPlaying() const { return m_bIsPlaying; }
    void changeLight(bool isGold);

    /// Lends the hulls and the models that stand before the camera to a window's area; `GiveBack` returns them.
    void MoveModelsInto(const Ref<Node>& stage, const Ref<Node>& cameraSpace);
    void GiveBack(const Ref<Node>& stage, const Ref<Node>& cameraSpace);

    int currentShipID() const { return currentShipID_; }
    const Ref<Node>& WeaponAnchor(int pos) const;
    const List<Ref<Node>>& WeaponAnchorList() const { return m_WeaponAnchorList; }

    /// The scale of a weapon model of that size class.
    static float WeaponScale(int size);
    static bool IsGoldHull(int shipID);

private:
    /// The stage or holder above a node of a model, whose space the models share; none outside them.
    Ref<Node> ModelSpace(const Node& node) const;

    struct Preset {
        Vec2 offset;
        float distance = 0;
        Vec2 limit;
    };

    static constexpr float kFlightPace = 0.2f;
    static constexpr float kNearEnough = 10;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    Preset HullPreset(int shipID) const;
    void ShowCamera();
    void ApplyPreset(const Preset& preset);
    void CollectAnchors();
    void ShowWeapons(const WarShipPlanningInfo& plan);
    /// The weapon ids of a plan, slot by slot.
    static List<int> FittedWeapons(const WarShipPlanningInfo& plan);
    Ref<Node> FormationPlace(int index) const;
    Ref<Node> Spawn(const std::string& asset, const Ref<Node>& parent = {}) const;

    static inline Ref<ShipModelCamera> g_Instance;

    Ref<Node> NormalLight;
    Ref<Node> GoldLight;
    /// The places of a fleet's ships, "p0" onwards.
    Ref<Node> m_Formation;
    Quat oRatation;
    List<float> distanceList{1.5f, 9, 20, 25, 45, 100, 6.5f};
    List<Vec2> offsetList{{0, 0}, {0, -1}, {0, -1}, {0, -1}, {0, -5}, {0, -5}, {0, -0.5f}};
    List<Vec2> distanceLimitList{{1.5f, 1.5f}, {9, 9}, {20, 20}, {25, 25}, {45, 45}, {100, 100}, {6.5f, 6.5f}};
    List<float> GoldenDistanceList{30, 25, 100, 100};
    List<Vec2> GoldenDistanceLimitList{{28, 35}, {20, 30}, {90, 120}, {90, 120}};
    List<float> MPdistanceList{10, 15, 27, 37, 55, 120};
    List<Vec2> MPdistanceLimitList{{10, 10}, {15, 15}, {27, 27}, {37, 37}, {55, 55}, {120, 120}};
    List<Vec2> MPoffsetList{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    Vec3 devPos0{0, 8.5f, 78};
    Vec3 devPos1{-12, 0, 93};
    Vec3 devPos2{-25, -6.5f, 108};
    Vec3 devPos3{-40, -14, 122};
    List<Ref<Node>> m_WeaponAnchorList;
    std::map<int, Ref<Node>> WeaponAnchorDic;
    int currentShipID_ = 0;
    /// The weapons of the plan on show, to tell another plan of the same hull.
    List<int> m_ShownWeapons;
    bool m_bIsPlaying = false;
    /// Whether a window shows the viewer; its camera draws only while an area of that window is there as well.
    bool m_Shown = false;
    double m_fStartTime = 0;
    float m_Speed = 6;
    Quat m_pFromRotation;
    Quat m_pToRotation;
    Vec3 m_pFromPosition;
    Vec3 m_pToPosition;
    Bezier m_pBezier;
    Vec2 m_Offset{0, 0};
    Ref<Node> m_Target;
    Ref<Camera> m_ModelCamera;
    Ref<Node> m_Stage;
    Ref<Node> m_CameraSpace;
};

} // namespace zen
