#pragma once

#include "core/TMonoEventDispatcher.h"

namespace zen {

class SpaceBuildingRangeUtil;
class SpaceBuildingVO;
struct ArmyPosVO;
struct GalaxyVO;
struct Position;
struct StarVO;
struct MapUnionBuildNode;

/// One placement on the galaxy map: the building row, the chosen place and whether it is free, the fleet that will
/// build, the alliance that owns the area, and which range circles are on show. It also knows every range holder on
/// the map, which the placement marker walks to keep a new building clear of the others, and answers whether a star
/// already carries a building. The galaxy scene makes it; it outlives scene changes.
class SpaceBuildingSession : public TMonoEventDispatcher<SpaceBuildingSession> {
public:
    /// 0.15 s after the last change of a display switch.
    static constexpr Event<> ON_SESSION_CHANGE = "ON_SESSION_CHANGE";
    /// After Move.
    static constexpr Event<> ON_POSITION_CHANGE = "ON_POSITION_CHANGE";
    /// After every setting of PositionValidate, changed or not.
    static constexpr Event<bool> ON_STATUS_CHANGE = "ON_STATUS_CHANGE";

    static constexpr float kChangeDelay = 0.15f;
    static constexpr char kMarkerTemplate[] = "GalaxyObjectBuildingPosition";

    /// Initialises it, unless that has been done.
    void Init();

    void EnablePosition(const Ref<SpaceBuildingRangeUtil>& holder);
    void DisablePosition(const Ref<SpaceBuildingRangeUtil>& holder);
    const List<Ref<SpaceBuildingRangeUtil>>& PositionList() const;

    /// The chosen place; x and y are the world point (x, 0, y). Moved in place while dragging.
    const Ptr<zen::Position>& Position() const { return m_pPosition; }
    void SetPosition(const Ptr<zen::Position>& value) { m_pPosition = value; }
    void Move(const Ptr<zen::Position>& value);

    bool PositionValidate() const { return m_bPositionValidate; }
    void SetPositionValidate(bool value);

    bool ShowCoverRange() const { return m_bShowCoverRange; }
    bool ShowAttackRange() const { return m_bShowAttackRange; }
    bool ShowTrapRange() const { return m_bShowTrapRange; }
    bool ShowProtectRange() const { return m_bShowProtectRange; }
    void SetShowCoverRange(bool value) { SetSwitch(m_bShowCoverRange, value); }
    void SetShowAttackRange(bool value) { SetSwitch(m_bShowAttackRange, value); }
    void SetShowTrapRange(bool value) { SetSwitch(m_bShowTrapRange, value); }
    void SetShowProtectRange(bool value) { SetSwitch(m_bShowProtectRange, value); }

    /// The fleet that will build, and the alliance that owns the chosen area (0 for none).
    Ptr<zen::ArmyPosVO> ArmyPosVO;
    int BelongsToUnion = 0;

    /// Places a building of that row: the circles, the marker, and the position view.
    void ChooseBuildingPosition(const Ptr<SpaceBuildingVO>& row);
    /// Moves the player's station to a place, with the row of the station's level.
    void ChooseBuildingPosition(const Ptr<zen::Position>& position);
    /// Ends the placement: circles off, marker gone.
    void Clear();

    /// Whether a building meant for stars of that type stands on the star (rows of kind 100 aside).
    bool IsStarHasBuilding(const Ptr<StarVO>& star, const Ptr<GalaxyVO>& galaxy) const;
    /// The alliance building that stands on the star, if any.
    Ptr<MapUnionBuildNode> IsStarHasBuildingAndGetIt(const Ptr<StarVO>& star, const Ptr<GalaxyVO>& galaxy) const;

private:
    void OnInitialize() override;
    void OnDestroy() override;
    void SetSwitch(bool& field, bool value);
    void NotifySessionChange();

    std::optional<List<Ref<SpaceBuildingRangeUtil>>> m_pPositionList;
    Ptr<zen::Position> m_pPosition;
    bool m_bPositionValidate = false;
    bool m_bShowCoverRange = false;
    bool m_bShowAttackRange = false;
    bool m_bShowTrapRange = false;
    bool m_bShowProtectRange = false;
};

} // namespace zen
