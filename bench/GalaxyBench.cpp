#include "BenchFrames.h"
#include "BenchLogin.h"
#include "engine/Engine.h"
#include "engine/assets/Preferences.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/GalaxyObjectArmyFight.h"
#include "galaxy/interface/GalaxyCutlineView.h"
#include "galaxy/objects/GalaxyObjectFightArea.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "net/HeadStruct.h"
#include "net/SocketWrapper.h"
#include "protocol/Codec.h"
#include "protocol/Envelope.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zen {
namespace {

constexpr int kMapObjects = 1000;
constexpr int kMarchingFleets = 500;
constexpr int kFights = 50;
constexpr int kMarching = 1;
constexpr int kFighting = 4;
constexpr int kFirstPirate = 101;
constexpr int kSquadModelBytes = 72;
/// Every this many frames a fight notice tells each fight of a lost ship.
constexpr int kFramesBetweenLosses = 45;
/// The notices go round: after this many the squads are whole again.
constexpr int kRounds = 4;
/// Rounds of notices read before the frames are timed: enough for 300 frames.
constexpr size_t kRoundsReadAhead = 8;
/// Light ships, frigates and cruisers: three places each.
constexpr int kWholeSquad = 0b111 | 0b111 << 3 | 0b111 << 6;
constexpr int kHullPerShip = 1200;
/// A commander's own outpost, of the map buildings' table.
constexpr int kOutpost = 401;
constexpr int kFramesToFill = 2 * (kMapObjects + kFights) + 150;
/// The camera drifts round a loop, a hundredth of a turn a frame.
constexpr float kDrift = 0.01f;
/// The last of those frames are drawn: one round of the camera's loop, so that it has seen whatever it sees in the
/// frames timed.
constexpr int kFramesDrawn = int(2 * 3.14159265f / kDrift) + 1;

/// A busy galaxy about the player's station, answered to the client's request for the map as the server would: cities,
/// resource nodes and personal buildings, fleets marching between them, and pairs of fleets fighting. Then, now and
/// then, a notice for every fight that a ship was lost on each side.
class BusyGalaxy {
public:
    BusyGalaxy() {
        sandbox::World world = bench::MakeWorld();
        // A player who knows the game, whose station stands in the star cloud rather than the tutorial's galaxy.
        world.SetNewPlayersKnowTheGame(true);
        SocketWrapper::GetInstance()->UseStandIn([this](std::string_view bytes, const HeadStruct& head, int) {
            const Ptr<CsInfo> request = Decode<CsInfo>(bytes);
            if (request->cmd == CmdID::ReqMapInfo) Answer(head, MakeEnvelope(Map()));
        });
        bench::LogIn(world);
        m_Home = *LoginService::GetInstance()->UserPosition();
        GalaxySession::SetGalaxySceneType(0);
        // A player who has had the map explained.
        Preferences::SetInt(GalaxyCutlineView::kShownKey, 1);
        Scene::Load("GalaxyScene");
        for (int i = 0; i < 60; ++i) m_Engine->Step(1.0 / 30);
        // The server's bytes of every round's notices, made once.
        for (int round = 0; round < kRounds; ++round) {
            for (int fight = 0; fight < kFights; ++fight)
                m_Notices.push_back(Encode(*MakeEnvelope(Losses(fight, round))));
        }
        // Near enough for the ships to fire.
        if (const Ref<CamControler> camera = CamControler::Main()) camera->zoomIn(Place(0, 0));
        // A connection reads what comes on a thread of its own and the frame takes the records, so the frames timed
        // find their notices read already. They are read before the fill rather than after it, so that the first frame
        // timed follows the last one drawn at once, as a session's frames follow one another, and does not start with
        // memory that the reading has just gone through.
        for (int frame = kFramesToFill + 1; m_Read.size() < kRoundsReadAhead; ++frame) {
            if (frame % kFramesBetweenLosses == 0) m_Read.emplace_back(frame, Read(frame));
        }
        // The map brings its objects in a few at a time, two frames apart. A session draws every frame, and has its
        // pictures made long before the map has filled in: so the last frames of the fill are drawn and their pictures
        // made, and what a thing works out when it is first drawn or first seen at a size (its pictures, the glyphs of
        // its name, the rows that lines keep, the canvas of plates and names) lies behind the frames measured.
        for (int i = 0; i < kFramesToFill; ++i) {
            Step();
            m_Engine->Step(1.0 / 30);
            if (i < kFramesToFill - kFramesDrawn) continue;
            m_Drawn.Record();
            PictureRasteriser::Shared().Drain();
        }
    }

    ~BusyGalaxy() {
        m_Engine.reset();
        Singletons::ResetAll();
    }

