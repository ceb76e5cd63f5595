#include "rules/model/UpdateSourceManager.h"

namespace zen {

void RegisterRulesComponents() { RegisterComponents<UpdateSourceManager>(); }

} // namespace zen
