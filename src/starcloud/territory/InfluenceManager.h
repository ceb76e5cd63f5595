#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace zen {

struct InfluenceChangeData;

class TileManager;

/// The influence of one hex of the star cloud: who holds it in the drawing of territories, and how strongly.
struct InfluenceVO : Object {
    /// The influence owner, the building alliance of a building galaxy, or the occupier of a galaxy under takeover.
    int unionID = 0;
    float influence = 0;
    std::string nodeName;
    bool isFull = false;
    /// From the galaxy record of the hex itself.
    int col_unionID = 0;
    int build_union = 0;
    /// The galaxy's own holder.
    int orgUnionID = 0;
    /// End of the takeover, in server seconds.
    uint32_t col_time = 0;

    /// Server time is before `col_time`; false before login.
    bool isInColTime() const;
};

/// One alliance's share of the influence that reached a hex. It counts for the occupier when there is one.
struct TempInfuenceData {
    float value = 0;
    int col_unionID = 0;
    uint32_t col_time = 0;
    int unionID = 0;

    TempInfuenceData() = default;
    TempInfuenceData(int union_, float value, int colUnion, uint32_t time)
        : value(value), col_unionID(colUnion), col_time(time), unionID(colUnion != 0 ? colUnion : union_) {}
};

/// Spreads the influence of every galaxy with an alliance base over the hexes round it (a tenth less with every hex
/// of distance, ten rings out) and decides who holds each hex. Recomputes 0.3 s after the star-cloud data or the
/// alliance wars change, once for a burst, and then calls `onInfluenceChangeHandler`. Sits beside the grid.
class InfluenceManager : public Component {
public:
    static void Describe(Type<InfluenceManager>& type);

    static constexpr int kRings = 10;
    static constexpr float kRecomputeDelay = 0.3f;

    /// The hex's record of the last computation, or a new empty one (not kept) for a hex that nobody holds.
    virtual Ptr<InfluenceVO> getInfluence(const std::string& nodeName) const;
    virtual void calInfluence();
    /// Computes, then tells the listeners.
    void onDataChangeHandler();
    /// The alliance with the largest summed share of the hex, and the takeover end that weighs most within it.
    TempInfuenceData getNodeMaxInfluence(const std::string& name) const;

    /// Every hex whose influence is at least 1.
    const std::map<std::string, Ptr<InfluenceVO>, std::less<>>& dic() const { return _dic; }

    Multicast<void()> onInfluenceChangeHandler;

private:
    void OnStart() override;
    void OnDestroy() override;
    /// `change` is empty for a change that the star cloud did not describe.
    void OnChange(const Ptr<InfluenceChangeData>& change);

    Ref<TileManager> _tileManager;
    std::map<std::string, Ptr<InfluenceVO>, std::less<>> _dic;
    std::map<std::string, std::vector<TempInfuenceData>, std::less<>> tDic;
};

/// Makes the territories of non-player factions (npc 1) or of player alliances pulse, or stop.
class HighLightZoneCommand {
public:
    static void showUnionZone(int npc);
    static void StopShowUnionZone(int npc);
};

} // namespace zen
