#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Label;

/// The first object of the layout editor's scenes: points the star-cloud loader at the editor's own layout files,
/// copies the game's layouts there on the first visit, and starts a visit without a layout chosen.
class LayoutEditorSetup : public Component {
public:
    static void Describe(Type<LayoutEditorSetup>& type);

    /// Back from a galaxy to the star-cloud editor.
    void backToStarCloud();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Where Escape leads; empty in the star-cloud editor itself, where Escape ends a pending click.
    std::string backScene;
    /// Names the galaxy on show, in the galaxy scene.
    Ref<Label> galaxyTitle;
};

} // namespace zen
