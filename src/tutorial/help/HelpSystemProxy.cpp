/*
 * Turns a row of the help table into a HelpSystemVO; a text column of "a|b" gives two keys, each
 * looked up here, once, while the row is parsed.
 */
#include "tutorial/help/HelpSystemProxy.h"

#include "core/LMForConf.h"

namespace zen {

Ptr<HelpSystemVO> HelpSystemProxy::OnParserNode(const ConfRow& row) {
    const auto help = New<HelpSystemVO>();
    help->ID = row.Int("help_id");
    help->IsSpecialHelp = row.Int("help_type") == 1;
    help->ContentOriginalList = SplitToList::Split<std::string>(row.Lang("help_text"), '|');
    for (const std::string& key : help->ContentOriginalList) help->ContentList.Add(LMForConf::GetText(key));
    return help;
}

} // namespace zen
