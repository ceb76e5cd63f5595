#include "engine/model/Simplify.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <queue>
#include <unordered_map>
#include <unordered_set>

namespace zen::model {

namespace {

using DVec3 = glm::dvec3;

/// Hashes floats by their bits: for points and triangles that are the very same.
struct FloatsHash {
    template <size_t N>
    size_t operator()(const std::array<float, N>& floats) const {
        size_t hash = 0;
        for (const float value : floats) {
            uint32_t bits;
            std::memcpy(&bits, &value, sizeof(bits));
            hash = (hash ^ bits) * 0x100000001b3ull;
        }
        return hash;
    }
};

/// Weighted squared distances to planes, summed as a symmetric 4x4 form, with the sum of the weights.
struct Quadric {
    double xx = 0, xy = 0, xz = 0, xw = 0, yy = 0, yz = 0, yw = 0, zz = 0, zw = 0, ww = 0, weight = 0;

    void AddPlane(const DVec3& normal, const DVec3& through, double w) {
        const double d = -glm::dot(normal, through);
        xx += w * normal.x * normal.x, xy += w * normal.x * normal.y, xz += w * normal.x * normal.z;
        xw += w * normal.x * d, yy += w * normal.y * normal.y, yz += w * normal.y * normal.z;
        yw += w * normal.y * d, zz += w * normal.z * normal.z, zw += w * normal.z * d, ww += w * d * d;
        weight += w;
    }
    Quadric& operator+=(const Quadric& other) {
        xx += other.xx, xy += other.xy, xz += other.xz, xw += other.xw, yy += other.yy, yz += other.yz;
        yw += other.yw, zz += other.zz, zw += other.zw, ww += other.ww, weight += other.weight;
        return *this;
    }
    /// The mean of the squared distances of `p` to the planes.
    double MeanAt(const DVec3& p) const {
        if (!(weight > 0)) return 0;
        const double sum = xx * p.x * p.x + yy * p.y * p.y + zz * p.z * p.z +
                           2 * (xy * p.x * p.y + xz * p.x * p.z + yz * p.y * p.z + xw * p.x + yw * p.y + zw * p.z) + ww;
        return std::max(sum, 0.0) / weight;
    }
};

/// A triangle may turn this far (the cosine) from the way it faced at first, as its normals do not follow.
constexpr double kLeastFacing = 0.7;

DVec3 Cross(const DVec3& a, const DVec3& b, const DVec3& c) { return glm::cross(b - a, c - a); }

bool LookAlike(const MeshVertex& a, const MeshVertex& b) {
    return a.normal == b.normal && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a && a.glow == b.glow && a.uv == b.uv;
}

/// May `a`'s triangles take `b`'s corner in its place, smooth shading going on across it.
bool SmoothlyJoined(const MeshVertex& a, const MeshVertex& b) {
    return glm::dot(a.normal, b.normal) > 0.95f && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a && a.glow == b.glow && a.uv == b.uv;
}

/// The point of the triangle nearest to `p`.
DVec3 NearestOnTriangle(const DVec3& p, const DVec3& a, const DVec3& b, const DVec3& c) {
    const DVec3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const DVec3 bp = p - b;
    const double d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const DVec3 cp = p - c;
    const double d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double denominator = va + vb + vc;
    if (!(denominator > 0)) return a;
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

/// The triangles of a mesh by the cubes of a grid that their boxes reach into, for the distance of points to them.
class Surface {
public:
    Surface(const Mesh& mesh, float reach) {
        const std::span<const MeshVertex> points = mesh.Vertices();
        const std::span<const uint32_t> indices = mesh.Indices();
        m_Origin = mesh.LocalBounds().min;
        const Vec3 size = mesh.LocalBounds().Size();
        m_Cell = std::max(std::max({size.x, size.y, size.z}) / 32, reach);
        m_Count = glm::ivec3(size / m_Cell) + 1;
        std::vector<std::pair<glm::ivec3, glm::ivec3>> reaches;
        for (size_t t = 0; t < indices.size(); t += 3) {
            const Vec3 &a = points[indices[t]].position, &b = points[indices[t + 1]].position,
                       &c = points[indices[t + 2]].position;
            m_Triangles.push_back({DVec3(a), DVec3(b), DVec3(c)});
            reaches.emplace_back(CubeOf(glm::min(a, glm::min(b, c))), CubeOf(glm::max(a, glm::max(b, c))));
        }
        // Each cube's triangles in a row of their own, the rows one after the other.
        m_Starts.assign(size_t(m_Count.x) * m_Count.y * m_Count.z + 1, 0);
        for (const auto& [low, high] : reaches) {
            EachCube(low, high, [&](const glm::ivec3& at) { ++m_Starts[IndexOf(at) + 1]; });
        }
        for (size_t i = 1; i < m_Starts.size(); ++i) m_Starts[i] += m_Starts[i - 1];
        std::vector<uint32_t> filled(m_Starts.begin(), m_Starts.end() - 1);
        m_InCubes.resize(m_Starts.back());
        for (uint32_t t = 0; t < reaches.size(); ++t) {
            EachCube(reaches[t].first, reaches[t].second,
                     [&](const glm::ivec3& at) { m_InCubes[filled[IndexOf(at)]++] = t; });
        }
    }

    bool Empty() const { return m_Triangles.empty(); }

    /// The distance of `p` to the nearest triangle, or `limit` if none is nearer; as soon as one lies within
    /// `enough`, that one's distance. The triangle `hint`, by its place in the mesh, is tried first.
    double DistanceTo(const DVec3& p, double limit, double enough, std::optional<uint32_t> hint = {}) {
        if (hint) m_LastNearest = *hint;
        const auto distanceTo = [&](uint32_t t) {
            const std::array<DVec3, 3>& corners = m_Triangles[t];
            return glm::length(NearestOnTriangle(p, corners[0], corners[1], corners[2]) - p);
        };
        // Points tend to come near the one before, so the triangle nearest to that is tried first, then the cube
        // of the point, then those within reach that lie nearer than the nearest triangle so far.
        double nearest = std::min(limit, m_Triangles.empty() ? limit : distanceTo(m_LastNearest));
        if (nearest <= enough) return nearest;
        const Vec3 at(p);
        const glm::ivec3 home = CubeOf(at);
        const auto search = [&](const glm::ivec3& cube) {
            const DVec3 low = DVec3(m_Origin) + DVec3(cube) * double(m_Cell);
            const DVec3 out = glm::max(glm::max(low - p, p - (low + double(m_Cell))), DVec3(0));
            if (glm::length(out) >= nearest) return false;
            const size_t index = IndexOf(cube);
            for (uint32_t i = m_Starts[index]; i < m_Starts[index + 1]; ++i) {
                const double distance = distanceTo(m_InCubes[i]);
                if (distance < nearest) {
                    nearest = distance;
                    m_LastNearest = m_InCubes[i];
                    if (nearest <= enough) return true;
                }
            }
            return false;
        };
        if (search(home)) return nearest;
        bool found = false;
        EachCube(CubeOf(at - Vec3(float(limit))), CubeOf(at + Vec3(float(limit))), [&](const glm::ivec3& cube) {
            if (!found && cube != home) found = search(cube);
        });
        return nearest;
    }

private:
    glm::ivec3 CubeOf(const Vec3& p) const {
        return glm::clamp(glm::ivec3(glm::floor((p - m_Origin) / m_Cell)), glm::ivec3(0), m_Count - 1);
    }
    size_t IndexOf(const glm::ivec3& at) const { return size_t((at.z * m_Count.y + at.y) * m_Count.x + at.x); }
    template <typename Visit>
    static void EachCube(const glm::ivec3& low, const glm::ivec3& high, const Visit& visit) {
        for (int z = low.z; z <= high.z; ++z) {
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) visit(glm::ivec3(x, y, z));
            }
        }
    }

