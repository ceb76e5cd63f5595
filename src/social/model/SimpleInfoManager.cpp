/*
 * Gathers requests for player and alliance summaries into batches and caches the answers. Load
 * answers from a fresh entry, joins a request for the same id, or puts the id in waiting. A full
 * batch goes out at once, others when CheckQueue finds that no new id has come for a while.
 * Sending moves the batch from waiting to the end of loading, and Settle takes it off when the
 * reply comes. Both kinds share this code but keep separate queues and caches.
 */
#include "social/model/SimpleInfoManager.h"

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "net/SocketWrapper.h"
#include "protocol/Envelope.h"

namespace zen {
namespace {

/// How long after the last new id of a kind its batch goes out.
constexpr double kGatherTime = 1.0;

/// A view that closed while its summary was on the way hears nothing of it.
template <class Argument>
void CallEach(const List<Delegate<void(const Argument&)>>& callbacks, const Argument& argument) {
    // Each callback is guarded on its own, so one that throws does not keep the rest from being
    // called.
    for (const auto& callback : callbacks) {
        const auto* const view = dynamic_cast<const Component*>(callback.TargetObject());
        if (view && view->IsDestroyed()) continue;
        try {
            callback(argument);
        } catch (const std::exception& error) {
            Log::Warning("Exception : {}", error.what());
        }
    }
}

// Exactly 120 s old still counts as fresh.
bool IsFresh(double storedAt) { return Time::Real() - storedAt <= double(SimpleInfoManager::InvaliDateTime); }

} // namespace

void SimpleInfoManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    Log::Info("SimpleInfoManager Initialize!");
    const Ref<SocketWrapper> connection = SocketWrapper::GetInstance();
    connection->OnSeverMsg.Add({this, &SimpleInfoManager::OnSeverMsg});
    connection->OnConnectSucess.Add({this, &SimpleInfoManager::OnConnected});
    CallEvery(0, g_Time, &SimpleInfoManager::CheckQueue);
    // Until this is set, server messages are ignored and the TryGet methods return null.
    m_IsInit = true;
}

void SimpleInfoManager::OnDestroy() {
    Log::Info("SimpleInfoManager OnDispose!");
    // The connection may be gone before this object, so it is fetched only if it still exists.
    if (SocketWrapper::HasInstance()) {
        SocketWrapper::GetInstance()->OnSeverMsg.RemoveTarget(this);
        SocketWrapper::GetInstance()->OnConnectSucess.RemoveTarget(this);
    }
    TMonoInstance::OnDestroy();
}

// Looks for the id in three places before queueing it: the cache, the batches already sent, and
// the waiting batch. An id is thus requested once however many callers want it. timeSensitive
// skips only the cache; such a caller still joins a request that is already out.
template <class Record>
void SimpleInfoManager::Load(Kind<Record>& kind, int id, const Delegate<void(const Ptr<Record>&)>& onDone,
                             bool timeSensitive, const Delegate<void(const Ptr<Request<Record>>&)>& onError,
                             void (SimpleInfoManager::*send)()) {
    RequireInit();
    if (id == 0) return;
    if (!timeSensitive) {
        if (const auto cached = kind.cache.find(id);
            cached != kind.cache.end() && IsFresh(cached->second.StorageTime)) {
            // A cached answer runs the callback inside this call, before Load returns, so callers
            // must be ready for it by then.
            if (onDone) CallEach<Ptr<Record>>({onDone}, cached->second.record);
            return;
        }
    }
    const auto join = [&](const Ptr<Request<Record>>& request) {
        if (onDone) request->CompleteFunction.Add(onDone);
        if (onError) request->ErrorFunction.Add(onError);
    };
    for (auto& batch : kind.loading) {
        if (const auto out = batch.find(id); out != batch.end()) return join(out->second);
    }
    if (const auto waiting = kind.waiting.find(id); waiting != kind.waiting.end()) return join(waiting->second);
    const auto request = New<Request<Record>>();
    request->ID = id;
    join(request);
    kind.waiting[id] = request;
    // Only a new id restarts the gathering time; joining an id already queued does not delay the
    // batch.
    kind.lastReqTime = Time::Real();
    // The hundredth id sends the batch even while an earlier one is unanswered, which is why
    // loading can hold several.
    if (int(kind.waiting.size()) >= kBatch) (this->*send)();
}

