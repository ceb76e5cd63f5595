/*
 * Turns one configuration row into an entry of the notice: the numbers are taken as they stand,
 * while title, subtitle and content go through `LMForConf::GetText` first.
 */
#include "startup/tables/NewVersionConfProxy.h"

#include "core/LMForConf.h"

namespace zen {

Ptr<NewVersionVO> NewVersionConfProxy::OnParserNode(const ConfRow& row) {
    const auto entry = New<NewVersionVO>();
    entry->ID = row.Int("pnv_id");
    entry->ResID = row.Int("pnv_res");
    entry->Title = LMForConf::GetText(row.String("pnv_title"));
    entry->SubTitle = LMForConf::GetText(row.String("pnv_subtitle"));
    entry->Desc = LMForConf::GetText(row.String("pnv_content"));
    entry->GotoType = row.Int("pnv_goto");
    return entry;
}

} // namespace zen
