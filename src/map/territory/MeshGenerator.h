#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "map/territory/ZoneVO.h"

#include <map>
#include <set>

namespace zen {

class HexMesh;
class InfluenceManager;
class Template;
class TerritoryOutline;
class TileManager;
class UnionColor;
struct InfluenceVO;

/// Keeps the alliance territories of the star cloud in step with the influence data. A pass groups the hexes into
/// zones, and when they differ from those on screen it outlines them on a worker thread and then replaces the
/// meshes, drawing one zone every 10 frames. Influence changes start a pass 0.2 s later, one for a burst; changes
/// that come while a pass runs are dropped. Sits below the grid and the influence component, which it finds above.
///
/// While the worker runs, the zones and the outline input belong to it: nothing here changes them until it is done,
/// and a worker that is stopped hands nothing back.
class MeshGenerator : public Component {
public:
    static void Describe(Type<MeshGenerator>& type);

    static constexpr float kRequestDelay = 0.2f;
    static constexpr int kFramesPerZone = 10;

    /// The zones of the last pass, in the order of their first hex in the grid.
    const List<Ptr<ZoneVO>>& ZoneList() const { return _zones; }
    /// Asks for a pass 0.2 s from now, replacing a pending request.
    void generate();
    /// Starts a pass at once.
    void realGenerate();
    /// Whether a pass is running.
    bool working() const { return _working; }

    /// Influence changes start passes only while set; the PvP view clears it.
    bool listenCloudChange = true;
    /// The next pass compares with no zones, and so redraws.
    bool ignoreOldZones = false;
    bool drawOutLine = true;
    using GeneratorComplete = Multicast<void()>;
    /// Called when a pass has drawn every zone.
    GeneratorComplete CompleteFunction;

    /// The drawn meshes of non-player factions' zones (ids 1 to 9999), or else of player alliances (from 10001).
    List<Ref<HexMesh>> getHexMesh(bool npc) const;
    /// Whether a zone of this pass holds a hex of that name.
    bool isInZone(const HexVO& hex) const;
    /// The record of the seed of the zone that holds the hex, or nothing.
    Ptr<InfluenceVO> getZone(const std::string& name) const;
    static bool checkNeedRedraw(const List<Ptr<ZoneVO>>& fresh, const List<Ptr<ZoneVO>>& old);
    static bool checkHexListTheSame(const List<Ptr<HexVO>>& a, const List<Ptr<HexVO>>& b);

    /// The zone meshes' parent, a scene object of its own at the world origin.
    const Ref<Node>& meshContainer() const { return _meshContainer; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void onChangeHandler();
    Task getZones();
    Task initUCColor();
    void groupZones();
    void getZoneWithHex(const Ptr<HexVO>& start);
    Ptr<InfluenceVO> getInfluence(const std::string& name) const;
    void startWorker();
    void abortThread();
    void onGetZones();

    void drawOutLineAndGrids(int zone);
    void drawOutLines(const Ref<Node>& object, int zone);
    void drawGrids(const Ref<Node>& object, int zone);
    Color getColor(int zone) const;
    Task doZomeFade(Ref<Node> object, Color tint);
    void clear();

    struct Job;
    static void calThread(const std::shared_ptr<Job>& job);

    Ptr<Template> meshPrefab;
    Ref<Node> _meshContainer;
    Ref<TileManager> _tileManager;
    Ref<InfluenceManager> _influenceManager;

    List<Ptr<ZoneVO>> _zones;
    List<Ptr<ZoneVO>> _oldZones;
    std::set<std::string, std::less<>> usedHexsDic;
    List<Ptr<HexVO>> _currentZone;
    Ptr<InfluenceVO> _currentInfluenceVO;
    std::map<std::string, Ptr<InfluenceVO>, std::less<>> _hexUnionDic;

    Ptr<UnionColor> UC;
    bool _UCReady = false;
    bool _working = false;
    std::shared_ptr<Job> _job;
    /// The finished outlines of the pass being drawn.
    std::shared_ptr<Job> _drawn;
};

} // namespace zen
