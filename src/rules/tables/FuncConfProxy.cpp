/*
 * Reads each row of the bonus table into a FuncVO, which FuncDescVO copies and completes with a
 * value and a parameter.
 */
#include "rules/tables/FuncConfProxy.h"

namespace zen {

Ptr<FuncVO> FuncConfProxy::OnParserNode(const ConfRow& row) {
    const auto func = New<FuncVO>();
    func->ID = row.Int("func_id");
    func->Type = row.Int("func_type");
    func->FuncType = row.Enum<FuncType>("func_paramtype1");
    func->ParamType = row.Enum<FuncParamType>("func_paramtype2");
    func->Desc = row.Lang("func_desc");
    func->AntonymDesc = row.Lang("func_misdesc");
    return func;
}

} // namespace zen
