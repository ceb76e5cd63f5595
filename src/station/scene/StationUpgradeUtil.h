#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"

namespace zen {

/// A marker of the ring that an upgrade of the core builds: a construction effect while that upgrade runs. Its own
/// name is that of its effect's template. A tap on it offers to hurry the upgrade.
class StationUpgradeUtil : public Component {
public:
    static void Describe(Type<StationUpgradeUtil>& type);

    bool IsShown() const { return GetNode()->ChildCount() > 0; }

private:
    void OnStart() override;
    void OnBuildingChange(const Ptr<zen::BuildingBaseInfo>& record);
    /// The ring in focus, 0 for the overview.
    void OnFocus(int nLevel);
    void OnStationChange();
    void SetShown(bool shown);

    int m_Level = 0;
    int m_UpgradeLevel = 0;
    int m_nFocusedLevel = 0;
};

} // namespace zen
