#pragma once

#include "protocol/Records.h"

namespace zen {

class ConfRow;

/// How a reward of any type is shown. Nothing is kept: each answer is looked up anew, and throws if the reward names
/// a row that its table lacks.
class AwardVO : public Object {
public:
    static constexpr int kLowestQuality = 1;
    static constexpr int kHighestQuality = 5;

    /// Shares the record.
    explicit AwardVO(Ptr<zen::AwardInfo> pAwardInfo) : AwardInfo(std::move(pAwardInfo)) {}
    AwardVO(AwardType pAwardType, int nID, int nCount);
    AwardVO(int nType, int nID, int nCount) : AwardVO(static_cast<AwardType>(nType), nID, nCount) {}
    /// From type, id and count: "2|18|5". Throws for anything else.
    AwardVO(std::string_view strData, char cSeparator);

    /// From a row's three parallel lists. If they differ in length, that is logged and there are no rewards.
    static List<Ptr<AwardVO>> Parse(const ConfRow& row, std::string_view strTypePath, std::string_view strIDPath,
                                    std::string_view strParamPath);
    static List<Ptr<AwardVO>> Wrap(const List<Ptr<zen::AwardInfo>>& awards);

    /// A picture's path; empty if there is none.
    std::string Icon() const { return Look().icon; }
    std::string Text() const { return Look().name; }
    /// "Energy x5,000"
    std::string TextWithNum() const { return WithCount(Text()); }
    std::string Desc() const { return Look().description; }
    /// The name of its award type.
    std::string Type() const;
    int Quality() const { return Look().quality; }

    Ptr<zen::AwardInfo> AwardInfo;

private:
    struct Appearance {
        std::string icon;
        std::string name;
        std::string description;
        int quality = kLowestQuality;
    };

    Appearance Look() const;
    Appearance LookOfResource() const;
    Appearance LookOfShip() const;
    Appearance LookOfItem() const;
    std::string WithCount(const std::string& name) const;
    int QualityByCount(std::string_view thresholds) const;
};

} // namespace zen
