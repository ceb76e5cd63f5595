/*
 * Turns each row of the buff table into a BuffVO and picks from the resulting list, either every
 * buff of a category or the one that belongs to an item function.
 */
#include "rules/tables/BuffConfProxy.h"

#include "core/LMForConf.h"

namespace zen {

List<Ptr<BuffVO>> BuffConfProxy::GetBuffVOListByType(int nType) {
    return GetDataVOList().Where([&](const Ptr<BuffVO>& buff) { return buff->Type == nType; });
}

Ptr<BuffVO> BuffConfProxy::GetBuffVOByItemFunc(int nItemFunc) {
    return GetDataVOList().FindBy(&BuffVO::ItemFunc, nItemFunc);
}

Ptr<BuffVO> BuffConfProxy::OnParserNode(const ConfRow& row) {
    const auto buff = New<BuffVO>();
    buff->ID = row.Int("buff_id");
    buff->ItemFunc = row.Int("buff_itemfunc");
    buff->ResID = row.Int("buff_resid");
    buff->Type = row.Int("buff_type");
    buff->IsNumBuff = row.Int("buff_stype") == 1;
    buff->IsDeBuff = row.Int("buff_isdebuff") == 1;
    // The flags do not share one convention: buff_show and buff_click mean yes with 0, the others
    // with 1, so a 0 in buff_click makes the buff clickable.
    buff->IsAlwaysShow = row.Int("buff_show") == 0;
    buff->IsNumDesc = row.String("buff_stext");
    buff->IsUseAlertDesc = row.Lang("buff_usetips");
    buff->IsCanClick = row.Int("buff_click") == 0;
    buff->ConflictIDList = row.Ints("buff_conflictbuff");
    buff->Desc = row.Lang("buff_introdesc");
    buff->DetailDesc = row.Lang("buff_fulldesc");
    buff->Name = row.Lang("buff_name");
    buff->DescList = row.Split<std::string>("buff_bstext").Map(LMForConf::GetText);
    buff->IsShowAllianceShop = row.Int("buff_isuniongood") == 1;
    return buff;
}

} // namespace zen