    Vec3 m_Origin;
    float m_Cell = 1;
    glm::ivec3 m_Count{1};
    std::vector<std::array<DVec3, 3>> m_Triangles;
    std::vector<uint32_t> m_Starts, m_InCubes;
    uint32_t m_LastNearest = 0;
};

/// The corners and triangles of a mesh, for telling what another mesh has kept of it as it was.
class Kept {
public:
    explicit Kept(const Mesh& mesh) {
        const std::span<const MeshVertex> corners = mesh.Vertices();
        const std::span<const uint32_t> indices = mesh.Indices();
        for (const MeshVertex& corner : corners) m_Points.insert(KeyOf(corner.position));
        for (size_t t = 0; t < indices.size(); t += 3) {
            m_Triangles.insert(KeyOf(corners[indices[t]].position, corners[indices[t + 1]].position,
                                     corners[indices[t + 2]].position));
        }
    }
    bool Has(const Vec3& p) const { return m_Points.contains(KeyOf(p)); }
    bool Has(const Vec3& a, const Vec3& b, const Vec3& c) const { return m_Triangles.contains(KeyOf(a, b, c)); }

private:
    static std::array<float, 3> KeyOf(const Vec3& p) { return {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f}; }
    /// The same triangle, wound the same way, from whichever corner.
    static std::array<float, 9> KeyOf(const Vec3& a, const Vec3& b, const Vec3& c) {
        std::array<std::array<float, 3>, 3> corners{KeyOf(a), KeyOf(b), KeyOf(c)};
        std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
        std::array<float, 9> key;
        for (size_t i = 0; i < 9; ++i) key[i] = corners[i / 3][i % 3];
        return key;
    }

