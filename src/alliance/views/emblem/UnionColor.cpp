/*
 * Turns a list of alliance ids into a table of colours by way of the summary service's events.
 * load subscribes and sends the request, OnSummaries fills the table, and Finish unsubscribes and
 * runs the callback. Failure and cancel take the same way out without calling back.
 */
#include "alliance/views/emblem/UnionColor.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/views/emblem/UnionIconVO.h"
#include "base/Log.h"

namespace zen {

void UnionColor::load(const List<int>& unions, Action callBack) {
    Log::Warning("get unionSImpleInfo from meshGenerator start  {}", unions.Count());
    // Starts an empty table, so colours from an earlier load are gone even if this one fails.
    dic.emplace();
    _callBack = std::move(callBack);
    _unions = unions;
    // With no ids there is nothing to wait for, and the callback runs before load returns.
    if (_unions.Empty()) return Finish();
    const auto service = UnionCreateAndJoinService::GetInstance();
    service->AddEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO, {this, &UnionColor::OnSummaries});
    service->AddEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO_FAIL,
                              {this, &UnionColor::OnSummariesFail});
    service->ReqGetUnionSimpleInfo(_unions);
}

Color UnionColor::getColorByUnion(int nUnionID) const {
    if (!dic) return Color::White();
    const auto found = dic->find(nUnionID);
    return found == dic->end() ? Color::White() : found->second;
}

void UnionColor::OnSummaries(const List<Ptr<UnionSimpleInfo>>& summaries) {
    // Goes by the ids asked for, in their order. If 3, 5 and 8 were asked and 5 is missing, 3 is
    // stored, 8 is not reached, and the listeners stay for a later answer.
    for (const int id : _unions) {
        const Ptr<UnionSimpleInfo> summary = summaries.Find([id](const auto& info) { return info->union_id == id; });
        if (!summary) {
            Log::Warning("^^^^^^^^^^^^  MeshGenerator failed to get all unions  {}/{}     {}", summaries.Count(),
                         _unions.Count(), id);
            return;
        }
        (*dic)[id] = UnionIconVO(summary->union_icon_info).img_3_color();
    }
    Finish();
    Log::Warning("^^^^^^^^^^^^  MeshGenerator successed to get all unions  {}/{}     0", summaries.Count(),
                 _unions.Count());
}

void UnionColor::OnSummariesFail() { cancel(); }

void UnionColor::cancel() {
    StopListening();
    _callBack = {};
}

void UnionColor::Finish() {
    StopListening();
    // The member is emptied before the call, so the callback runs once and may start another load
    // without its new callback being wiped.
    if (const Action callBack = std::exchange(_callBack, {})) callBack();
}

void UnionColor::StopListening() {
    if (const auto service = UnionCreateAndJoinService::Existing()) {
        service->RemoveEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO,
                                     {this, &UnionColor::OnSummaries});
        service->RemoveEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO_FAIL,
                                     {this, &UnionColor::OnSummariesFail});
    }
}

} // namespace zen
