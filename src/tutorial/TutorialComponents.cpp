#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/help/HelpSystemView.h"
#include "tutorial/unlock/OpenFuncEffControl.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "tutorial/unlock/OpenFuncView.h"

namespace zen {

void RegisterTutorialComponents() {
    RegisterComponents<OpenFuncManager, OpenFuncEffControl, OpenFuncView>();
    RegisterComponents<HelpSystemManager, HelpSystemRender, HelpSystemView, HelpSystemSpecialView,
                       HelpSystemSpecialView7, HelpSystemSpecialView10, HelpSystemSpecialView27,
                       HelpSystemSpecialView28, HelpSystemSpecialView30>();
}

} // namespace zen
