#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A lasting state of the player's, mostly granted by an item: a shield, a boost, a penalty.
class BuffVO : public TDataVO {
public:
    std::string Icon() const { return fmt::format("icon/buff/{}", ResID); }

    /// The ItemFunc of the items that grant it; 0 or less if none does.
    int ItemFunc = 0;
    int ResID = 0;
    /// The category that it is listed under.
    int Type = 0;
    /// It is used up by count instead of by time.
    bool IsNumBuff = false;
    bool IsDeBuff = false;
    /// Listed even when it is neither running nor to be had.
    bool IsAlwaysShow = false;
    /// The key of a configuration text in which "#0#" is the count that is left.
    std::string IsNumDesc;
    /// The question to ask before its item is used, if any.
    std::string IsUseAlertDesc;
    bool IsCanClick = false;
    List<int> ConflictIDList;
    std::string Desc;
    std::string DetailDesc;
    std::string Name;
    /// Lines for a buff that has a view of its own, which fills in their placeholders.
    List<std::string> DescList;
    bool IsShowAllianceShop = false;
};

class BuffConfProxy : public TConfProxy<BuffConfProxy, BuffVO> {
public:
    BuffConfProxy() : TConfProxy({"buffset_c", "Buff_Tab", "Buff"}) {}

    List<Ptr<BuffVO>> GetBuffVOListByType(int nType);

    /// Empty if items of that function grant no buff.
    Ptr<BuffVO> GetBuffVOByItemFunc(int nItemFunc);

protected:
    Ptr<BuffVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
