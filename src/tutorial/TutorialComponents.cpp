#include "tutorial/unlock/OpenFuncEffControl.h"
#include "tutorial/unlock/OpenFuncManager.h"

namespace zen {

void RegisterTutorialComponents() { RegisterComponents<OpenFuncManager, OpenFuncEffControl>(); }

} // namespace zen
