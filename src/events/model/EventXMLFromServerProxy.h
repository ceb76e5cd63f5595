#pragma once

#include "base/OrderedMap.h"
#include "core/TMonoInstance.h"

namespace zen {

/// One announced event of the downloaded schedule.
struct EventServerVO : Object {
    /// The event table's row.
    int ID = 0;
    /// The server groups that it is announced for.
    List<int> GroupList;
    /// Server time of its start, seconds; for a repeating event the base of its cycle.
    int32_t StarTime = 0;
    /// The window lengths in force when the row was read.
    int32_t goingToTime = 0;
    int32_t OutTime = 0;
    /// Higher than the version that the player has seen makes the entry new.
    int32_t Version = 0;

    /// The next start after now of a repeating event, else StarTime. Needs the event table's row.
    int32_t EffectiveStart(int32_t now) const;
};

/// The operators' schedule of announced events, downloaded from the content server as "event/eventtime.xml" after
/// the tables are read and again on later scene loads, at most once per "event_conf_load" seconds. It answers which
/// announced events of the player's server group start soon (coming) and which start later (unopened). The rows stay
/// until a later download replaces them; a failed download keeps them.
class EventXMLFromServerProxy : public TMonoInstance<EventXMLFromServerProxy> {
public:
    static constexpr float kTimeOut = 10;

    /// In file order, only the rows of the player's server group.
    List<Ptr<EventServerVO>> GetSelfKEventServerVOList() const;
    /// Starting within the coming window, by StarTime then ID; one per kind that allows only one.
    List<Ptr<EventServerVO>> GetSelfKEventServerVOListForGoingTo() const;
    /// Starting after the coming window and within the unopened one, by StarTime then ID.
    List<Ptr<EventServerVO>> GetSelfKEventServerVOListForUnOpen() const;
    bool IsComingOrUnOpenByType(int nType) const;
    const OrderedMap<int, Ptr<EventServerVO>>& DataDictionary() const { return _dic; }
    /// Abandons the download under way.
    void StopCor();

    /// Replaces the rows with those of the text. A row that cannot be read, or whose event has no table row, is
    /// logged and left out.
    void parseSerXML(const std::string& text);

    int32_t StartLoadCoolDownTime() const { return m_StartLoadCoolDownTime; }
    bool IsTimedOut() const { return _timeOut; }

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLevelLoaded(const std::string& scene);
    void StartLoad();
    Task loadEventServerXML(uint64_t attempt);
    void onLoadXMLTimeout();

    List<Ptr<EventServerVO>> _dicList;
    OrderedMap<int, Ptr<EventServerVO>> _dic;
    int32_t ReLoadCoolDownTime = 0;
    int32_t m_StartLoadCoolDownTime = 0;
    int32_t GoingToTime = 0;
    int32_t OutTime = 0;
    bool _timeOut = false;
    uint64_t m_Attempt = 0;
    TimedCall m_TimeOutCall;
};

} // namespace zen
