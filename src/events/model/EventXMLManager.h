#pragma once

#include "core/TMonoInstance.h"

namespace zen {

class EventXMLVO;

/// The event centre's one list: what runs now, in a fixed order of kinds, then the announced events that start soon,
/// then those that start later. It marks the announcements that the player has not opened yet as new, and answers
/// the side panel: is there anything to show, anything new, a reward waiting. Each entry holds the live record that
/// it was built from, so a list shows the state of the moment it was built.
class EventXMLManager : public TMonoInstance<EventXMLManager> {
public:
    /// The two headers of the view's list.
    static constexpr int kLiveHeader = 100;
    static constexpr int kAnnouncedHeader = 1000;
    /// Server second at which the player last closed the event centre.
    static constexpr std::string_view kClosedAtKey = "EventChooseWithXMLTime";

    /// The instance, initialised.
    static Ref<EventXMLManager> Ready();

    /// Live entries, then coming, then unopened ones; no headers, no new marks.
    void GetVOList();
    const List<Ptr<EventXMLVO>>& DataList() const { return m_DataList; }
    /// Rebuilt and marked.
    const List<Ptr<EventXMLVO>>& GetEventXMLVOList();
    /// The view's list: headers, live entries and announced ones, marked. DataList stays as it is.
    List<Value> ReGetEventXMLVOList();
    /// Marks the first announced entry of each kind whose version is above the one the player has opened.
    const List<Ptr<EventXMLVO>>& SetNewData(const List<Ptr<EventXMLVO>>& entries);
    bool GetNewData(const List<Ptr<EventXMLVO>>& entries);

    bool hasNewEvent();
    bool hasActiveEvent();
    bool hasComingEvent() const;
    bool hasUnOpenEvent() const;
    /// A live entry of the last build began after the player last closed the event centre.
    bool HasNewActiveEvent() const;
    bool HasCanGetEvent();

protected:
    void OnInitialize() override;

private:
    static List<Ptr<EventXMLVO>> LiveEntries();
    static List<Ptr<EventXMLVO>> AnnouncedEntries();
    /// The seen version of a kind; a kind never seen is stored at version 0.
    static int SeenVersion(int kind);

    List<Ptr<EventXMLVO>> m_DataList;
};

} // namespace zen
