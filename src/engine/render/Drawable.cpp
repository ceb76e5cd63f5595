/*
 * Keeps a drawable's material and its place in the sorting, and enters it in Gathering while it is
 * enabled, from whose lists a frame collects what each pass draws.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/Gathering.h"

#include <algorithm>

namespace zen {
namespace {

constexpr std::array<std::string_view, 5> kSortingLayers = {"Background", "Default", "Path", "UI", "Top"};
// Stored layers count from this one, so a new drawable's 0 means "Default" and "Background" is -1;
// Frame takes 0 as no layer of its own.
constexpr int kDefaultLayer = 1;

} // namespace

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("material", &Drawable::m_Material)
        .Field("sortingLayer", &Drawable::SortingLayer, &Drawable::SetSortingLayer)
        .Field("order", &Drawable::m_SortingOrder);
}

std::string Drawable::SortingLayer() const { return std::string(kSortingLayers[m_SortingLayer + kDefaultLayer]); }

void Drawable::SetSortingLayer(const std::string& name) {
    const auto found = std::find(kSortingLayers.begin(), kSortingLayers.end(), name);
    if (found == kSortingLayers.end()) {
        Fail("There is no sorting layer \"{}\"", name);
    }
    m_SortingLayer = int(found - kSortingLayers.begin()) - kDefaultLayer;
}

const Ptr<Material>& Drawable::SetDefaultMaterial() {
    m_Material = DefaultMaterial();
    return m_Material;
}

void Drawable::SetMaterial(const Ptr<Material>& material) {
    // Must come before the assignment, as it compares with the old material: setting another one
    // ends ownership, so the next OwnMaterial copies again.
    m_OwnsMaterial = m_OwnsMaterial && material == m_Material;
    m_Material = material;
}

const Ptr<Material>& Drawable::OwnMaterial() {
    if (!m_OwnsMaterial) {
        // SharedMaterial fills in the default first if none is set.
        m_Material = SharedMaterial()->Copy();
        m_OwnsMaterial = true;
    }
    return m_Material;
}

Ptr<Material> Drawable::DefaultMaterial() const {
    static const Ptr<Material> flat = New<Material>("Flat");
    return flat;
}

Bounds Drawable::WorldBounds() const { return Bounds::Around(GetNode()->Position()); }

bool Drawable::IsSeenBy(const Camera* camera) const {
    // Without a camera, as in the overlay pass, the layer rule sees nothing.
    return m_Sight == Sight::OwnRule ? SeenByOwnRule(camera) : camera && camera->SeesLayer(GetNode()->Layer());
}

bool Drawable::SeenByOwnRule(const Camera* camera) const { return camera && camera->SeesLayer(GetNode()->Layer()); }

void Drawable::OnEnable() { Gathering::Add(*this); }

void Drawable::OnDisable() { Gathering::Remove(*this); }

} // namespace zen
