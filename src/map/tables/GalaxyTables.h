#pragma once

#include "core/TConfProxy.h"

namespace zen {

struct EventBuffBaseVO;

/// A kind of resource node on the galaxy map.
struct GalaxySourceVO : TDataVO {
    /// Model and icon number.
    int resID = 0;
    int level = 0;
    int resType = 0;
    std::string Name;
    /// A ruin rather than a mineral field.
    bool isRuins = false;
};

class SourceConfigProxy : public TConfProxy<SourceConfigProxy, GalaxySourceVO> {
public:
    SourceConfigProxy() : TConfProxy({"conf_res_c", "Conf_Res_Tab", "Conf_Res", ConfBundle::kPerServer, true}) {}

private:
    Ptr<GalaxySourceVO> OnParserNode(const ConfRow& row) override;
};

/// What a kind of body gives the galaxy it lies in. Its id is `SubType` x 10000 + `Color` x 100 + `Size`.
struct GalaxyBuffVO : TDataVO {
    int SubType = 0;
    int Color = 0;
    int Size = 0;
    /// Event buffs.
    List<int> BuffIDList;
    int ResID = 0;
    std::string Desc;

    std::string Icon() const { return "icon/galaxystar/" + std::to_string(ResID); }
    /// The event buffs of `BuffIDList`, in its order; an id without a row is left out.
    List<Ptr<EventBuffBaseVO>> GetEventBuffBaseVOList() const;
    static int IdOf(int subType, int color, int size) { return subType * 10'000 + color * 100 + size; }
};

class GalaxyBuffConfProxy : public TConfProxy<GalaxyBuffConfProxy, GalaxyBuffVO> {
public:
    GalaxyBuffConfProxy() : TConfProxy({"starbuff_c", "StarBuff_Tab", "StarBuff", ConfBundle::kPerServer, true}) {}

private:
    Ptr<GalaxyBuffVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
