/*
 * Sets the drawing order of sprites and meshes below a node when it starts. For sprites, the order
 * of the root's canvas is read on creation and serves as the base on start.
 */
#include "ui/helpers/SortingHelpers.h"

#include "engine/render/MeshDrawable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace zen {

void SpriteMeshLayerUtil::OnCreate() {
    const auto canvas = GetNode()->Root()->GetComponent<Canvas>();
    // Without a canvas at the root there is no base order to lift the sprites above.
    if (!canvas) return SetEnabled(false);
    m_BaseLayer = canvas->SortingOrder();
}

void SpriteMeshLayerUtil::OnStart() {
    const List<Ref<Sprite>> sprites = GetNode()->GetComponentsInChildren<Sprite>();
    // The lowest order must be known before any is changed. Orders 3, 5 and 9 above a canvas of 10
    // become 11, 13 and 17, so the gaps remain.
    int lowest = std::numeric_limits<int>::max();
    for (const Ref<Sprite>& sprite : sprites) lowest = std::min(lowest, sprite->SortingOrder());
    for (const Ref<Sprite>& sprite : sprites)
        sprite->SetSortingOrder(m_BaseLayer + sprite->SortingOrder() - lowest + 1);
}

void SetSortingLayerForSkinnedMesh::Describe(Type<SetSortingLayerForSkinnedMesh>& type) {
    type.Field("layerName", &SetSortingLayerForSkinnedMesh::layerName)
        .Field("sortingOrder", &SetSortingLayerForSkinnedMesh::sortingOrder);
}

void SetSortingLayerForSkinnedMesh::OnStart() {
    for (const Ref<MeshDrawable>& mesh : GetNode()->GetComponentsInChildren<MeshDrawable>(Search::All)) {
        mesh->SetSortingLayer(layerName.empty() ? "Default" : layerName);
        mesh->SetSortingOrder(sortingOrder);
    }
}

} // namespace zen
