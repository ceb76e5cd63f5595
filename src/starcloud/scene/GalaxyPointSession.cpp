/*
 * Keeps the view mode in memory and in the preferences, and announces it through events.
 */
#include "starcloud/scene/GalaxyPointSession.h"

#include "engine/assets/Preferences.h"

namespace zen {

int GalaxyPointSession::CurrentView() {
    // -1 means not read yet.
    if (_CurrentView == -1) _CurrentView = Preferences::GetInt(kViewPreference, 0);
    return _CurrentView;
}

void GalaxyPointSession::SetCurrentView(int value) {
    if (value == CurrentView()) return;
    Preferences::SetInt(kViewPreference, value);
    _CurrentView = value;
}

void GalaxyPointSession::Open(int value, int view, const Event<>& event) {
    if (value != 1) return;
    // Set before the events go out, so a listener that asks CurrentView gets the new mode.
    SetCurrentView(view);
    DispatchEvent(event);
    DispatchEvent(ON_VIEW_CHANGE);
}

void GalaxyPointSession::SetClosePanel(int value) {
    if (value == 1) DispatchEvent(CLOSE_GALAXY_POINT_DETAIL_PANEL);
}

} // namespace zen
