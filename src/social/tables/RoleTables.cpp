/*
 * Parses the labels of the career figures and the titles, and gathers the labels of one list in id
 * order.
 */
#include "social/tables/RoleTables.h"

namespace zen {

List<Ptr<RoleTitleVO>> RoleProxy::getRoleTitleVOListByType(int type) {
    List<Ptr<RoleTitleVO>> rows = GetDataVOList().Where([&](const Ptr<RoleTitleVO>& row) { return row->type == type; });
    // Only the filtered list is sorted, not the table's. It holds pointers to the rows rather than
    // copies of them.
    rows.Sort([](const Ptr<RoleTitleVO>& a, const Ptr<RoleTitleVO>& b) { return a->ID < b->ID; });
    return rows;
}

Ptr<RoleTitleVO> RoleProxy::OnParserNode(const ConfRow& row) {
    const auto stat = New<RoleTitleVO>();
    stat->ID = row.Int("id");
    stat->type = row.Int("type");
    stat->titleStr = row.Lang("text");
    return stat;
}

Ptr<TitleVO> TitleConfProxy::OnParserNode(const ConfRow& row) {
    const auto title = New<TitleVO>();
    title->ID = row.Int("tn_id");
    title->Title = row.Lang("tn_desc");
    return title;
}

} // namespace zen
