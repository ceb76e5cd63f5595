#pragma once

#include "base/List.h"
#include "core/TInstance.h"

#include <optional>

namespace zen {

/// One player's milestone record: the events sent, and the counts so far.
class SpecialEventData {
public:
    int UserID() const { return m_UserID; }
    void SetUserID(int value) { m_UserID = value; }
    bool HasEvent(const std::string& name) const { return m_EventRecords.Contains(name); }
    void RecordEvent(const std::string& name);
    /// 0 for a key that has no count yet.
    int GetData(const std::string& key) const;
    void SetData(const std::string& key, int value);

    /// One JSON object, without white space.
    std::string ToJson() const;
    /// Throws for text that is not such an object.
    static SpecialEventData FromJson(std::string_view json);

private:
    int m_UserID = 0;
    List<std::string> m_EventRecords;
    List<std::string> m_DataKeys;
    List<int> m_DataValues;
};

/// Counts a few activities in a player's first seven days and reports each milestone to analytics once. The record
/// is kept in the preferences, for one player at a time.
class SpecialEventManager : public TInstanceLite<SpecialEventManager> {
public:
    static constexpr std::string_view SPECIAL_EVENT_DATA = "SPECIAL_EVENT_DATA";

    // What the milestones ask of the features that know the answers; each feature sets its own.

    /// The class and the price of an item of the item table.
    struct ItemFacts {
        int type = 0;
        int price = 0;
    };
    /// An item's class and price; nothing for an id that the item table lacks.
    using ItemLookup = std::optional<ItemFacts> (*)(int nItemID);
    /// The class of the ships that one of the player's designs makes; nothing until the designs are in, or for a
    /// design the player lacks. It may throw for a design whose parts the tables lack.
    using ShipClassLookup = std::optional<int> (*)(int nShipDesignID);
    /// Makes a manager hear each purchase that goes through (`OnPurchase`), when the store is up; or lets it go.
    using PurchaseFeed = void (*)(SpecialEventManager& manager);

    static void SetItemLookup(ItemLookup lookup);
    static void SetShipClassLookup(ShipClassLookup lookup);
    static void SetPurchaseFeed(PurchaseFeed hear, PurchaseFeed stop);

    SpecialEventManager();

    /// A player logged in, or logged in again. A record of another player is put aside.
    void InitUser(int nUserID, int nPayPoints);
    bool Available() const;

    void OnPurchase(int nPayPoints);
    void OnTraining(int nShipDesignID, int nCount);
    void OnDetect();
    void OnCollectResources();
    void OnSceneLoaded();
    void OnActivityAward();
    void OnOnlineSupply();
    void OnBuyItem(int nItemID, int nCount);
    /// `nInstantCost` is -1 for a build that is not instant.
    void OnBuild(int nBuildingID, int nBuildingType, int64_t nInstantCost);

    void SendEvent(const std::string& name);
    void Save();

    const SpecialEventData* Data() const { return m_SpecialEventData ? &*m_SpecialEventData : nullptr; }

protected:
    void OnDispose() override;

private:
    struct Milestone {
        int threshold;
        const char* event;
    };
    /// Adds to the count, and sends each milestone that the new total reaches, from the highest down.
    void Count(const std::string& key, int64_t increment, std::initializer_list<Milestone> milestones);

    std::optional<SpecialEventData> m_SpecialEventData;
};

} // namespace zen
