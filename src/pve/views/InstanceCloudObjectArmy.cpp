/*
 * Fits the inherited fleet marker to the star map. It finds its parts in its own template, takes
 * positions from the enclosing `InstanceGalaxyView` and moves route lines to the interface layer.
 * The path overrides let the base class do its work first and then add to it, and route styling
 * ends in `setInstanceMovingPath`.
 */
#include "pve/views/InstanceCloudObjectArmy.h"

#include "engine/render/Line.h"
#include "engine/scene/Layers.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "pve/views/InstanceGalaxyView.h"
#include "pve/views/InstanceMovingPath.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

/// Moves a route line onto the interface layer, drawn with the canvas rather than among the world's routes.
void OntoCanvas(const Ref<Node>& line) {
    if (!line) return;
    line->SetLayerOfTree(Layers::kInterface);
    if (const auto drawn = line->GetComponent<Line>()) drawn->SetSortingLayer("UI");
}

} // namespace

void InstanceCloudObjectArmy::OnStart() {
    const List<Ref<FadeGroup>> groups = GetNode()->GetComponentsInChildren<FadeGroup>(Search::All);
    m_pCanvasGroup = groups.GetOr(0);
    if (const Ref<Node> name = GetNode()->Find("Panel/Panel/nameTxt")) _nameTxt = name->GetComponent<TText>();
    if (const Ref<Node> icon = GetNode()->Find("Panel/Panel/icon")) _icon = icon->GetComponent<Image>();
    OntoCanvas(m_MovingPath);
    if (m_MovingPath) m_MovingPath->SetLocalPosition(Vec3(0));
    ShowPanel(false);
}

Vec3 InstanceCloudObjectArmy::getPos(int s) const {
    const auto view = GetNode()->GetComponentInParent<InstanceGalaxyView>();
    // The marker sits one unit lower in z than the galaxy; without a view it falls back to (0, 0,
    // -1).
    return (view ? view->GetItemPos(s) : Vec3(0)) - Vec3(0, 0, 1);
}

void InstanceCloudObjectArmy::resetPath() {
    StarCloudObjectArmy::resetPath();
    // The hop's line fades in from where the fleet set out.
    setMovingPath(New<PathData>(_startPos, _endPos, 0.f, 1.f), m_MovingPath);
}

void InstanceCloudObjectArmy::refreshTotalPath() {
    StarCloudObjectArmy::refreshTotalPath();
    // Follows the base call, so the legs moved are those it leaves in `m_TotalPaths`.
    for (const Ref<Node>& leg : m_TotalPaths) OntoCanvas(leg);
}

void InstanceCloudObjectArmy::setMovingPath(const Ptr<PathData>& path, const Ref<Node>& line) const {
    setInstanceMovingPath(path, line);
}

void InstanceCloudObjectArmy::setInstanceMovingPath(const Ptr<PathData>& path, const Ref<Node>& line) const {
    // A line without an `InstanceMovingPath` is left as it is, like a missing line.
    if (const auto route = line ? line->GetComponent<InstanceMovingPath>() : nullptr) SetRoute(*route, path);
}

} // namespace zen
