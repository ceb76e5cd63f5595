/*
 * Registers the components of the rules module in one call, so that the engine knows them: the
 * resource manager, the function views, the buff views and the protect zone control.
 */
#include "rules/model/UpdateSourceManager.h"
#include "rules/views/BaseFuncRender.h"
#include "rules/views/BuffPanel.h"
#include "rules/views/BuffQuickBuyView.h"
#include "rules/views/BuffView.h"
#include "rules/views/FuncInfoView.h"
#include "rules/views/ProtectZonePanelControl.h"

namespace zen {

void RegisterRulesComponents() {
    RegisterComponents<UpdateSourceManager, BaseFuncRender, FuncInfoView, BuffQuickBuyView>();
    RegisterComponents<BuffPanel, BuffView, BuffRender, BuffSubRender, BuffDesRender, ProtectZonePanelControl>();
}

} // namespace zen
