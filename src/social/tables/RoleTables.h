#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A label and its value, as profiles and building windows list them. Rows of the statistics table carry a list
/// number in `type` and no value.
struct RoleTitleVO : TDataVO {
    RoleTitleVO() = default;
    RoleTitleVO(std::string label, std::string value) : titleStr(std::move(label)), valueStr(std::move(value)) {}

    int type = 0;
    std::string titleStr;
    std::string valueStr;
};

/// The labels of a profile's four lists of career figures.
class RoleProxy : public TConfProxy<RoleProxy, RoleTitleVO> {
public:
    RoleProxy() : TConfProxy({"rolestat", "RoleStat_Tab", "RoleStat", ConfBundle::kPerServer}) {}

    /// A new list of the rows of one list, by id.
    List<Ptr<RoleTitleVO>> getRoleTitleVOListByType(int type);

private:
    Ptr<RoleTitleVO> OnParserNode(const ConfRow& row) override;
};

/// A title that players earn and wear beside their names.
struct TitleVO : TDataVO {
    std::string Title;
};

class TitleConfProxy : public TConfProxy<TitleConfProxy, TitleVO> {
public:
    TitleConfProxy() : TConfProxy({"titlename", "TitleName_Tab", "TitleName", ConfBundle::kPerServer}) {}

private:
    Ptr<TitleVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
