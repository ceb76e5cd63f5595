#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Lifts the sprites of a figure just above the canvas at its root, keeping their order among themselves.
class SpriteMeshLayerUtil : public Component {
    void OnCreate() override;
    void OnStart() override;

    int m_BaseLayer = 0;
};

/// Gives all meshes below it one sorting layer and order.
class SetSortingLayerForSkinnedMesh : public Component {
public:
    static void Describe(Type<SetSortingLayerForSkinnedMesh>& type);

private:
    void OnStart() override;

    std::string layerName;
    int sortingOrder = 0;
};

} // namespace zen
