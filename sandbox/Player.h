#pragma once

#include "protocol/Envelope.h"
#include "sandbox/Cost.h"
#include "sandbox/Result.h"
#include "sandbox/SavedState.h"

namespace zen::sandbox {

class World;

/// What a player with this login state holds at a given server time.
Cost StockOf(const CUserData& data, uint32_t now);

/// One player as a handler sees them. It is a handle: the state lives in the World, and copies are the same player.
class Player {
public:
    Player(World& world, int uin) : m_World(&world), m_Uin(uin) {}

    int Uin() const { return m_Uin; }
    World& GetWorld() const { return *m_World; }

    /// Server time in seconds.
    uint32_t Now() const;

    /// What the next login reply will carry. Every sub-record of `Data()` exists; `Login().union_data` may not.
    CmdRspLogin& Login() const;
    CUserData& Data() const { return *Login().home_user_data; }
    DBBaseInfo& Base() const { return *Data().base_info; }

    /// For what a login reply has no place for. `GetWorld().Saved()` is shared by all players.
    SavedState& Saved() const;

    /// Counts from 1, separately for each kind.
    int NextId(std::string_view kind) const;

    // Resources. They grow by the rates and caps in `Data().city_count`.

    /// What the player holds at this moment.
    Cost Stock() const { return StockOf(Data(), Now()); }

    /// Refuses the request when the player has too little.
    void Pay(const Cost& cost) const;
    void Gain(const Cost& gain) const;
    int Cash() const { return static_cast<int>(Base().credits); }

    /// Brings growth and rates up to date and gives the full snapshot for a reply. If a handler changes resources and
    /// takes no snapshot afterwards, one is pushed for it. Cash is never pushed unasked.
    Ptr<SourceChangeInfo> Resources() const;

    /// Sets a reply's `cash` and resource snapshot, whichever it has. Call it last.
    template <class Body>
    void FillTotals(Body& reply) const {
        if constexpr (requires { reply.cash; }) {
            reply.cash = Cash();
        }
        if constexpr (requires { reply.source_change_info; }) {
            reply.source_change_info = Resources();
        }
        if constexpr (requires { reply.souce_change_info; }) {
            reply.souce_change_info = Resources();
        }
        if constexpr (requires { reply.source_change_Info; }) {
            reply.source_change_Info = Resources();
        }
    }

    // The bag. Both changes give the item with the count that is left, ready for a reply.

    int ItemCount(int itemId) const;
    Ptr<DBItemInfo> AddItem(int itemId, int count) const;

    /// Refuses the request when the player has too few.
    Ptr<DBItemInfo> TakeItem(int itemId, int count = 1) const;

    /// Gives resources, cash, items, portraits, experience and VIP points itself, and every kind to its OnAward
    /// hooks. Returns the list.
    Awards Grant(const Awards& awards) const;

    // Timed jobs. One that is due is removed and given to the OnJobDone hooks before the next request is handled.

    Ptr<ProgressInfo> StartJob(ProgressType type, std::string param, int64_t seconds) const;

    /// Refuses the request when there is no such job.
    Ptr<ProgressInfo> Job(int inst) const;

    /// Empty when there is none. An empty `param` matches any.
    Ptr<ProgressInfo> FindJob(ProgressType type, std::string_view param = {}) const;
    int64_t SecondsLeft(const ProgressInfo& job) const;

    /// Finishes the job at once if that leaves no time.
    void SpeedUp(const Ptr<ProgressInfo>& job, int64_t seconds) const;

    /// Removes the job without finishing it, and gives the record that tells the client so.
    Ptr<ProgressInfo> CancelJob(int inst) const;

    /// Tells the features that count it (missions, achievements) about something the player did.
    void Did(std::string_view deed, int subject = 0, int64_t amount = 1) const;

    // Messages: a body, or a whole envelope. They leave in this order, behind the reply of a three-argument handler.

    /// Answers the request at hand with its transaction id, from a handler that has no reply argument.
    template <class Body>
    void Reply(const Body& body) const {
        Send(Wrap(body), true);
    }

    /// A notice, on the game or chat connection as its type says. Lost when the player is not connected.
    template <class Body>
    void Push(const Body& body) const {
        Send(Wrap(body), false);
    }

    // For the World.

    /// Finishes the jobs that are due and runs the OnTick hooks.
    void CatchUp() const;

    /// Pushes a resource snapshot if one is owed.
    void PushOwedResources() const;

private:
    static const Ptr<CsInfo>& Wrap(const Ptr<CsInfo>& envelope) { return envelope; }
    static const Ptr<CSChatInfo>& Wrap(const Ptr<CSChatInfo>& envelope) { return envelope; }
    template <class Body>
    static auto Wrap(const Body& body) {
        return MakeEnvelope(body);
    }

    void Send(const Ptr<CsInfo>& envelope, bool isReply) const;
    void Send(const Ptr<CSChatInfo>& envelope, bool isReply) const;
    void SetStock(const Cost& stock) const;
    void Grant(const AwardInfo& award) const;
    void FinishDueJobs() const;
    List<Ptr<ProgressInfo>>& Jobs() const { return Data().progress_info->progress_info; }

    World* m_World;
    int m_Uin;
};

} // namespace zen::sandbox
