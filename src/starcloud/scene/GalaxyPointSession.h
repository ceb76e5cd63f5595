#pragma once

#include "core/TService.h"

namespace zen {

/// How the star cloud is looked at (every galaxy, war or resources), kept across runs, and whether a galaxy's detail
/// panel is open. Created on first use; it hears nothing from the server.
class GalaxyPointSession : public TService<GalaxyPointSession> {
public:
    static constexpr Event<> OPEN_TOTAL_VIEW = "OPEN_TOTAL_VIEW";
    static constexpr Event<> OPEN_WAR_VIEW = "OPEN_WAR_VIEW";
    static constexpr Event<> OPEN_RESOURCE_VIEW = "OPEN_RESOURCE_VIEW";
    static constexpr Event<> ON_VIEW_CHANGE = "ON_VIEW_CHANGE";
    static constexpr Event<> CLOSE_GALAXY_POINT_DETAIL_PANEL = "CLOSE_GALAXY_POINT_DETAIL_PANEL";
    static constexpr std::string_view kViewPreference = "StarCloudView";

    /// 0 every galaxy, 1 war, 2 resources.
    int CurrentView();
    /// Stored only when it changes.
    void SetCurrentView(int value);

    // Each acts on 1 only: sets the mode and tells of it.
    void SetOpenTotalView(int value) { Open(value, 0, OPEN_TOTAL_VIEW); }
    void SetOpenWarView(int value) { Open(value, 1, OPEN_WAR_VIEW); }
    void SetOpenResourceView(int value) { Open(value, 2, OPEN_RESOURCE_VIEW); }
    /// Asks the open detail panel to close, on 1 only.
    void SetClosePanel(int value);

    bool GalaxyPointDetailPanelIsOn() const { return _GalaxyPointDetailPanelIsOn; }
    void SetGalaxyPointDetailPanelIsOn(bool value) { _GalaxyPointDetailPanelIsOn = value; }

    void OnSeverMsg(const Ptr<CsInfo>&) override {}

private:
    void Open(int value, int view, const Event<>& event);

    int _CurrentView = -1;
    bool _GalaxyPointDetailPanelIsOn = false;
};

} // namespace zen
