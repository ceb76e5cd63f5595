/*
 * Turns cutscene rows into dialog lines chained by NextID, with name and content read through Lang
 * and both times as floats, so fractions of a second survive.
 */
#include "pve/tables/InstanceSpecialDialogProxy.h"

namespace zen {

Ptr<InstanceSpecialDialogVO> InstanceSpecialDialogProxy::OnParserNode(const ConfRow& row) {
    const auto line = New<InstanceSpecialDialogVO>();
    line->ID = row.Int("cd_id");
    line->HeadID = row.Int("cd_avatar");
    line->NextID = row.Int("cd_next");
    line->Name = row.Lang("cd_name");
    line->Content = row.Lang("cd_content");
    line->APTime = row.Float("cd_appearTime");
    line->DisTime = row.Float("cd_disappearTime");
    return line;
}

} // namespace zen
