#include "engine/scene/ComponentType.h"
#include "tools/mapeditor/InfluenceManagerForEditor.h"

namespace zen {

void RegisterMapEditorComponents() { RegisterComponents<InfluenceManagerForEditor>(); }

} // namespace zen
