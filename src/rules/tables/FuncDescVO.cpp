/*
 * Builds effects from numbers, text or table columns and words them for the player. Each one
 * starts as a copy of its kind's table row, so the sentence templates and the unit are at hand
 * without another lookup. GetDesc then fills the template, taking the value from GetValue and the
 * target's name from ParamName.
 */
#include "rules/tables/FuncDescVO.h"

#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"

namespace zen {
namespace {

constexpr float kPercentPerBasisPoint = 0.01f;

std::string NumberedText(std::string_view key, int number) { return LM::GetText(fmt::format("{}{}", key, number)); }

} // namespace

FuncDescVO::FuncDescVO(int nFuncID, int64_t lValue, int nParam)
    : FuncVO(*FuncConfProxy::GetInstance()->GetDataVOByID(nFuncID)), Value(lValue), Param(nParam) {}

// Value stays 0 for a range, and Min and Max stay 0 for a single value; GetDesc relies on that
// when it looks for a minus sign.
FuncDescVO::FuncDescVO(int nFuncID, int64_t lMin, int64_t lMax, int nParam) : FuncDescVO(nFuncID, 0, nParam) {
    DescType = Form::Range;
    Min = lMin;
    Max = lMax;
}

FuncDescVO::FuncDescVO(std::string_view strText, char cSeparator) : FuncDescVO(Parse(strText, cSeparator)) {}

// The count of numbers alone decides the form: "7|500|0" is a single value of 500, "7|600|1800|0"
// a range from 600 to 1800.
FuncDescVO FuncDescVO::Parse(std::string_view text, char separator) {
    const List<int> numbers = SplitToList::Split<int>(text, separator);
    switch (numbers.Count()) {
    case 3: return {numbers[0], numbers[1], numbers[2]};
    case 4: return {numbers[0], numbers[1], numbers[2], numbers[3]};
    default: Fail("FuncDescVO 初始化错误!");
    }
}

Ptr<FuncDescVO> FuncDescVO::FromColumns(const ConfRow& row, std::string_view func, std::string_view value,
                                        std::string_view param) {
    const int funcID = row.Int(func);
    return funcID == 0 ? nullptr : New<FuncDescVO>(funcID, row.Int(value), row.Int(param));
}

std::string FuncDescVO::GetDesc(bool bShowParam, bool bShowValue) const {
    // One negative bound is enough to choose the opposite wording, which is needed because the
    // printed amount drops its sign.
    const bool isNegative = Value < 0 || Min < 0 || Max < 0;
    std::string text = bShowValue && isNegative ? AntonymDesc : Desc;
    if (!bShowValue) {
        text = Replace(text, LM::Param1, "");
    } else if (HasKnownUnit()) {
        text = Replace(text, LM::Param1, GetValue());
    }
    if (!bShowParam) return Replace(text, LM::Param2, "");
    return ParamType == FuncParamType::None ? text : Replace(text, LM::Param2, ParamName());
}

std::string FuncDescVO::GetValue() const {
    if (!HasKnownUnit()) return {};
    return DescType == Form::Single ? FormatAmount(Value) : LM::GetSeparateText(FormatAmount(Min), FormatAmount(Max));
}

bool FuncDescVO::HasKnownUnit() const { return FuncType >= FuncType::Percent && FuncType <= FuncType::Time; }

// The sign is dropped and the unit decides the rest: 500 or -500 basis points become 5.0 and print
// as "5.0%".
std::string FuncDescVO::FormatAmount(int64_t amount) const {
    const int64_t size = amount < 0 ? -amount : amount;
    switch (FuncType) {
    case FuncType::Percent:
        return LM::GetPercentText(LM::GetFormat(static_cast<float>(size) * kPercentPerBasisPoint, 1));
    case FuncType::Time: return TimeUtil::GetTimeLangString(size);
    default: return LM::GetFormat(size);
    }
}

std::string FuncDescVO::ParamName() const {
    // 0 is tested before the type, so it reads as "all" whatever the parameter narrows the effect
    // to.
    if (Param == 0) return LM::GetText("com@All");
    switch (ParamType) {
    case FuncParamType::ShipType: return NumberedText("com@BattleShipName_", Param);
    case FuncParamType::Resource: return ResourceUtil::GetName(ResourceUtil::GetResourceEnum(Param));
    case FuncParamType::MonsterType: return NumberedText("com@MonsterClass", Param);
    case FuncParamType::WeaponType: return NumberedText("com@WeaponClass", Param);
    case FuncParamType::PartType: return NumberedText("com@PartClass", Param);
    case FuncParamType::SizeType: return NumberedText("com@SizeClass", Param);
    default: return {};
    }
}

} // namespace zen