    std::unordered_set<std::array<float, 3>, FloatsHash> m_Points;
    std::unordered_set<std::array<float, 9>, FloatsHash> m_Triangles;
};

/// As the public one; points of `from` at corners of `kept`, and triangles that `kept` has as they are, lie on
/// `to` (which `kept` is made of) and are not sampled.
float FarthestFrom(const Mesh& from, Surface& to, float limit, const Kept* kept = nullptr) {
    if (to.Empty()) return from.Indices().empty() ? 0 : limit;
    double farthest = 0;
    const auto sample = [&](const Vec3& p) { farthest = std::max(farthest, to.DistanceTo(DVec3(p), limit, farthest)); };
    const std::span<const MeshVertex> corners = from.Vertices();
    const std::span<const uint32_t> sampled = from.Indices();
    for (size_t t = 0; t < sampled.size() && farthest < limit; t += 3) {
        const Vec3 &a = corners[sampled[t]].position, &b = corners[sampled[t + 1]].position,
                   &c = corners[sampled[t + 2]].position;
        if (kept && kept->Has(a, b, c)) continue;
        for (const Vec3& p : {(a + b) / 2.f, (a + b + c) / 3.f, (b + c) / 2.f, (c + a) / 2.f}) sample(p);
    }
    for (const MeshVertex& corner : corners) {
        if (farthest < limit && !(kept && kept->Has(corner.position))) sample(corner.position);
    }
    return float(farthest);
}

class Simplifier {
public:
    /// `reach`: how far from the mesh its surface is searched for, more than the largest error asked for.
    Simplifier(const Mesh& mesh, float reach) : m_Mesh(mesh), m_Reach(reach), m_Surface(mesh, reach) {
        const std::span<const MeshVertex> vertices = mesh.Vertices();
        const std::span<const uint32_t> indices = mesh.Indices();

        // Corners at the very same point are one place, whatever their normals and paints.
        std::unordered_map<std::array<float, 3>, uint32_t, FloatsHash> places;
        std::vector<uint32_t> placeOf(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            const Vec3 p = vertices[i].position + Vec3(0.0f); // -0 and 0 are one point
            const auto [found, added] = places.try_emplace({p.x, p.y, p.z}, uint32_t(m_Points.size()));
            if (added) m_Points.push_back(DVec3(p));
            placeOf[i] = found->second;
        }
        const size_t placeCount = m_Points.size();
        m_Around.resize(placeCount);
        m_Quadrics.resize(placeCount);
        m_Lines.resize(placeCount);
        m_Rim.assign(placeCount, false);
        m_Fixed.assign(placeCount, false);
        m_Gone.assign(placeCount, false);
        m_Members.resize(placeCount);
        for (uint32_t place = 0; place < placeCount; ++place) m_Members[place] = {place};

        const size_t triangleCount = indices.size() / 3;
        m_Places.resize(indices.size());
        m_Looks.assign(indices.begin(), indices.end());
        m_Removed.assign(triangleCount, false);
        m_Facing.resize(triangleCount);
        for (size_t t = 0; t < triangleCount; ++t) {
            for (size_t k = 0; k < 3; ++k) m_Places[3 * t + k] = placeOf[indices[3 * t + k]];
            const uint32_t* at = &m_Places[3 * t];
            const DVec3 cross = Cross(m_Points[at[0]], m_Points[at[1]], m_Points[at[2]]);
            const double area2 = glm::length(cross);
            // A triangle without area draws nothing: it is left out at once.
            if (at[0] == at[1] || at[1] == at[2] || at[2] == at[0] || !(area2 > 0)) {
                m_Removed[t] = true;
                continue;
            }
            m_Facing[t] = cross / area2;
            for (size_t k = 0; k < 3; ++k) {
                m_Around[at[k]].push_back(uint32_t(t));
                m_Quadrics[at[k]].AddPlane(m_Facing[t], m_Points[at[k]], area2 / 2);
            }
            ++m_Left;
        }
        m_Before = m_Left;

        // The edges: those of one triangle are the rim, those of more hold their corners fast, and those across
        // which the corners look different are lines that the corners' moves must keep in place.
        struct Edge {
            uint32_t count = 0;
            std::array<uint32_t, 2> triangles{};
        };
        std::unordered_map<uint64_t, Edge> edges;
        const auto keyOf = [](uint32_t a, uint32_t b) { return uint64_t(std::min(a, b)) << 32 | std::max(a, b); };
        for (size_t t = 0; t < triangleCount; ++t) {
            if (m_Removed[t]) continue;
            for (size_t k = 0; k < 3; ++k) {
                Edge& edge = edges[keyOf(m_Places[3 * t + k], m_Places[3 * t + (k + 1) % 3])];
                if (edge.count < 2) edge.triangles[edge.count] = uint32_t(t);
                ++edge.count;
            }
        }
        for (const auto& [key, edge] : edges) {
            const uint32_t a = uint32_t(key >> 32), b = uint32_t(key);
            if (edge.count > 2) {
                m_Fixed[a] = m_Fixed[b] = true;
                continue;
            }
            bool line = edge.count == 1;
            if (!line) {
                for (const uint32_t place : {a, b}) {
                    const MeshVertex& first = vertices[LookAt(edge.triangles[0], place)];
                    const MeshVertex& second = vertices[LookAt(edge.triangles[1], place)];
                    line = line || !LookAlike(first, second);
                }
            }
            if (edge.count == 1) m_Rim[a] = m_Rim[b] = true;
            if (!line) continue;
            const DVec3 along = m_Points[b] - m_Points[a];
            const double length = glm::length(along);
            for (uint32_t i = 0; i < edge.count; ++i) {
                const DVec3 across = glm::cross(along, m_Facing[edge.triangles[i]]);
                if (!(glm::length(across) > 0)) continue;
                for (const uint32_t place : {a, b}) {
                    m_Lines[place].AddPlane(glm::normalize(across), m_Points[a], length);
                }
            }
        }
    }

