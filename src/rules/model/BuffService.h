#pragma once

#include "core/Callback.h"
#include "core/TService.h"
#include "rules/model/BuffAdvancedVO.h"

namespace zen {

class EventBuffGroupVO;
class EventBuffVO;

/// The buffs that the player has: from items, from the alliance's events, and from a war between servers.
/// What they add to a number is CalculateBuffUtil's business.
class BuffService : public TService<BuffService> {
public:
    /// The ItemBuff that changed; empty when the whole list was replaced.
    static constexpr Event<Ptr<ItemBuff>> ON_BUFF_CHANGE = "ON_BUFF_CHANGE";
    static constexpr Event<> ON_EVENT_BUFF_CHANGE = "ON_EVENT_BUFF_CHANGE";
    static constexpr Event<> ON_SERVER_FIGHT_SERVER_BUFF_CHANGE = "ON_SERVER_FIGHT_SERVER_BUFF_CHANGE";

    /// The buff that keeps attackers off a station.
    static constexpr int kShieldBuff = 1;

    /// The Func of an item that unlocks a ship for a number of builds, and of one that does so for a time.
    static constexpr int kCountedLicenseFunc = 60;
    static constexpr int kTimedLicenseFunc = 61;

    // Item buffs. The record of one that has run out stays until it is replaced.

    List<Ptr<ItemBuff>> GetALLItemBuffList() const;
    /// Empty if the player has no record of it.
    Ptr<ItemBuff> GetBuffInfoByID(int nID) const;
    /// Throws for an unknown buff.
    Ptr<BuffAdvancedVO> GetBuffAdvancedVOByID(int nID) const;
    /// Every buff of the table, running or not.
    List<Ptr<BuffAdvancedVO>> GetALLBuffAdvancedVO() const;
    /// Those of a category that are worth listing.
    List<Ptr<BuffAdvancedVO>> GetBuffAdvancedVOListByType(int nType) const;
    /// The items whose buffs are running.
    List<Ptr<ItemVO>> GetRunningItems() const;

    /// Whether the player's own station is shielded.
    bool isCityInInvincible() const;
    bool isCityInInvincibleByMapCityNode(const Ptr<MapCityNode>& mcn) const;

    /// Whether a running item allows ships of that initial design to be built.
    bool ThisTimeShipCanBulidByStartShipID(int ssID) const;

    // The alliance's buffs.

    /// Also true for a buff without stacks, which the two lists leave out.
    bool HaveEventBuff() const;
    List<Ptr<EventBuff>> GetEventBuffList() const;
    /// Without those that never end.
    List<Ptr<EventBuff>> GetPVPEventBuffList() const;
    /// The alliance's base is in enemy hands.
    bool HaveBeOccupyBuff() const;
    /// The alliance has a truce.
    bool HaveAvoidanceBuff() const;
    bool HaveSpecialUnionBuff() const { return HaveBeOccupyBuff() || HaveAvoidanceBuff(); }

    // The war between servers.

    /// Empty unless the player's server is at war and has earned a buff.
    Ptr<EventBuffGroupVO> GetServerFightServerBuff() const;
    /// Each building that has been captured from the enemy gives some stacks.
    void SetServerFightServerBuff(const List<Ptr<CaptureBuildInfo>>& captured);

    // Using a buff item.

    /// Asks the player first, or refuses, if the item would replace or clash with a running buff or be of no use.
    /// True if it did: `hCallBack` then runs on a yes. False if the caller may use the item at once.
    bool ShowBuffAlert(const Ptr<ItemVO>& pItemVO, const Callback<Ptr<ItemVO>>& hCallBack);
    uint32_t UseBuffItem(const Ptr<ItemVO>& pItemVO);
    /// After an item has unlocked a ship: offers to make that the default design of its class.
    void CheckKeLaKenBuff(const Ptr<ItemVO>& pItemVO);

    // For a view whose countdown has run out: these only dispatch the change event.

    void ForceUpdate();
    void ForceUpdateEventBuff() { DispatchEvent(ON_EVENT_BUFF_CHANGE); }

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnBuffAdded(const CmdRspAddBuff& reply);
    void OnBuffsChanged(const CmdRspNoticeBuffChange& notice);
    void OnEventBuffs(const CmdNoticeEventBuff& notice);
    void OnBuffChange(const Ptr<ItemBuff>& pItemBuff);
    void OnItemSpent(const Ptr<DBItemInfo>& left);
    void okAction(const Value& pItemVO);

    /// One entry for each stack.
    List<Ptr<EventBuffVO>> ServerBuffEventBuffVOList;
};

} // namespace zen