void SimpleInfoManager::LoadUserSimpleInfo(int nUserID, UserCallback hCompleteFunc, bool bTimeSensitive,
                                           UserErrorCallback hErrorFunc) {
    Load(m_Users, nUserID, hCompleteFunc, bTimeSensitive, hErrorFunc, &SimpleInfoManager::ReqUserSimpleInfo);
}

void SimpleInfoManager::LoadUnionSimpleInfo(int nUnionID, UnionCallback hCompleteFunc, bool bTimeSensitive,
                                            UnionErrorCallback hErrorFunc) {
    Load(m_Unions, nUnionID, hCompleteFunc, bTimeSensitive, hErrorFunc, &SimpleInfoManager::ReqUnionSimpleInfo);
}

// Freshness is not checked, so the record may be older than 120 s; null means the id was never
// received.
Ptr<UserSimpleInfo> SimpleInfoManager::TryGetUserSimpleInfo(int nUserID) const {
    if (!m_IsInit) return nullptr;
    const auto cached = m_Users.cache.find(nUserID);
    return cached == m_Users.cache.end() ? nullptr : cached->second.record;
}

Ptr<UnionSimpleInfo> SimpleInfoManager::TryGetUnionSimpleInfo(int nUnionID) const {
    if (!m_IsInit) return nullptr;
    const auto cached = m_Unions.cache.find(nUnionID);
    return cached == m_Unions.cache.end() ? nullptr : cached->second.record;
}

void SimpleInfoManager::ForceReqUserSimpleInfo() {
    RequireInit();
    // While a batch of this kind is out, later ids go on gathering and leave together once it is
    // settled.
    if (m_Users.loading.Empty() && !m_Users.waiting.empty()) ReqUserSimpleInfo();
}

void SimpleInfoManager::ForceReqUnionSimpleInfo() {
    RequireInit();
    if (m_Unions.loading.Empty() && !m_Unions.waiting.empty()) ReqUnionSimpleInfo();
}

void SimpleInfoManager::ReqUserSimpleInfo() {
    if (m_Users.waiting.empty()) return;
    CmdReqGetUserSimpleInfo request;
    for (const auto& [id, waiting] : m_Users.waiting) request.uin_list.Add(id);
    // The whole map moves to loading, so ids asked for from now on start a new batch. Adding at
    // the end keeps loading in sending order, on which Settle relies when a request is refused.
    m_Users.loading.Add(std::exchange(m_Users.waiting, {}));
    SocketWrapper::GetInstance()->SendData(MakeEnvelope(std::move(request)));
}

void SimpleInfoManager::ReqUnionSimpleInfo() {
    if (m_Unions.waiting.empty()) return;
    CmdReqGetUnionSimpleInfo request;
    for (const auto& [id, waiting] : m_Unions.waiting) request.union_id_list.Add(id);
    m_Unions.loading.Add(std::exchange(m_Unions.waiting, {}));
    SocketWrapper::GetInstance()->SendData(MakeEnvelope(std::move(request)));
}

// A reply that arrives after this finds no batch, but its records are still cached.
void SimpleInfoManager::CleanRequestList() {
    RequireInit();
    m_Users.waiting.clear();
    m_Unions.waiting.clear();
    m_Users.loading.Clear();
    m_Unions.loading.Clear();
}

int SimpleInfoManager::QueueCount() const {
    return m_IsInit ? int(m_Users.waiting.size() + m_Unions.waiting.size()) : 0;
}

