#include "tutorial/unlock/OpenFuncEffControl.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "tutorial/unlock/OpenFuncView.h"

namespace zen {

void RegisterTutorialComponents() { RegisterComponents<OpenFuncManager, OpenFuncEffControl, OpenFuncView>(); }

} // namespace zen