    Engine& GetEngine() { return *m_Engine; }
    /// What drew the scene so far, as a session's frame has.
    Frame& Drawn() { return m_Drawn; }

    /// The camera drifts across the fights; the notices of losses come in.
    void Step() {
        ++m_Frame;
        if (const Ref<CamControler> camera = CamControler::Main(); camera && !camera->zooming()) {
            const float turn = float(m_Frame) * kDrift;
            camera->moveNow(Place(std::cos(turn) * 120, std::sin(turn) * 80));
        }
        if (m_Frame % kFramesBetweenLosses != 0) return;
        std::vector<Ptr<CsInfo>> notices;
        if (!m_Read.empty() && m_Read.front().first == m_Frame) {
            notices = std::move(m_Read.front().second);
            m_Read.pop_front();
        } else {
            notices = Read(m_Frame);
        }
        for (const Ptr<CsInfo>& notice : notices) SocketWrapper::GetInstance()->OnSeverMessage(notice, {});
    }

    /// What the scene shows of them.
    static int Fleets() { return int(Scene::FindComponents<GalaxyObjectArmy>().Count()); }
    /// Of those, the ones the camera may see, which alone have their ships drawn and banking.
    static int FleetsInSight() {
        return int(Scene::FindComponents<GalaxyObjectArmy>()
                       .Where([](const Ref<GalaxyObjectArmy>& fleet) { return fleet->inSight(); })
                       .Count());
    }
    static int Fights() { return int(Scene::FindComponents<GalaxyObjectFightArea>().Count()); }
    /// Of the fleets that fight, those the camera may see.
    static int FightingInSight() {
        return int(Scene::FindComponents<GalaxyObjectArmyFight>()
                       .Where([](const Ref<GalaxyObjectArmyFight>& fight) {
                           return fight->lastStatus() == kFighting && fight->inSight();
                       })
                       .Count());
    }

private:
    void Answer(const HeadStruct& request, const Ptr<CsInfo>& reply) { Answer(request, Encode(*reply)); }

    /// The connection reads the bytes into records as they come, and queues them for the frame.
    static void Answer(const HeadStruct& request, std::string_view bytes) {
        HeadStruct head{.transaction_id = request.transaction_id};
        SocketWrapper::GetInstance()->OnSeverMessage(Decode<CsInfo>(bytes), head);
    }

    /// The records of the notices that come in the frame, as the connection reads them from the server's bytes.
    std::vector<Ptr<CsInfo>> Read(int frame) const {
        const int round = frame / kFramesBetweenLosses % kRounds;
        std::vector<Ptr<CsInfo>> notices;
        for (int fight = 0; fight < kFights; ++fight)
            notices.push_back(Decode<CsInfo>(m_Notices[size_t(round * kFights + fight)]));
        return notices;
    }

    /// A point of the home galaxy, offset from the station.
    Vec3 Place(float dx, float dy) const { return {m_Home.x + dx, 0, m_Home.y + dy}; }

    Ptr<Position> At(float dx, float dy) const {
        return Share(Position{.k = m_Home.k, .s = m_Home.s, .x = m_Home.x + dx, .y = m_Home.y + dy});
    }

    /// Spread on a square about the station, `columns` a row and `spacing` apart.
    Ptr<Position> Spot(int i, int columns, float spacing) const {
        return At(float(i % columns - columns / 2) * spacing, float(i / columns - columns / 2) * spacing);
    }

    static List<uint8_t> StockModels() {
        List<uint8_t> bytes;
        bytes.Resize(kSquadModelBytes);
        return bytes;
    }

