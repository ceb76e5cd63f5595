#pragma once

#include "map/hex/Hex.h"

#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <vector>

namespace zen {

/// One outline vertex of a territory, before and after smoothing, with its neighbours along the outline before.
struct PostSmoothedPos {
    Vec3 preSmoothPos{0};
    Vec3 afterSmoothPos{0};
    Vec3 preSmoothPos0{0};
    Vec3 preSmoothPos1{0};
};

/// The outlines of a pass's territories: the border edges of each zone walked into a polyline, smoothed, and pulled
/// onto the outline of an earlier zone where the two share a border, so that neighbours meet without a gap.
///
/// It holds plain copies of what it reads, and nothing of the scene, so that the pass can run it on a worker thread
/// while the main loop goes on; a pass that is dropped simply lets its outline go.
class TerritoryOutline {
public:
    struct HexInput {
        std::string name;
        OffsetCoord offsetCoord;
        Vec3 position{0};
    };
    struct ZoneInput {
        int UnionID = 0;
        uint32_t col_time = 0;
        std::vector<HexInput> hexes;
    };
    /// The seed of the zone holding a hex.
    struct Seed {
        int unionID = 0;
        uint32_t col_time = 0;
    };

    /// Hexes of radius `hexSize`; `serverTime` decides which zones are in their fight period.
    TerritoryOutline(std::vector<ZoneInput> zones, std::map<std::string, Seed, std::less<>> hexUnionDic, float hexSize,
                     uint32_t serverTime);

    /// Outlines every zone in order; stops early, leaving the results unfinished, once `stop` is set.
    void Run(const std::atomic<bool>& stop);

    /// Corner k (0 to 5) of the hex at that position.
    Vec3 get6CornerPos(int k, const Vec3& position);
    /// The edge of a hex that faces its neighbour in offset direction d.
    static int NeiborToLine(int d);
    /// The unsmoothed outline of one zone: the loop of its border edges through the first of them.
    std::vector<Vec3> getOutlineVerticesForZone2(const ZoneInput& zone);
    /// Orders the border edges that join up with the first, into `sortedOutLines`.
    void getNextLine(const std::vector<hexgrid::Line>& borders);
    /// Smoothed and fitted to the zones before it; registers its vertices.
    std::vector<Vec3> getLineVertexs(const std::vector<Vec3>& vertices, int zone);
    std::vector<Vec3> postSmooth(const std::vector<Vec3>& points, int zone, int passes);
    void fixGap(const std::vector<Vec3>& pre, std::vector<Vec3>& res, int zone);
    static int getLoopDex(int i, int n) { return i < 0 ? n - 1 : i < n ? i : 0; }

    /// Results, by zone index.
    const std::vector<std::vector<Vec3>>& lines() const { return _lines; }
    const std::vector<std::vector<PostSmoothedPos>>& postSmoothedPosForZoneList() const {
        return _postSmoothedPosForZoneList;
    }
    /// The last vertex registered at exactly that position before smoothing.
    const PostSmoothedPos* postSmoothedPoint(const Vec3& preSmooth) const;
    /// Milliseconds of finding the vertices, for the log.
    double verticesMilliseconds() const { return _verticesMilliseconds; }

private:
    struct VecLess {
        bool operator()(const Vec3& a, const Vec3& b) const {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        }
    };

    std::vector<ZoneInput> _zones;
    std::map<std::string, Seed, std::less<>> _hexUnionDic;
    float _hexSize;
    uint32_t _serverTime;

    std::optional<std::array<Vec3, 6>> cornorPosDic;
    std::vector<hexgrid::Line> sortedOutLines;
    std::vector<std::vector<Vec3>> zoneVerticesDic;
    std::vector<std::vector<Vec3>> _lines;
    std::vector<PostSmoothedPos> postSmoothedPoints;
    std::vector<std::vector<PostSmoothedPos>> _postSmoothedPosForZoneList;
    std::map<Vec3, size_t, VecLess> _postSmoothedPointsDic;
    double _verticesMilliseconds = 0;
};

} // namespace zen