    /// One mesh for each of the squared errors, smallest first; none (null) where it would not leave out the share
    /// `saving` of the triangles of the one before.
    std::vector<Ptr<Mesh>> Run(std::span<const double> limits, float saving) {
        for (uint32_t place = 0; place < m_Points.size(); ++place) {
            for (const uint32_t t : m_Around[place]) {
                for (size_t k = 0; k < 3; ++k) {
                    const uint32_t other = m_Places[3 * t + k];
                    if (other != place) Consider(place, other);
                }
            }
        }
        // The queue's costs are of the meshes when they were weighed: each move is weighed again when its turn
        // comes, and waits again if it has grown dearer since.
        std::vector<Ptr<Mesh>> made;
        while (made.size() < limits.size() && !m_Queue.empty()) {
            const Move move = m_Queue.top();
            m_Queue.pop();
            if (m_Gone[move.from] || m_Gone[move.to] || !CanMove(move.from, move.to)) continue;
            const double cost = CostOf(move.from, move.to);
            if (cost > move.cost * (1 + 1e-9) + 1e-30) {
                m_Queue.push({cost, move.from, move.to});
                continue;
            }
            while (made.size() < limits.size() && cost > limits[made.size()]) made.push_back(Snapshot(saving));
            if (made.size() == limits.size()) break;
            Collapse(move.from, move.to);
        }
        while (made.size() < limits.size()) made.push_back(Snapshot(saving));
        return made;
    }

private:
    struct Move {
        double cost;
        uint32_t from, to;
        bool operator<(const Move& other) const { return cost > other.cost; }
    };

