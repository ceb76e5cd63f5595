/*
 * Times three jobs of the star map: merging a galaxy's reply into the map service, searching a
 * route across a full star cloud, and loading such a cloud's layout from disk. Each bench first
 * creates a Player, because the code under test works on singletons that a login fills. The route
 * and layout benches share one generated graph, whose nodes point at each other, and both clear
 * the neighbour lists when they no longer need them. Inputs are prepared before the timed loop,
 * and results are checked after it, so that an empty or broken result is reported as an error
 * instead of a fast time.
 */
#include "BenchLogin.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "login/LoginService.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "map/hex/HexagonsUtil.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "starcloud/model/NodeProxy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_map>

namespace zen {
namespace {

/// The client, logged in through the sandbox as a new player.
class Player {
public:
    // The engine is a member, so it already runs when the login starts. The sandbox world lasts
    // only as long as this constructor.
    Player() {
        sandbox::World world = bench::MakeWorld();
        bench::LogIn(world);
    }

    ~Player() {
        // The engine must go before the singletons are reset. As a plain member it would outlive
        // this body, hence the optional.
        m_Engine.reset();
        Singletons::ResetAll();
    }

private:
    std::optional<Engine> m_Engine{std::in_place};
};

/// A whole galaxy's reply: stations, resource nodes, fleets and personal buildings in equal parts.
CmdRspMapInfo Galaxy(int objects) {
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    const auto at = [&](int i) {
        // A grid of 100 columns, 7.5 apart, in the player's own galaxy: object 250 lies at x = 50
        // * 7.5 = 375 and y = 2 * 7.5 = 15.
        return Share(Position{.k = home->k, .s = home->s, .x = float(i % 100) * 7.5f, .y = float(i / 100) * 7.5f});
    };
    CmdRspMapInfo reply{.client_push = 1};
    for (int i = 0; i < objects; ++i) {
        // The remainder picks the kind, so four objects in a row give one of each. Fleet 3 gets
        // the index "50003_1" and flies to the next grid point.
        switch (i % 4) {
        case 0: reply.mapcitynode_list.Add(Share(MapCityNode{.position = at(i), .id = 50'000 + i})); break;
        case 1: reply.mapsoucenode_list.Add(Share(MapSouceNode{.position = at(i), .type = 1, .leftnum = 100})); break;
        case 2: reply.build_list.Add(Share(MapBuildNode{.position = at(i), .id = 50'000 + i})); break;
        default:
            reply.mapmonsternode_list.Add(Share(ArmyShowInfo{.from = at(i),
                                                             .target = at(i + 1),
                                                             .index = fmt::format("{}_1", 50'000 + i),
                                                             .ani_param = i % 8,
                                                             .hp = 10}));
        }
    }
    return reply;
}

void MergeMapReply(benchmark::State& state) {
    const Player player;
    const auto map = GalaxyService::GetInstance();
    const CmdRspMapInfo reply = Galaxy(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The same reply is merged every time, so the map is emptied first; the two resets are
        // part of the measured time.
        map->ResetMapObject();
        map->ResetArmy();
        map->updateMapInfo(reply, true);
    }
    if (map->mapInfoDic().Empty()) state.SkipWithError("nothing was merged");
    state.SetComplexityN(state.range(0));
}
// The library fills the range with powers of two, so the sizes are 250, 256, 512, 1024 and 2000.
BENCHMARK(MergeMapReply)->RangeMultiplier(2)->Range(250, 2000)->Unit(benchmark::kMillisecond)->Complexity();

/// A full star cloud: every galaxy of the index, each joined to its hex neighbours.
List<Ptr<StarNode>> FullStarCloud() {
    List<Ptr<StarNode>> nodes;
    // Finds a node by its "col_row" name while the neighbours are joined in the second pass, once
    // all nodes exist.
    std::unordered_map<std::string, Ptr<StarNode>> byName;
    for (int index = 0; index < HexNameAndIndexUtil::kCount; ++index) {
        const List<std::string> parts = Split(HexNameAndIndexUtil::getNameByIndex(index).value_or("0_0"), '_');
        const int col = ParseInt(parts[0]).value_or(0);
        const int row = ParseInt(parts[1]).value_or(0);
        const Ptr<StarNode> node = nodes.Add(New<StarNode>(col, row, float(col) * 30, float(row) * 35));
        byName[node->name()] = node;
    }
    for (const Ptr<StarNode>& node : nodes) {
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                const auto next = byName.find(fmt::format("{}_{}", node->col + dc, node->row + dr));
                if (next == byName.end() || next->second == node) continue;
                // Of the eight cells around a node in offset coordinates only six touch it, and
                // which two corners drop out depends on the column. The distance decides that;
                // cells beyond the edge were not found above.
                if (HexagonsUtil::Distance(node->col, node->row, node->col + dc, node->row + dr, OffsetCoord::Q) == 1)
                    node->neighbors.Add(next->second);
            }
        }
    }
    return nodes;
}

void RouteAcrossAFullStarCloud(benchmark::State& state) {
    const Player player;
    constexpr int kSide = 145;
    const List<Ptr<StarNode>> nodes = FullStarCloud();
    FindPath search;
    size_t hops = 0;
    // From one corner of the hexagon to the opposite one.
    const auto corner = [&](bool lowest) {
        return *std::ranges::min_element(nodes, [&](const Ptr<StarNode>& a, const Ptr<StarNode>& b) {
            // Orders by column first, then by row, as long as the rows span fewer than 1000:
            // column 3, row 7 gives 3007.
            const int ka = a->col * 1000 + a->row;
            const int kb = b->col * 1000 + b->row;
            return lowest ? ka < kb : ka > kb;
        });
    };
    const Ptr<StarNode> from = corner(true);
    const Ptr<StarNode> to = corner(false);
    for (auto _ : state) hops = search.getPath(nodes, from, to).size();
    // Fewer than 72 entries cannot be a way from corner to corner, so the time would mean nothing.
    if (hops < kSide / 2) state.SkipWithError("no route across");
    state.counters["hops"] = double(hops);
    // Neighbours hold each other in both directions, which would keep the nodes alive after the
    // list is gone.
    for (const Ptr<StarNode>& node : nodes) node->neighbors.Clear();
}
BENCHMARK(RouteAcrossAFullStarCloud)->Unit(benchmark::kMillisecond);

/// A full star cloud's layout file read and indexed, as on the first look at a server: one PvP zone and one instance
/// zone from the content are laid onto it.
void LoadAFullStarCloudLayout(benchmark::State& state) {
    const Player player;
    constexpr int kServer = 77;
    StartCloudVO layout;
    layout.Q = layout.R = 145;
    layout.K = kServer;
    layout.nodes = FullStarCloud();
    layout.nodes[0]->pvpID = NodeProxy::kFirstPvP + 1;
    layout.nodes[1]->instanceID = NodeProxy::kFirstInstance;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zen-layout-bench";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(folder / fmt::format("{}.xml", kServer)) << StartCloudVO::toXML(layout);
    // Only after the XML is written, since the links belong to the graph being saved. The nodes
    // themselves stay for the count below.
    for (const Ptr<StarNode>& node : layout.nodes) node->neighbors.Clear();
    StartCloudVO::SetLocalFolder(folder);
    size_t galaxies = 0;
    for (auto _ : state) {
        // Drops the proxies of the previous round, so that each iteration starts without one for
        // this server.
        NodeProxy::clear();
        galaxies = NodeProxy::getProxyByK(kServer)->nodes().size();
    }
    // Cleaned up before the check, so that the folder is removed even when the bench reports an
    // error.
    StartCloudVO::SetLocalFolder({});
    NodeProxy::clear();
    std::filesystem::remove_all(folder);
    if (galaxies != layout.nodes.size()) state.SkipWithError("the layout lost galaxies");
    state.counters["galaxies"] = double(galaxies);
}
BENCHMARK(LoadAFullStarCloudLayout)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zen
