/*
 * Registers the radar and exploration components in two lists; a new component of either group has
 * to be added to its list here.
 */
#include "radar/views/DetectView.h"
#include "radar/views/RadarView.h"
#include "radar/views/RadarWarningAlert.h"
#include "radar/views/SpyControls.h"

namespace zen {

void RegisterRadarComponents() {
    RegisterComponents<RadarWarningAlert, RadarAlert, RadarView, RadarViewRender, RadarPanel, SpyButton,
                       SpyProgressPanel>();
    RegisterComponents<DetectView, DetectRender, DetectInfoPanel, DetectButton, DetectPanel, DetectAwardHint>();
}

} // namespace zen
