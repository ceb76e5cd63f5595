#pragma once

#include "core/TInstance.h"
#include "engine/math/Quat.h"

namespace zen {

/// Where the building model view puts one model, by its art id.
struct BuildingPosition {
    int ID = 0;
    Vec3 Position;
    Quat Rotation;
    /// 0 keeps the template's own scale.
    float Scale = 0;
};

/// The placements of the building model view, read from the configuration file "BuildingPosition". It is made by
/// the configuration loader and kept for the rest of the run: the station asks it whenever a model is shown.
class BuildingPositionUtil : public TInstance<BuildingPositionUtil> {
public:
    /// Throws before Initialize. An art id that the file does not have gets a placement of its own.
    BuildingPosition GetBuildingPosition(int nID) const;

    /// The records of such a file; a record whose id came before replaces it. Throws on a missing or bad cell.
    static List<BuildingPosition> Parse(std::string_view xml);

protected:
    void OnInitialize() override;
    void OnDispose() override { m_DataVODictionary.reset(); }

private:
    std::optional<std::unordered_map<int, BuildingPosition>> m_DataVODictionary;
};

} // namespace zen