    Ptr<ArmyShowInfo> Fleet(std::string index, std::string name, Ptr<Position> from, Ptr<Position> to, int status,
                            int ships) const {
        const int64_t hull = int64_t(std::popcount(unsigned(ships))) * kHullPerShip;
        return Share(ArmyShowInfo{.id = 7,
                                  .name = name,
                                  .type = 2,
                                  .from = std::move(from),
                                  .target = std::move(to),
                                  .begin_time = int32_t(1'800'000'000 - 30),
                                  .total_time = 3600,
                                  .index = std::move(index),
                                  .status = status,
                                  .hp = hull,
                                  .fleet_name = name,
                                  .power = 12000,
                                  .total_hp = hull,
                                  .army_show = ships,
                                  .begin_hp = uint64_t(hull),
                                  .army_model = StockModels()});
    }

    Ptr<ArmyShowInfo> Fighter(int fight, bool pirate, int ships) const {
        const Ptr<Position> spot = Spot(fight, 10, 40);
        spot->x += pirate ? 8 : -8;
        Ptr<ArmyShowInfo> fleet =
            Fleet(Side(fight, pirate), pirate ? "galaxy@VoidRaiders" : fmt::format("Guard {}", fight), spot, spot,
                  kFighting, ships);
        fleet->id = pirate ? 0 : 7;
        fleet->ani_param = pirate ? kFirstPirate : 0;
        fleet->fight_army = Side(fight, !pirate);
        fleet->fight_area = uint64_t(9000 + fight);
        return fleet;
    }

    static std::string Side(int fight, bool pirate) {
        return pirate ? fmt::format("0_{}", kFirstPirate + fight) : fmt::format("7_{}", 1000 + fight);
    }

    CmdRspMapInfo Map() const {
        CmdRspMapInfo map{.client_push = 1};
        for (int i = 0; i < kMapObjects; ++i) {
            const Ptr<Position> spot = Spot(i, 40, 60);
            switch (i % 3) {
            case 0:
                map.mapcitynode_list.Add(Share(MapCityNode{
                    .position = spot, .id = 50'000 + i, .name = fmt::format("Outpost {}", i), .level = 1 + i % 30}));
                break;
            case 1:
                map.mapsoucenode_list.Add(
                    Share(MapSouceNode{.position = spot, .type = 103, .level = 1, .leftnum = 5000}));
                break;
            default:
                map.build_list.Add(Share(MapBuildNode{.position = spot,
                                                      .id = 50'000 + i,
                                                      .name = fmt::format("Commander {}", i),
                                                      .level = 1,
                                                      .hp = 1000,
                                                      .max_hp = 1000,
                                                      .build_id = kOutpost}));
            }
        }
        for (int i = 0; i < kMarchingFleets; ++i) {
            map.mapmonsternode_list.Add(Fleet(fmt::format("7_{}", i + 1), fmt::format("Wing {}", i), Spot(i, 25, 90),
                                              Spot(i + 26, 25, 90), kMarching, kWholeSquad));
        }
        for (int fight = 0; fight < kFights; ++fight) {
            map.mapmonsternode_list.Add(Fighter(fight, false, kWholeSquad));
            map.mapmonsternode_list.Add(Fighter(fight, true, kWholeSquad));
            auto area = Share(MapFightAreaNode{.inst = uint64_t(9000 + fight), .pos = Spot(fight, 10, 40)});
            for (const bool pirate : {false, true}) {
                auto group = New<FightArmyListBase>();
                group->army_base_list.Add(
                    Share(FightArmyInfo{.army_base = Side(fight, pirate),
                                        .weapon_list = {Share(FightArmyWeapon{.index = 0, .weapon = 0b1001}),
                                                        Share(FightArmyWeapon{.index = 2, .weapon = 0b100}),
                                                        Share(FightArmyWeapon{.index = 3, .weapon = 0b110})}}));
                group->fight_index.Add(pirate ? 0 : 1);
                area->army_list.Add(group);
            }
            map.map_fight_list.Add(area);
        }
        return map;
    }

    /// A ship lost on each side of a fight; after a few rounds the squads are whole again, so the fight goes on.
    CmdRspNoticeFight Losses(int fight, int round) const {
        const int ships = kWholeSquad & ~((1 << round) - 1);
        auto result = Share(FightResult{.fight_area = uint64_t(9000 + fight)});
        for (const bool pirate : {false, true}) {
            auto entry = Share(FightArmyResult{.show_info = Fighter(fight, pirate, ships)});
            if (round != 0) entry->lose_info.Add(Share(FightArmyLose{.type = 1, .num = 1, .lose = 1}));
            result->army_result.Add(entry);
        }
        return CmdRspNoticeFight{.fight_result = result};
    }

    Position m_Home;
    int m_Frame = 0;
    /// Round by round, fight by fight.
    std::vector<std::string> m_Notices;
    /// Those read ahead, by the frame that gets them.
    std::deque<std::pair<int, std::vector<Ptr<CsInfo>>>> m_Read;
    std::optional<Engine> m_Engine{std::in_place};
    Frame m_Drawn;
};

void GalaxyFrame(benchmark::State& state) {
    BusyGalaxy galaxy;
    bench::TimeFrames(
        state, galaxy.GetEngine(), [&] { galaxy.Step(); }, &galaxy.Drawn());
    state.counters["fleets"] = galaxy.Fleets();
    state.counters["in sight"] = galaxy.FleetsInSight();
    state.counters["fights"] = galaxy.Fights();
    state.counters["fighting in sight"] = galaxy.FightingInSight();
}
BENCHMARK(GalaxyFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void GalaxyDrawn(benchmark::State& state) {
    BusyGalaxy galaxy;
    galaxy.GetEngine().GetRenderer().SetAntiAliasing(state.range(0) != 0);
    bench::DrawFrames(state, galaxy.GetEngine(), [&] { galaxy.Step(); });
}
BENCHMARK(GalaxyDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace
} // namespace zen
