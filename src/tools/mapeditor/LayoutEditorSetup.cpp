#include "tools/mapeditor/LayoutEditorSetup.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "tools/mapeditor/LayoutEditorFiles.h"
#include "tools/mapeditor/NodeEditorSession.h"
#include "ui/view/KeyManager.h"

#include <fmt/format.h>

namespace zen {

void LayoutEditorSetup::Describe(Type<LayoutEditorSetup>& type) {
    type.Field("backScene", &LayoutEditorSetup::backScene)
        .Field("galaxyTitle", &LayoutEditorSetup::galaxyTitle)
        .Handler("backToStarCloud", &LayoutEditorSetup::backToStarCloud);
    type.Optional({"galaxyTitle"});
}

void LayoutEditorSetup::OnCreate() {
    LayoutEditorFiles::seedFromGame();
    StartCloudVO::SetLocalFolder(LayoutEditorFiles::starCloudFolder());
    // Until a layout is made or opened here, the star cloud of the game is not the one to edit.
    if (NodeEditorSession::instance().currentFilePath.empty() && NodeProxy::K() >= 0) {
        NodeProxy::clear();
        NodeProxy::SetK(-1);
    }
}

void LayoutEditorSetup::OnStart() {
    if (const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode(); shown && galaxyTitle) {
        galaxyTitle->SetText(fmt::format("{}  ({})", shown->sysName, shown->name()));
    }
    // Escape belongs to the editor: it ends a pending click or leaves a galaxy, and never asks to quit the game.
    if (const Ref<Node> keys = Scene::FindWithTag("KeyManager"))
        if (const Ref<KeyManager> manager = keys->GetComponent<KeyManager>()) manager->AddView(GetNode());
}

void LayoutEditorSetup::OnDestroy() {
    if (const Ref<Node> keys = Scene::FindWithTag("KeyManager"))
        if (const Ref<KeyManager> manager = keys->GetComponent<KeyManager>()) manager->RemoveView(GetNode());
}

void LayoutEditorSetup::OnUpdate() {
    if (!backScene.empty() && Input::WasKeyPressed(Key::Back)) backToStarCloud();
}

void LayoutEditorSetup::backToStarCloud() { Scene::Load(LevelNameEnum::StarCloudSceneForEditor); }

} // namespace zen
