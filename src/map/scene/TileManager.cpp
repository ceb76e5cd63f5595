/*
 * Builds the hexagonal field and indexes it by hex name, and casts viewport points onto the
 * ground. OnCreate takes the size from the data of the shown K, so components that read the field
 * in OnStart, such as RestrainBoundary, find it finished. Build can also be called directly and
 * replaces what was there.
 */
#include "map/scene/TileManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "starcloud/model/NodeProxy.h"

namespace zen {

template <>
struct FieldParser<HexPoint> {
    // The text is read as a Vec2, whose second number becomes the radius along z.
    static HexPoint Parse(std::string_view text) {
        const Vec2 numbers = FieldParser<Vec2>::Parse(text);
        return {numbers.x, numbers.y};
    }
};

std::optional<Vec3> ViewportGroundPoint(const Camera& camera, Vec2 viewport) {
    const Ray ray = camera.ViewportPointToRay(viewport);
    const std::optional<float> distance = ray.HitPlane(Vec3(0), kUp);
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

void TileManager::Describe(Type<TileManager>& type) {
    type.Field("cam", &TileManager::cam)
        .Field("size", &TileManager::size)
        .Field("originalPoint", &TileManager::originalPoint);
    type.Optional({"cam"});
}

void TileManager::OnCreate() {
    if (NodeProxy::K() < 0) return;
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(NodeProxy::K());
    Build(proxy->data()->Q, proxy->data()->R);
}

void TileManager::Build(int columns, int rows) {
    qNum = columns;
    rNum = rows;
    layout = hexgrid::Layout{hexgrid::Layout::flat, size, {originalPoint.x, originalPoint.z}};
    hexVOs.Clear();
    hexDic.clear();
    const auto add = [this](int q, int s) {
        const auto hex = New<HexVO>(q, s, layout);
        hexVOs.Add(hex);
        hexDic[hex->name] = hex;
    };
    // Column q holds rNum - |q| hexes, which gives the hexagon its slanted sides. With 7 and 7, q
    // runs from -3 to 3 and the columns hold 4, 5, 6, 7, 6, 5 and 4, 37 hexes in all.
    const int a = qNum / 2;
    const int c = rNum / 2;
    for (int q = -a; q <= a; ++q) {
        // Negative columns count s down from c, the others up from -c: q = -3 gives s from 3 to 0,
        // q = 3 gives -3 to 0.
        if (q < 0) {
            for (int d = 0; d < rNum + q; ++d) add(q, c - d);
        } else {
            for (int j = 0; j < rNum - q; ++j) add(q, j - c);
        }
    }
}

Ptr<HexVO> TileManager::getHexVOByOffsetCoord(std::string_view name) const {
    const auto found = hexDic.find(name);
    return found != hexDic.end() ? found->second : nullptr;
}

Ref<TileManager> TileManager::OfWorld() {
    const Ref<Node> world = Scene::FindWithTag("World");
    return world ? world->GetComponent<TileManager>() : Ref<TileManager>();
}

} // namespace zen