    uint32_t LookAt(uint32_t triangle, uint32_t place) const {
        for (size_t k = 0; k < 3; ++k) {
            if (m_Places[3 * triangle + k] == place) return m_Looks[3 * triangle + k];
        }
        return m_Looks[3 * triangle];
    }
    bool Has(uint32_t triangle, uint32_t place) const {
        const uint32_t* at = &m_Places[3 * triangle];
        return at[0] == place || at[1] == place || at[2] == place;
    }

    /// The triangles around a place, those gone dropped from its list.
    std::vector<uint32_t>& Around(uint32_t place) {
        std::erase_if(m_Around[place], [&](uint32_t t) { return m_Removed[t]; });
        return m_Around[place];
    }

    void Consider(uint32_t from, uint32_t to) {
        if (m_Fixed[from]) return;
        const DVec3& at = m_Points[to];
        m_Queue.push({std::max(m_Quadrics[from].MeanAt(at), m_Lines[from].MeanAt(at)), from, to});
    }

    /// The square of how far moving `from` to `to` would take the surface from where it was: the farthest of the
    /// corners that the two have taken in from the triangles they would then touch, or the mean distance of `to`
    /// from the planes and lines that `from` has held, whichever is more.
    double CostOf(uint32_t from, uint32_t to) {
        m_Fan.clear();
        m_FanTriangles.clear();
        for (const uint32_t place : {from, to}) {
            for (const uint32_t t : Around(place)) {
                if (place == from && Has(t, to)) continue;
                std::array<DVec3, 3> corners;
                for (size_t k = 0; k < 3; ++k) {
                    const uint32_t at = m_Places[3 * t + k];
                    corners[k] = m_Points[at == from ? to : at];
                }
                m_Fan.push_back(corners);
                m_FanTriangles.push_back(t);
            }
            if (place == from) m_Moved = m_Fan.size();
        }
        double farthest = std::max(m_Quadrics[from].MeanAt(m_Points[to]), m_Lines[from].MeanAt(m_Points[to]));
        for (const uint32_t place : {from, to}) {
            for (const uint32_t member : m_Members[place]) {
                const DVec3& p = m_Points[member];
                double nearest = std::numeric_limits<double>::infinity();
                for (const std::array<DVec3, 3>& corners : m_Fan) {
                    const DVec3 d = NearestOnTriangle(p, corners[0], corners[1], corners[2]) - p;
                    nearest = std::min(nearest, glm::dot(d, d));
                    if (nearest <= farthest) break;
                }
                farthest = std::max(farthest, nearest);
            }
        }
        // Past the largest error, it is never made, however much farther it strays.
        if (farthest > m_Reach * m_Reach) return farthest;
        // The middles of the triangles that move and of their edges that do must stay near the surface that they
        // stood for.
        const DVec3& moved = m_Points[to];
        for (size_t i = 0; i < m_Moved; ++i) {
            const std::array<DVec3, 3>& corners = m_Fan[i];
            const size_t k = corners[0] == moved ? 0 : corners[1] == moved ? 1 : 2;
            for (const DVec3& p : {(corners[0] + corners[1] + corners[2]) / 3.0, (moved + corners[(k + 1) % 3]) / 2.0,
                                   (moved + corners[(k + 2) % 3]) / 2.0}) {
                const double distance = m_Surface.DistanceTo(p, m_Reach, std::sqrt(farthest), m_FanTriangles[i]);
                farthest = std::max(farthest, distance * distance);
            }
        }
        return farthest;
    }

    bool CanMove(uint32_t from, uint32_t to) {
        const std::vector<uint32_t>& aroundFrom = Around(from);
        const std::vector<uint32_t>& aroundTo = Around(to);
        size_t shared = 0;
        for (const uint32_t t : aroundFrom) {
            if (!Has(t, to)) continue;
            // What glows, lights and windows, shows however small it is: its triangles stay.
            if (m_Mesh.Vertices()[m_Looks[3 * t]].glow > 0) return false;
            ++shared;
        }
        // A corner of the rim moves only along it; any other edge lies between two triangles.
        if (shared != (m_Rim[from] ? 1u : 2u)) return false;

        // The places next to both are only those across the edge's own triangles, or the mesh would fold.
        m_Near.clear();
        for (const uint32_t t : aroundFrom) {
            for (size_t k = 0; k < 3; ++k) m_Near.push_back(m_Places[3 * t + k]);
        }
        std::ranges::sort(m_Near);
        m_Near.erase(std::unique(m_Near.begin(), m_Near.end()), m_Near.end());
        size_t common = 0;
        m_Seen.clear();
        for (const uint32_t t : aroundTo) {
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t place = m_Places[3 * t + k];
                if (place == from || place == to || !std::ranges::binary_search(m_Near, place)) continue;
                if (std::ranges::find(m_Seen, place) == m_Seen.end()) {
                    m_Seen.push_back(place);
                    ++common;
                }
            }
        }
        if (common != shared) return false;

