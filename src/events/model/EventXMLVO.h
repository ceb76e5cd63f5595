#pragma once

#include "protocol/Records.h"

namespace zen {

struct EventClientVO;
struct EventServerVO;
struct TerminateServerVO;

/// One entry of the event centre: a live event, an announced one of the schedule, or a kind that has no record of
/// its own. It joins that with its table row and knows its times, status line, reward flag and detail view. It holds
/// the live records themselves, not copies. Times are server seconds.
class EventXMLVO : public Object {
public:
    /// An empty entry: no row, kind 0.
    EventXMLVO() = default;
    explicit EventXMLVO(Ptr<InstanceEventInfo> record);
    explicit EventXMLVO(Ptr<WorldEventInfo> record);
    explicit EventXMLVO(Ptr<UnionEventInfo> record);
    explicit EventXMLVO(Ptr<FightEventInfo> record);
    /// Kind 9 for a boss ranking, else 5.
    explicit EventXMLVO(Ptr<RankEventInfo> record);
    /// Kind 6 for drops of type 1, else 7.
    explicit EventXMLVO(Ptr<GameDropEvent> record);
    explicit EventXMLVO(Ptr<InstanceFightEventInfo> record);
    explicit EventXMLVO(Ptr<GameTradeHistory> record);
    explicit EventXMLVO(Ptr<CmdReachMarkRecord> record);
    explicit EventXMLVO(Ptr<zen::TerminateServerVO> record);
    /// An announced event; its row is the one of the schedule row's id.
    explicit EventXMLVO(Ptr<EventServerVO> row);
    /// A kind alone, such as the returning players' event.
    explicit EventXMLVO(int kind);

    Ptr<EventClientVO> ClientVO;
    Ptr<EventServerVO> ServerVO;
    Ptr<InstanceEventInfo> instanceEventInfo;
    Ptr<WorldEventInfo> worldEventInfo;
    Ptr<UnionEventInfo> unionEventInfo;
    Ptr<FightEventInfo> fightEventInfo;
    Ptr<RankEventInfo> rankEventInfo;
    Ptr<GameDropEvent> gameDropEvent;
    Ptr<InstanceFightEventInfo> ServerInstanceEventInfo;
    Ptr<GameTradeHistory> gameTradeHistory;
    Ptr<CmdReachMarkRecord> cmdReachMarkRecord;
    Ptr<zen::TerminateServerVO> terminateServerVO;
    bool isNew = false;
    int type = 0;

    bool isActive() const { return !ServerVO; }
    /// An announced event that starts within the coming window.
    bool IsComing() const;
    int32_t BeginTime() const;
    /// 0: the entry shows no countdown.
    int64_t ActiveEndTime() const;
    std::string ActiveEventStatusStr() const;
    /// Whether a reward waits.
    bool ActiveEventCanGet() const;
    void OnCreateDetailView() const;

    /// The text of a preparing, running or rewarding phase; empty for any other.
    static std::string statusStr(int status);

private:
    void SetKind(int kind);
    /// The end of the mission event's task phase, or none without its record.
    std::optional<uint32_t> MissionTaskEnd() const;
};

} // namespace zen
