/*
 * Finds, per zone, the hex edges that face a different zone or none, chains them into one
 * polyline, smooths it and fits it to earlier ones. Run first finds the raw outlines, then smooths
 * them in index order, since fixGap can only snap onto vertices registered before. The results and
 * the corner cache have no lock, so another thread may use them only after Run is over. One object
 * serves one Run, as the registered vertices are not cleared.
 */
#include "map/territory/TerritoryOutline.h"

#include <chrono>
#include <cmath>

namespace zen {
namespace {

// A squared distance: points closer than 1e-5 count as one, because a corner reached from two hex
// centres can differ by rounding.
constexpr float kSamePoint = 1e-10f;
constexpr int kSmoothPasses = 2;
/// Snapping onto a neighbour's outline may turn it by no more than about 69.5 degrees.
constexpr float kMinSnapCosine = 0.35f;

bool Same(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < kSamePoint;
}

bool SameEdge(const hexgrid::Line& a, const hexgrid::Line& b) {
    return (Same(a.p1, b.p1) && Same(a.p2, b.p2)) || (Same(a.p1, b.p2) && Same(a.p2, b.p1));
}

/// Border edges all run the same way round their zone, so the walk goes on only with an edge that starts where the
/// current one ends; an edge that merely shares a corner could turn it back against the outline.
bool Follows(const hexgrid::Line& c, const hexgrid::Line& t) { return Same(c.p2, t.p1); }

} // namespace

TerritoryOutline::TerritoryOutline(std::vector<ZoneInput> zones, std::map<std::string, Seed, std::less<>> hexUnionDic,
                                   float hexSize, uint32_t serverTime)
    : _zones(std::move(zones)), _hexUnionDic(std::move(hexUnionDic)), _hexSize(hexSize), _serverTime(serverTime) {}

void TerritoryOutline::Run(const std::atomic<bool>& stop) {
    const auto start = std::chrono::steady_clock::now();
    zoneVerticesDic.clear();
    for (const ZoneInput& zone : _zones) {
        if (stop.load(std::memory_order_relaxed)) return;
        zoneVerticesDic.push_back(getOutlineVerticesForZone2(zone));
    }
    _verticesMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    _lines.clear();
    for (size_t i = 0; i < zoneVerticesDic.size(); ++i) {
        if (stop.load(std::memory_order_relaxed)) return;
        _lines.push_back(getLineVertexs(zoneVerticesDic[i], int(i)));
    }
}

Vec3 TerritoryOutline::get6CornerPos(int k, const Vec3& position) {
    if (!cornorPosDic) {
        cornorPosDic.emplace();
        for (int corner = 0; corner < 6; ++corner) {
            const float angle = glm::radians(60.0f * float(corner));
            (*cornorPosDic)[corner] = Vec3(std::cos(angle) * _hexSize, 0, std::sin(angle) * _hexSize);
        }
    }
    return position + (*cornorPosDic)[((k % 6) + 6) % 6];
}

// Directions and edges count in opposite senses: 1 gives edge 5, 2 gives 4, and 0 stays 0. A value
// out of range gives 0 too.
int TerritoryOutline::NeiborToLine(int d) { return d >= 0 && d <= 5 ? (6 - d) % 6 : 0; }

std::vector<Vec3> TerritoryOutline::getOutlineVerticesForZone2(const ZoneInput& zone) {
    std::vector<hexgrid::Line> borders;
    const bool zoneFighting = _serverTime < zone.col_time;
    for (const HexInput& hex : zone.hexes) {
        std::optional<std::array<hexgrid::Line, 6>> edges;
        for (int d = 0; d < 6; ++d) {
            // The same owner is not enough: a neighbour whose fight state differs also lies across
            // a border, which matches how the zones were split.
            const auto found = _hexUnionDic.find(hex.offsetCoord.getNeighbor(d).ToString());
            const bool border = found == _hexUnionDic.end() || found->second.unionID != zone.UnionID ||
                                (_serverTime < found->second.col_time) != zoneFighting;
            if (!border) continue;
            if (!edges) {
                edges.emplace();
                for (int k = 0; k < 6; ++k) {
                    hexgrid::Line& edge = (*edges)[k];
                    // Edge k runs from corner k + 1 to corner k, so it ends where edge k - 1 of
                    // the same hex starts. Follows relies on this one direction.
                    edge.p2 = get6CornerPos(k, hex.position);
                    edge.p1 = get6CornerPos(k + 1, hex.position);
                    edge.nodeName = hex.name;
                    edge.order = k;
                }
            }
            const hexgrid::Line& edge = (*edges)[NeiborToLine(d)];
            bool known = false;
            for (const hexgrid::Line& other : borders) known = known || SameEdge(edge, other);
            if (!known) borders.push_back(edge);
        }
    }
    std::vector<Vec3> vertices;
    if (borders.empty()) return vertices;
    getNextLine(borders);
    for (const hexgrid::Line& edge : sortedOutLines) vertices.push_back(edge.p1);
    // The end of the last edge completes the line: a lone hex has 6 edges and 7 vertices, the last
    // equal to the first.
    vertices.push_back(sortedOutLines.back().p2);
    return vertices;
}

// Walked edges are skipped, which ends the walk when the loop closes. Edges of a separate loop,
// such as a second rim around a hole, are left out.
void TerritoryOutline::getNextLine(const std::vector<hexgrid::Line>& borders) {
    sortedOutLines.clear();
    std::vector<bool> walked(borders.size(), false);
    size_t current = 0;
    walked[current] = true;
    sortedOutLines.push_back(borders[current]);
    for (;;) {
        size_t next = borders.size();
        for (size_t t = 0; t < borders.size() && next == borders.size(); ++t)
            if (!walked[t] && Follows(borders[current], borders[t])) next = t;
        if (next == borders.size()) return;
        walked[next] = true;
        sortedOutLines.push_back(borders[next]);
        current = next;
    }
}

std::vector<Vec3> TerritoryOutline::getLineVertexs(const std::vector<Vec3>& vertices, int zone) {
    return postSmooth(vertices, zone, kSmoothPasses);
}

std::vector<Vec3> TerritoryOutline::postSmooth(const std::vector<Vec3>& points, int zone, int passes) {
    const std::vector<Vec3>& pre = points;
    std::vector<Vec3> res = pre;
    const int n = int(res.size());
    // Each inner point becomes a quarter of either neighbour plus half of itself, in place, so the
    // one before it has already moved. Values 0, 4, 0 give 2 in the middle, then 1. The two ends
    // stay put, which keeps a closed loop closed.
    for (int pass = 0; pass < passes; ++pass)
        for (int i = 1; i < n - 1; ++i)
            res[i] = ((res[getLoopDex(i - 1, n)] + res[getLoopDex(i + 1, n)]) / 2.0f + res[i]) / 2.0f;
    if (int(_postSmoothedPosForZoneList.size()) <= zone) _postSmoothedPosForZoneList.resize(zone + 1);
    std::vector<PostSmoothedPos>& own = _postSmoothedPosForZoneList[zone];
    own.clear();
    for (int i = 0; i < n; ++i) own.push_back({.preSmoothPos = pre[i], .afterSmoothPos = res[i]});
    fixGap(pre, res, zone);
    return res;
}

void TerritoryOutline::fixGap(const std::vector<Vec3>& pre, std::vector<Vec3>& res, int zone) {
    const int n = int(pre.size());
    const auto prevOf = [n](int i) { return i == 0 ? n - 1 : i - 1; };
    const auto nextOf = [n](int i) { return i == n - 1 ? 0 : i + 1; };
    for (int i = 0; i < n; ++i) {
        const int prev = prevOf(i), next = nextOf(i);
        for (const PostSmoothedPos& m : postSmoothedPoints) {
            if (!Same(m.preSmoothPos, pre[i])) continue;
            // Both neighbours must match, in either order, as the zone across the border walks it
            // the other way.
            const bool along = (Same(m.preSmoothPos0, pre[prev]) && Same(m.preSmoothPos1, pre[next])) ||
                               (Same(m.preSmoothPos0, pre[next]) && Same(m.preSmoothPos1, pre[prev]));
            if (!along) continue;
            // Tests the turn the outline would make at the snapped point: straight on gives 1 and
            // snaps, a right angle gives 0 and keeps the zone's own point.
            const Vec3 u = glm::normalize(m.afterSmoothPos - res[prev]);
            const Vec3 v = glm::normalize(res[next] - m.afterSmoothPos);
            if (glm::dot(u, v) > kMinSnapCosine) {
                res[i] = m.afterSmoothPos;
                _postSmoothedPosForZoneList[zone][i].afterSmoothPos = m.afterSmoothPos;
            }
            break;
        }
    }
    // Registered only after the search, so a zone cannot snap onto itself.
    for (int i = 0; i < n; ++i) {
        postSmoothedPoints.push_back({.preSmoothPos = pre[i],
                                      .afterSmoothPos = res[i],
                                      .preSmoothPos0 = pre[prevOf(i)],
                                      .preSmoothPos1 = pre[nextOf(i)]});
        // An index, since growth of the vector would invalidate a pointer. A later vertex at the
        // same position replaces it.
        _postSmoothedPointsDic[pre[i]] = postSmoothedPoints.size() - 1;
    }
}

const PostSmoothedPos* TerritoryOutline::postSmoothedPoint(const Vec3& preSmooth) const {
    const auto found = _postSmoothedPointsDic.find(preSmooth);
    return found != _postSmoothedPointsDic.end() ? &postSmoothedPoints[found->second] : nullptr;
}

} // namespace zen
