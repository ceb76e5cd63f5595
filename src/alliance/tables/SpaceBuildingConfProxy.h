#pragma once

#include "core/ResourceEnum.h"
#include "core/TConfProxy.h"

namespace zen {

class DesignWeaponVO;

/// One level of anything built on the galaxy map: a player's own building, an alliance building, or (rows 1 to 6) a
/// station of that level, whose ranges it gives.
class SpaceBuildingVO : public TDataVO {
public:
    /// On open space, placed by dragging; any other value but kOnStation is the type of star it stands on.
    static constexpr int kInSpace = 0;
    /// The player's station: placing it moves the station.
    static constexpr int kOnStation = 99;

    int ResID = 0;
    std::string FullName;
    std::string Name;
    std::string Desc;
    int Type = 0;
    int Class = 0;
    int BuildType = 0;
    int Level = 0;
    int MaxLevel = 0;
    int NextBuildingID = 0;
    /// A row of this table for an alliance building, of the station's building table otherwise; 0 for none.
    int PreBuilding = 0;
    ResourceEnum ResourceType = ResourceEnum::None;
    int ResourceCost = 0;
    int RepairResourceCost = 0;
    int HP = 0;
    int HPRecoverySpeed = 0;
    bool IsUnionBuilding = false;
    /// When set, it may be raised only to below the alliance's level.
    bool UnionBaseControldLevel = false;
    int RequireUnionAuthority = 0;
    int EngshipsCount = 0;
    int MainSpeed = 0;
    int SubSpeed = 0;
    int RepairSpeed = 0;
    /// Map units. Cover circles of two buildings may not touch.
    int CoverRange = 0;
    int Influenc = 0;
    int ArmorClass = 0;
    int ShieldPoint = 0;
    int ShieldRegain = 0;
    int AttackRange = 0;
    int TrapRange = 0;
    int ProtectRange = 0;
    /// "weapon|count" entries.
    List<std::string> WeaponStringList;

    /// Each weapon as often as it is carried; weapons the table lacks are left out.
    const List<Ptr<DesignWeaponVO>>& WeaponList() const;
    int Damage() const;
    float AttackRate() const;
    float FireSpeed() const;
    float ArmorPierce() const;
    float ShieldPierce() const;
    bool IsMaxLevel() const { return Level >= MaxLevel; }
    /// The row that must stand first: of this table for an alliance building, of the station's otherwise.
    Ptr<TDataVO> PreBuildingVO() const;
    /// Whether the building that must stand first does, at a high enough level.
    bool FillPreBuilding() const;
    bool FillSource() const;
    bool FillAll() const { return FillSource() && FillPreBuilding(); }
    std::string Icon() const { return fmt::format("icon/spacebuilding/{}", ResID); }
    std::string Graphic() const { return fmt::format("SB_{}", ResID); }

private:
    template <class Stat>
    float Mean(Stat stat) const;

    mutable std::optional<List<Ptr<DesignWeaponVO>>> m_pWeaponList;
};

/// A placed building as the server sent it, with its row.
class AdvancedSpaceBuildingVO : public Object {
public:
    explicit AdvancedSpaceBuildingVO(Ptr<zen::ExBuildingInfo> pInfo);

    /// The same record as in the player's state.
    Ptr<zen::ExBuildingInfo> ExBuildingInfo;
    Ptr<zen::SpaceBuildingVO> SpaceBuildingVO;
};

/// Every building that can stand on the galaxy map, level by level.
class SpaceBuildingConfProxy : public TConfProxy<SpaceBuildingConfProxy, SpaceBuildingVO> {
public:
    /// The rows that stand for stations of levels 1 to this.
    static constexpr int kStationRows = 6;

    SpaceBuildingConfProxy() : TConfProxy({"spacebuild_c", "SpaceBuild_Tab", "SpaceBuild"}) {}

    /// The row that gives a station of that level its ranges.
    Ptr<SpaceBuildingVO> GetStationVO(int nLevel) { return GetDataVOByID(std::clamp(nLevel, 1, kStationRows)); }

private:
    Ptr<SpaceBuildingVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