void SimpleInfoManager::CheckQueue() {
    if (QueueCount() == 0) return;
    const double now = Time::Real();
    // With an id queued at 10.0, a check at 11.0 leaves it, since 1.0 is not more than 1.0, and a
    // check at 11.5 sends it if nothing of its kind is out.
    if (now - m_Unions.lastReqTime > kGatherTime) ForceReqUnionSimpleInfo();
    if (now - m_Users.lastReqTime > kGatherTime) ForceReqUserSimpleInfo();
}

// The callbacks of the cleared requests are not called. Ids still in waiting stay there, and with
// loading empty the next checks can send them on the new connection.
void SimpleInfoManager::OnConnected() {
    // Whatever was out on the old connection will not be answered.
    m_Users.loading.Clear();
    m_Unions.loading.Clear();
}

// Matches a reply to its batch, calls back and fills the cache. If the batch asked for 5, 7 and 9
// and the reply holds 5 and 9, those two complete and are cached, while 7 is left in the batch and
// gets its error callbacks.
template <class Record>
void SimpleInfoManager::Settle(Kind<Record>& kind, const List<Ptr<Record>>* records, int Record::*key,
                               std::string_view failure) {
    // A null list stands for a refused or unreadable reply. An empty list, or a single record
    // whose id is 0, is treated the same way.
    const bool failed = !records || records->Empty() || (records->Count() == 1 && (*(*records)[0]).*key == 0);
    if (failed) {
        Log::Warning("{}", failure);
        // The server answers in order, so a refusal is the answer to the oldest request.
        if (kind.loading.Empty()) return;
        // The batch leaves loading before the callbacks run, so a callback that asks for the id
        // again does not join the request that just failed.
        const auto batch = kind.loading.RemoveAt(0);
        for (const auto& [id, request] : batch) CallEach(request->ErrorFunction, request);
        return;
    }
    // The request that this reply answers is the first one that asked for any of its ids; the alliance service's
    // own requests answer none.
    const int answered = kind.loading.FindIndex([&](const auto& batch) {
        return records->Any([&](const Ptr<Record>& record) { return batch.contains((*record).*key); });
    });
    // Without a match the batch is empty: nobody is called, but the records below still enter the
    // cache.
    std::map<int, Ptr<Request<Record>>> batch = answered >= 0 ? kind.loading.RemoveAt(answered) : decltype(batch){};
    for (const Ptr<Record>& record : *records) {
        const int id = (*record).*key;
        if (const auto request = batch.find(id); request != batch.end()) {
            CallEach(request->second->CompleteFunction, record);
            // What has been answered is taken out, so that only unanswered ids remain for the
            // error callbacks at the end.
            batch.erase(request);
        }
        // Stored after the callbacks, so a callback should use the record it is given; TryGet may
        // still return the previous one at that moment.
        kind.cache[id] = {record, Time::Real()};
    }
    // An id that the answer leaves out will not come later: whoever waits to hear of a failure hears of it now.
    for (const auto& [id, request] : batch) CallEach(request->ErrorFunction, request);
}

void SimpleInfoManager::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    if (!m_IsInit) return;
    if (pCsInfo->cmd == CmdID::RspGetUserSimpleInfo) {
        const Ptr<CmdRspGetUserSimpleInfo> reply =
            pCsInfo->result == 0 ? BodyOf<CmdRspGetUserSimpleInfo>(*pCsInfo) : nullptr;
        Settle(m_Users, reply ? &reply->user_simplet_info_list : nullptr, &UserSimpleInfo::uin,
               "RspGetUserSimpleInfo返回信息错误!");
    } else if (pCsInfo->cmd == CmdID::RspGetUnionSimpleInfo) {
        const Ptr<CmdRspGetUnionSimpleInfo> reply =
            pCsInfo->result == 0 ? BodyOf<CmdRspGetUnionSimpleInfo>(*pCsInfo) : nullptr;
        Settle(m_Unions, reply ? &reply->union_simple_info_list : nullptr, &UnionSimpleInfo::union_id,
               "RspGetUnionSimpleInfo返回信息错误!");
    }
}

} // namespace zen
