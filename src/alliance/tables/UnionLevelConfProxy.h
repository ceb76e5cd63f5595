#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// One alliance level: where it starts, how many members it takes and how many buildings it may hold.
struct UnionLevelVO : TDataVO {
    /// Alliance experience at which this level begins.
    uint64_t Experience = 0;
    /// How much experience the level spans.
    uint64_t ExperienceRange = 0;
    /// Member limits on servers of class 0, 1 and 2.
    int Population = 0;
    int Population_1 = 0;
    int Population_2 = 0;
    int FortressCount = 0;
    int BaseCount = 0;
    int DefenseCount = 0;
    /// Cash to force a war on an alliance of this level.
    int WarCash = 0;
};

/// The alliance levels. The server never sends a level: it follows from the alliance's experience.
class UnionLevelConfProxy : public TConfProxy<UnionLevelConfProxy, UnionLevelVO> {
public:
    UnionLevelConfProxy() : TConfProxy({"union_c", "Union_Tab", "Union"}) {}

    /// Every level, lowest first.
    List<Ptr<UnionLevelVO>> GetUnionLevelVOList();
    /// The highest level whose start the experience has reached; the lowest level below every start.
    int GetUnionLevel(uint64_t ulPoint);
    Ptr<UnionLevelVO> GetUnionLevelVO(uint64_t ulPoint);
    /// The member limit of a level on server k, by the server's class. Throws for a class other than 0, 1 or 2.
    int GetUnionPopulationLimitByKAndLevel(int k, int level);

private:
    Ptr<UnionLevelVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
