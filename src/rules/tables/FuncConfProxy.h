#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// The unit of an effect's value.
enum class FuncType {
    Percent = 0, ///< Basis points: 10000 is 100%.
    Integer = 1,
    Time = 2, ///< Seconds.
};

/// What the parameter of an effect narrows it to.
enum class FuncParamType { None, ShipType, Resource, MonsterType, WeaponType, PartType, SizeType };

/// One kind of bonus, without a value: "research speed".
class FuncVO : public TDataVO {
public:
    int Type = 0;
    zen::FuncType FuncType = zen::FuncType::Percent;
    FuncParamType ParamType = FuncParamType::None;
    /// "#0#" stands for the value and "#1#" for what the parameter names.
    std::string Desc;
    /// Takes the place of Desc when the value is negative.
    std::string AntonymDesc;
};

/// Every kind of bonus in the game.
class FuncConfProxy : public TConfProxy<FuncConfProxy, FuncVO> {
public:
    FuncConfProxy() : TConfProxy({"func_c", "Func_Tab", "Func"}) {}

protected:
    Ptr<FuncVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
