#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class TText;

/// A list row that shows one row of the building table: its icon, and its name, or its short name and level. It
/// takes a BuildingVO or a player's AdvancedBuildingVO; anything else sends the row back to its list.
class BaseBuildingRender : public ARender {
public:
    static void Describe(Type<BaseBuildingRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> m_BuildingIcon;
    Ref<TText> m_BuildingName;
    Ref<TText> m_BuildingLevel;
};

} // namespace zen
