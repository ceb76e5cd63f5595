/*
 * Gathers the registration of the galaxy interface's component types into a single function, which
 * hands them to RegisterComponents as template arguments in three batches. It takes no input and
 * keeps no state; the includes supply the types that the lists name.
 */
#include "galaxy/interface/GalaxyArmyView.h"
#include "galaxy/interface/GalaxyCityView.h"
#include "galaxy/interface/GalaxyCutlineView.h"
#include "galaxy/interface/GalaxyFTLWarningView.h"
#include "galaxy/interface/GalaxyFightAreaSliderPanel.h"
#include "galaxy/interface/GalaxyGroundView.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/interface/GalaxyPanel.h"
#include "galaxy/interface/GalaxyPersonalBuildingView.h"
#include "galaxy/interface/GalaxySourceView.h"
#include "galaxy/interface/GalaxyStarInfoView.h"
#include "galaxy/interface/GalaxyStarView.h"
#include "galaxy/interface/GalaxyUnionBuildingView.h"
#include "galaxy/interface/KeLaKenWarningButton.h"

namespace zen {

// A new component type needs two changes here: its header among the includes and its name in one
// of these lists. The batches differ only in which types they name.
void RegisterGalaxyInterfaceComponents() {
    RegisterComponents<GalaxyClickBtnShowWithRadar, GalaxyDistanceHelper, GalaxyUIBlock, GalaxyGroundView,
                       GalaxyArmyView, GalaxyStarView, GalaxyCityView, GalaxySourceView, GalaxyPanel, GalaxyCutlineView,
                       CutlinePanel, GalaxyFTLWarningView, GalaxyArmyInHyperRender, KeLaKenWarningButton,
                       KeLaKenDeBuffAlert, GalaxyFightAreaSliderPanel>();
    RegisterComponents<GalaxyStarInfoView, GalaxyStarInfluencePanel, GalaxyStarInfoRender, GalaxyStarInfoInfluencRender,
                       GalaxyStarInfoInfluencInfoRender>();
    RegisterComponents<GalaxyUnionBuildingView, GalaxyPersonalBuildingView>();
}

} // namespace zen
