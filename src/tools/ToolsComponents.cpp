#include "engine/scene/ComponentType.h"
#include "tools/gm/GMViews.h"

namespace zen {

void RegisterToolsComponents() { RegisterComponents<GMView, GMRender, GMAlertView>(); }

} // namespace zen
