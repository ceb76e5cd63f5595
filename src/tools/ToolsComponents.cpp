/*
 * Registers the components of the GM views, the activity ranking and the system message test in
 * one call.
 */
#include "engine/scene/ComponentType.h"
#include "tools/chattest/SystemMessageTest.h"
#include "tools/gm/ActivityRankView.h"
#include "tools/gm/GMViews.h"

namespace zen {

void RegisterToolsComponents() {
    RegisterComponents<GMView, GMRender, GMMemberRender, GMAlertView, ActivityRankView, ActivityRankItem,
                       SystemMessageTest>();
}

} // namespace zen