        // No triangle left may turn over or far from the way it faced.
        for (const uint32_t t : aroundFrom) {
            if (Has(t, to)) continue;
            std::array<DVec3, 3> corners;
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t place = m_Places[3 * t + k];
                corners[k] = m_Points[place == from ? to : place];
            }
            const DVec3 cross = Cross(corners[0], corners[1], corners[2]);
            const double length = glm::length(cross);
            if (!(length > 0) || glm::dot(cross, m_Facing[t]) < kLeastFacing * length) return false;
        }
        return true;
    }

    void Collapse(uint32_t from, uint32_t to) {
        const std::span<const MeshVertex> vertices = m_Mesh.Vertices();
        // The looks that the corner had in the triangles that go become the looks at the other end of the edge,
        // where they join smoothly; elsewhere each triangle keeps its corner's own look.
        std::vector<uint32_t>& aroundFrom = Around(from);
        std::array<std::pair<uint32_t, uint32_t>, 2> taken{};
        size_t takenCount = 0;
        for (const uint32_t t : aroundFrom) {
            if (!Has(t, to)) continue;
            if (takenCount < 2) taken[takenCount++] = {LookAt(t, from), LookAt(t, to)};
            m_Removed[t] = true;
            --m_Left;
        }
        const auto lookFor = [&](uint32_t look) {
            uint32_t found = look;
            int matches = 0;
            for (size_t i = 0; i < takenCount; ++i) {
                if (taken[i].first == look && (matches == 0 || taken[i].second != found)) {
                    found = taken[i].second;
                    ++matches;
                }
            }
            return matches == 1 && SmoothlyJoined(vertices[look], vertices[found]) ? found : look;
        };
        std::vector<uint32_t>& aroundTo = m_Around[to];
        for (const uint32_t t : aroundFrom) {
            if (m_Removed[t]) continue;
            for (size_t k = 0; k < 3; ++k) {
                if (m_Places[3 * t + k] != from) continue;
                m_Places[3 * t + k] = to;
                m_Looks[3 * t + k] = lookFor(m_Looks[3 * t + k]);
            }
            aroundTo.push_back(t);
        }
        aroundFrom.clear();
        m_Gone[from] = true;
        m_Quadrics[to] += m_Quadrics[from];
        m_Lines[to] += m_Lines[from];
        m_Rim[to] = m_Rim[to] || m_Rim[from];
        m_Members[to].insert(m_Members[to].end(), m_Members[from].begin(), m_Members[from].end());
        m_Members[from] = {};

        for (const uint32_t t : Around(to)) {
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t other = m_Places[3 * t + k];
                if (other == to) continue;
                Consider(to, other);
                Consider(other, to);
            }
        }
    }

    Ptr<Mesh> Snapshot(float saving) {
        if (m_Left == 0 || float(m_Left) > float(m_Before) * (1 - saving) || m_Left >= m_Before) return {};
        m_Before = m_Left;
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        indices.reserve(m_Left * 3);
        std::unordered_map<uint64_t, uint32_t> made;
        for (size_t c = 0; c < m_Places.size(); ++c) {
            if (m_Removed[c / 3]) continue;
            const auto [found, added] =
                made.try_emplace(uint64_t(m_Places[c]) << 32 | m_Looks[c], uint32_t(vertices.size()));
            if (added) {
                MeshVertex vertex = m_Mesh.Vertices()[m_Looks[c]];
                vertex.position = Vec3(m_Points[m_Places[c]]);
                vertices.push_back(vertex);
            }
            indices.push_back(found->second);
        }
        return New<Mesh>(std::move(vertices), std::move(indices));
    }

    const Mesh& m_Mesh;
    double m_Reach;
    Surface m_Surface;
    std::vector<DVec3> m_Points;
    std::vector<std::vector<uint32_t>> m_Around;
    /// For each place, the planes of the triangles around the places it has taken in, weighed by their areas, and
    /// those across the lines between looks and along the rim through them, weighed by the lines' lengths.
    std::vector<Quadric> m_Quadrics, m_Lines;
    std::vector<bool> m_Rim, m_Fixed, m_Gone;
    /// The places that each place has taken in, itself among them, at the points where they were.
    std::vector<std::vector<uint32_t>> m_Members;
    /// For each corner of each triangle: its place, and the mesh's vertex whose normal and paint it has.
    std::vector<uint32_t> m_Places, m_Looks;
    std::vector<bool> m_Removed;
    std::vector<DVec3> m_Facing;
    size_t m_Left = 0;
    /// The triangles of the last mesh made, or of the first.
    size_t m_Before = 0;
    std::priority_queue<Move> m_Queue;
    std::vector<uint32_t> m_Near, m_Seen;
    /// The triangles around the two ends of an edge as they would be once it is gone, those that move first.
    std::vector<std::array<DVec3, 3>> m_Fan;
    std::vector<uint32_t> m_FanTriangles;
    size_t m_Moved = 0;
};

} // namespace

