#pragma once

#include "rules/tables/FuncConfProxy.h"

namespace zen {

/// An effect: a kind of bonus with its value, "research speed +5%". Making one of an unknown kind throws.
class FuncDescVO : public FuncVO {
public:
    enum class Form { Single = 1, Range = 2 };

    FuncDescVO(int nFuncID, int64_t lValue, int nParam);
    FuncDescVO(int nFuncID, int64_t lMin, int64_t lMax, int nParam);

    /// From "id|value|param" or "id|min|max|param". Throws for anything else.
    explicit FuncDescVO(std::string_view strText, char cSeparator = '|');

    /// The effect in three columns of a table. Empty when the first holds 0; the other two are then not read.
    static Ptr<FuncDescVO> FromColumns(const ConfRow& row, std::string_view func, std::string_view value,
                                       std::string_view param);

    /// The sentence for the player. What is not to be shown is left blank.
    std::string GetDesc(bool bShowParam = true, bool bShowValue = true) const;

    /// "5.0%" or "10m - 30m". It has no sign: the sentence carries that.
    std::string GetValue() const;

    Form DescType = Form::Single;
    int64_t Value = 0;
    int64_t Min = 0;
    int64_t Max = 0;
    /// Which ship class, resource and so on it applies to, as ParamType says; 0 for all.
    int Param = 0;

private:
    static FuncDescVO Parse(std::string_view text, char separator);

    bool HasKnownUnit() const;
    std::string FormatAmount(int64_t amount) const;
    std::string ParamName() const;
};

} // namespace zen
