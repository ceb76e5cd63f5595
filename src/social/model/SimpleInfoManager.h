#pragma once

#include "core/TMonoInstance.h"

#include <map>

namespace zen {

/// The one cache of the summaries of other players and alliances, by id. Callers ask with a callback; a fresh entry
/// answers at once, and the ids of many callers go out together in one request of up to 100. Entries stay fresh for
/// 120 s of real time, and are never dropped. Callers get the cache's own record and only read it. Main thread only.
///
/// A reply settles the request whose ids it carries, and the ids of that request that it lacks are given up. A new
/// game connection gives up every request still waiting for its reply, so that later loads ask again.
class SimpleInfoManager : public TMonoInstance<SimpleInfoManager> {
public:
    static constexpr int64_t InvaliDateTime = 120;
    static constexpr float g_Time = 0.5f;
    static constexpr int kBatch = 100;

    using UserCallback = Delegate<void(const Ptr<UserSimpleInfo>&)>;
    using UnionCallback = Delegate<void(const Ptr<UnionSimpleInfo>&)>;

    /// One id that waits for the server, with everyone who asked for it.
    template <class Record>
    struct Request : Object {
        int ID = 0;
        List<Delegate<void(const Ptr<Record>&)>> CompleteFunction;
        List<Delegate<void(const Ptr<Request>&)>> ErrorFunction;
    };
    using UserSimpleInfoRequest = Request<UserSimpleInfo>;
    using UnionSimpleInfoRequest = Request<UnionSimpleInfo>;
    using UserErrorCallback = Delegate<void(const Ptr<UserSimpleInfoRequest>&)>;
    using UnionErrorCallback = Delegate<void(const Ptr<UnionSimpleInfoRequest>&)>;

    /// `bTimeSensitive` asks the server even when a fresh entry is at hand. Id 0 is never answered.
    void LoadUserSimpleInfo(int nUserID, UserCallback hCompleteFunc = {}, bool bTimeSensitive = false,
                            UserErrorCallback hErrorFunc = {});
    void LoadUnionSimpleInfo(int nUnionID, UnionCallback hCompleteFunc = {}, bool bTimeSensitive = false,
                             UnionErrorCallback hErrorFunc = {});
    /// The cached record, however old; asks nothing.
    Ptr<UserSimpleInfo> TryGetUserSimpleInfo(int nUserID) const;
    Ptr<UnionSimpleInfo> TryGetUnionSimpleInfo(int nUnionID) const;

    /// Sends what waits when nothing of that kind is out.
    void ForceReqUserSimpleInfo();
    void ForceReqUnionSimpleInfo();
    /// Sends what waits, whatever is out.
    void ReqUserSimpleInfo();
    void ReqUnionSimpleInfo();
    /// Forgets every waiting and outstanding request, unheard; the entries stay.
    void CleanRequestList();
    int QueueCount() const;

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    template <class Record>
    struct Kind {
        struct Entry {
            Ptr<Record> record;
            double StorageTime = 0;
        };
        std::map<int, Entry> cache;
        std::map<int, Ptr<Request<Record>>> waiting;
        /// The requests sent and not yet answered, oldest first.
        List<std::map<int, Ptr<Request<Record>>>> loading;
        double lastReqTime = 0;
    };

    template <class Record>
    void Load(Kind<Record>& kind, int id, const Delegate<void(const Ptr<Record>&)>& onDone, bool timeSensitive,
              const Delegate<void(const Ptr<Request<Record>>&)>& onError, void (SimpleInfoManager::*send)());
    template <class Record>
    void Settle(Kind<Record>& kind, const List<Ptr<Record>>* records, int Record::*key, std::string_view failure);
    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo);
    void OnConnected();
    void CheckQueue();

    Kind<UserSimpleInfo> m_Users;
    Kind<UnionSimpleInfo> m_Unions;
};

} // namespace zen
