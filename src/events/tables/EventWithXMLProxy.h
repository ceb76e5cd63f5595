#pragma once

#include "base/OrderedMap.h"
#include "core/TConfProxy.h"

namespace zen {

class ComingEventAwardVO;

/// The kinds of entry of the event centre. A table row's `Type` and a schedule row's event are one of these.
namespace EventKind {
inline constexpr int SelfPvP = 1;
inline constexpr int World = 2;
inline constexpr int Union = 3;
inline constexpr int Fight = 4;
inline constexpr int Rank = 5;
inline constexpr int DropType1 = 6;
inline constexpr int DropOther = 7;
inline constexpr int ServerPvP = 8;
inline constexpr int BossRank = 9;
inline constexpr int Trade = 101;
inline constexpr int MissionEvent = 102;
inline constexpr int Terminate = 103;
inline constexpr int BackFlow = 104;
} // namespace EventKind

/// What one kind of event centre entry looks like: picture, repeat period, labels, titles and the rewards that it
/// shows before it opens. Texts are ready to show.
struct EventClientVO : TDataVO {
    int Type = 0;
    /// At most one coming entry of this kind is listed.
    bool IsUniqueness = false;
    int ResID = 0;
    /// Seconds between two starts of a scheduled event; below 1 it happens once.
    int LoopTime = 0;
    /// 1: a scheduled entry counts down to its start; otherwise it shows ShowTimeDesc.
    int ShowTime = 0;
    std::string ShowTimeDesc;
    /// On a live entry without an end time.
    std::string ActiveTimeDesc;
    bool CanGet = false;
    std::string CanGetStr;
    std::string Title;
    std::string TitleSub;
    std::string Desc;
    /// The reward lists run in step by index, and so do the special ones.
    List<int> AwardTypeList;
    List<int> AwardIDList;
    List<int> AwardCountList;
    List<int> AwardRankList;
    List<int> SpecialAwardResIDList;
    List<int> SpecialAwardRankList;
    List<std::string> SpecialAwardStrList;

    std::string BGIconStr() const { return "icon/event/icon/" + std::to_string(ResID); }
    /// A new list: the ordinary rewards, then the special ones.
    List<Ptr<ComingEventAwardVO>> CEAVOList() const;
};

/// One stored entry of the seen versions: `{"type":1,"ver":0}`.
struct EventPlayerPrefsJson {
    EventPlayerPrefsJson(int nType, int nVer) : type(nType), ver(nVer) {}
    int type = 0;
    int ver = 0;
};

/// The event centre's table, and the newest announcement version that the player has opened for each kind. The
/// versions are kept in the preferences, which every account on the device shares.
class EventWithXMLProxy : public TConfProxy<EventWithXMLProxy, EventClientVO> {
public:
    static constexpr std::string_view kVersionKey = "EventVersionJson";

    EventWithXMLProxy() : TConfProxy({"eventconf", "EventCenter_Tab", "EventCenter", ConfBundle::kCommon}) {}

    /// The last row of that kind, in table order; empty when there is none.
    Ptr<EventClientVO> GetEventClientVOForShowByType(int nType);

    /// Reloads the seen versions from the preferences.
    void InitializeVersionDic();
    /// Remembers a seen version and writes them all back.
    void SetVersionDicRead(int nType, int nVersion);
    const OrderedMap<int, int>& EventVersionDic() const { return m_EventVersionDic; }
    /// Every kind at version 0.
    static std::string InitEventJson();

protected:
    void SetSourceFinished() override;

private:
    Ptr<EventClientVO> OnParserNode(const ConfRow& row) override;

    OrderedMap<int, int> m_EventVersionDic;
};

} // namespace zen
