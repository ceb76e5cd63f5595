#pragma once

#include "base/OrderedMap.h"
#include "core/TDataVO.h"
#include "core/TInstance.h"

namespace zen {

/// A picture of the idle guide that grows with the player: one image path for each player level.
struct BuildingImageVO : TDataVO {
    std::string id;
    /// The first for level 1, the second for level 2, and so on.
    List<std::string> iconPath;

    /// The path for the logged-in player's level; a player above the last listed level gets the last one. Empty
    /// when the row lists no path.
    std::string GetPath() const;
};

/// The idle guide's pictures by key, "aires_c". The rows are read on the first lookup after initialisation and after
/// each switch of the configuration set.
class BuildingImageConfigProxy : public TInstance<BuildingImageConfigProxy> {
public:
    /// Empty for a key that the table lacks. Throws before Initialize.
    Ptr<BuildingImageVO> GetDataVOByID(std::string_view nID);
    void OnResetConf() { m_DataVODictionary.Clear(); }

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void SetSource();

    OrderedMap<std::string, Ptr<BuildingImageVO>> m_DataVODictionary;
};

} // namespace zen
