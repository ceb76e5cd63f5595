#pragma once

#include "core/TConfProxy.h"

namespace zen {

class FuncDescVO;

/// What one event buff means: its icon, texts, duration and its effect on the game rules.
struct EventBuffBaseVO : TDataVO {
    /// Ids that other parts of the game name: the alliance's own base, the avoidance of war, and the defence of a
    /// server fight.
    static constexpr int kOccupy = 301;
    static constexpr int kAvoidance = 302;
    static constexpr int kServerFightDefence = 1001;

    int ResID = 0;
    int Type = 0;
    /// The whole duration in seconds.
    int BuffTime = 0;
    bool isUnionBuff = false;
    /// 0: no effect on the rules.
    int FuncID = 0;
    int param0 = 0;
    int param1 = 0;
    std::string _NameStr;
    std::string _DescStr;
    /// The value that the description shows and that the special buffs add.
    float ParamValue = 0;
    /// Empty when FuncID is 0.
    Ptr<zen::FuncDescVO> FuncDescVO;

    std::string NameStr() const;
    std::string DescStr() const;
    std::string IconStr() const { return "icon/buff/" + std::to_string(ResID); }
};

/// The event buffs, "mapbuff", of the player's server type.
class EventBuffProxy : public TConfProxy<EventBuffProxy, EventBuffBaseVO> {
public:
    EventBuffProxy() : TConfProxy({"mapbuff", "MapBuff_Tab", "MapBuff"}) {}

    /// The buffs that holding a map building grants, in the order of its row, repeats kept; empty without a row.
    List<Ptr<EventBuffBaseVO>> GetEventBuffBaseVOListBySpaceBuildID(int nBuildingID);
    /// The first row, in id order, with that effect function.
    Ptr<EventBuffBaseVO> GetEventBuffBaseVOByFuncID(int nFuncID);

private:
    Ptr<EventBuffBaseVO> OnParserNode(const ConfRow& row) override;
};

/// Which buffs the holder of a contested map building gets.
struct EventBuffBuildingVO : TDataVO {
    int BuildingID = 0;
    List<int> BuffIDList;
};

/// "contend": a building without a row grants nothing.
class EventBuffBuildingProxy : public TConfProxy<EventBuffBuildingProxy, EventBuffBuildingVO> {
public:
    EventBuffBuildingProxy()
        : TConfProxy({"contend", "Contend_Tab", "Contend", ConfBundle::kPerServer, /*AllowGetNullDataVO=*/true}) {}

private:
    Ptr<EventBuffBuildingVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
