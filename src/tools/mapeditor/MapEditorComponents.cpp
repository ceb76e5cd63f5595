/*
 * Registers the layout editor's component types, both those that work on the map and the views of
 * its panels and dialogs, in a single call; a new editor component joins them by being added to
 * this list.
 */
#include "engine/scene/ComponentType.h"
#include "tools/mapeditor/EditorViews.h"
#include "tools/mapeditor/InfluenceManagerForEditor.h"
#include "tools/mapeditor/LayoutEditorSetup.h"
#include "tools/mapeditor/NodeEditor.h"
#include "tools/mapeditor/UIForEditor.h"

namespace zen {

void RegisterMapEditorComponents() {
    RegisterComponents<InfluenceManagerForEditor, LayoutEditorSetup, NodeEditor, PathManager, TileForEditor,
                       NodeControlView, ChooseGalaxyConfView, GalaxyConfRender, ChoosePvPLayoutView, PvpLayoutRender,
                       SetPvpIDView, AlertForEditor, UIForEditor, NewStardCloudView, ChooseStarCloudConfView,
                       StarCloudConfRender, AutoChooseSysView>();
}

} // namespace zen
