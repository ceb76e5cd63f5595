/*
 * Turns table rows into ranking descriptions and picks them by type, either as whole rows or as
 * the bare ids that the ranking requests take.
 */
#include "social/tables/RankingListConfProxy.h"

namespace zen {
namespace {

constexpr int kPercent = 1;
constexpr int kTime = 2;

} // namespace

List<Ptr<RankingListVO>> RankingListConfProxy::GetRankingListVOListByType(int type) {
    return GetDataVOList().Where([&](const Ptr<RankingListVO>& row) { return row->Type == type; });
}

List<int> RankingListConfProxy::GetRankingListIDListByType(int type) {
    return GetRankingListVOListByType(type).Map([](const Ptr<RankingListVO>& row) { return row->ID; });
}

Ptr<RankingListVO> RankingListConfProxy::OnParserNode(const ConfRow& row) {
    const auto list = New<RankingListVO>();
    list->ID = row.Int("ranklist_id");
    list->Type = row.Int("ranklist_type");
    list->Name = row.Lang("ranklist_desc");
    // One column decides both flags: 1 sets IsPercent, 2 sets IsTime, and other values set
    // neither.
    const int shown = row.Int("ranklist_ispercent");
    list->IsPercent = shown == kPercent;
    list->IsTime = shown == kTime;
    return list;
}

} // namespace zen