float FarthestFrom(const Mesh& from, const Mesh& to, float limit) {
    Surface surface(to, limit);
    return FarthestFrom(from, surface, limit);
}

std::vector<SimplerMesh> Simplified(const Mesh& mesh, std::span<const float> errors, float saving) {
    std::vector<double> limits;
    for (const float error : errors) limits.push_back(double(error) * error);
    // Measured at up to a few times the error aimed at: a mesh that strays farther is no good.
    constexpr float kFarthestMeasured = 4;
    const float reach = errors.empty() ? 0 : errors.back() * kFarthestMeasured;
    // A move that strays farther than the largest error is never made, so the simplifier looks no farther.
    const float largest = errors.empty() ? 0 : errors.back() * 1.01f;
    const std::vector<Ptr<Mesh>> made = Simplifier(mesh, largest).Run(limits, saving);
    std::optional<Surface> surface;
    std::optional<Kept> original;
    std::vector<SimplerMesh> simpler;
    size_t before = mesh.Indices().size();
    for (size_t i = 0; i < made.size(); ++i) {
        if (!made[i]) continue;
        const size_t count = made[i]->Indices().size();
        if (count == 0 || count >= before || float(count) > float(before) * (1 - saving)) continue;
        if (!surface) {
            surface.emplace(mesh, reach);
            original.emplace(mesh);
        }
        const float limit = errors[i] * kFarthestMeasured;
        Surface madeSurface(*made[i], limit);
        const Kept kept(*made[i]);
        const float error = std::max(FarthestFrom(mesh, madeSurface, limit, &kept),
                                     FarthestFrom(*made[i], *surface, limit, &*original));
        if (error < limit) {
            simpler.push_back({made[i], error});
            before = count;
        }
    }
    return simpler;
}

void AddSimplerMeshes(Mesh& mesh) {
    constexpr float kShares[] = {1 / 400.f, 1 / 200.f, 1 / 100.f};
    // A mesh is kept only if it leaves out an eighth of the triangles of the one before it.
    constexpr float kSaving = 1 / 8.f;
    Mesh* last = &mesh;
    float lost = 0;
    while (last->Coarser()) {
        lost = std::max(lost, last->FinestDetail());
        last = last->Coarser().Get();
    }
    // Meshes larger than this, stations and their rings, are drawn in few copies and mostly close up: simplifying them
    // would cost more at loading than it saves.
    constexpr size_t kMostTriangles = 4000;
    const Vec3 size = last->LocalBounds().Size();
    const float longest = std::max({size.x, size.y, size.z});
    if (!(longest > 0) || last->Indices().size() > kMostTriangles * 3) return;
    std::array<float, std::size(kShares)> errors;
    std::ranges::transform(kShares, errors.begin(), [&](float share) { return share * longest; });
    for (const SimplerMesh& simpler : Simplified(*last, errors, kSaving)) {
        lost = std::max(lost, simpler.error);
        last->SetCoarser(simpler.mesh, lost, Mesh::Loss::Shape);
        last = simpler.mesh.Get();
    }
}

} // namespace zen::model
