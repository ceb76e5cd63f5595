/*
 * Reads one row of the tab table into a ResearchTypeVO, with the name taken through the language
 * lookup and the station levels as integers.
 */
#include "station/research/tables/ResearchTypeConfProxy.h"

namespace zen {

Ptr<ResearchTypeVO> ResearchTypeConfProxy::OnParserNode(const ConfRow& row) {
    const auto type = New<ResearchTypeVO>();
    type->ID = row.Int("researchtree_id");
    type->ResID = row.Int("researchtree_resid");
    type->Name = row.Lang("researchtree_name");
    type->ShowLevel = row.Int("researchtree_showlevel");
    type->UnlockLevel = row.Int("researchtree_unlocklevel");
    return type;
}

} // namespace zen
