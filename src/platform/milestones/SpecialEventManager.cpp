/*
 * Counts what a player does in the first seven days after registration and reports milestones to
 * analytics, each at most once per record. Most game events go through Count, which adds to a
 * stored total and sends the milestones reached; SendEvent drops names already recorded, so
 * thresholds can be tested again on every call. InitUser must have loaded or made the player's
 * record before anything counts. The record is kept as JSON in the preferences.
 */
#include "platform/milestones/SpecialEventManager.h"

#include "base/Log.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"

#include <nlohmann/json.hpp>

namespace zen {
namespace {

// 7 x 86,400 seconds. The comparison is strict, so at exactly 604,800 the period is over.
constexpr int64_t kFirstDays = 604'800;
/// The ship class whose first order is a milestone of its own.
constexpr int kLightCarrierType = 4;

// These four may stay null, and each use checks for that.
SpecialEventManager::ItemLookup g_ItemLookup = nullptr;
SpecialEventManager::ShipClassLookup g_ShipClassLookup = nullptr;
SpecialEventManager::PurchaseFeed g_HearPurchases = nullptr;
SpecialEventManager::PurchaseFeed g_StopHearingPurchases = nullptr;

} // namespace

void SpecialEventData::RecordEvent(const std::string& name) {
    if (!HasEvent(name)) m_EventRecords.Add(name);
}

// An unknown key reads as 0, so a total needs no setup before its first increment.
int SpecialEventData::GetData(const std::string& key) const {
    const int index = m_DataKeys.IndexOf(key);
    return index >= 0 && m_DataValues.HasIndex(index) ? m_DataValues[index] : 0;
}

void SpecialEventData::SetData(const std::string& key, int value) {
    const int index = m_DataKeys.IndexOf(key);
    if (index >= 0 && m_DataValues.HasIndex(index)) {
        m_DataValues[index] = value;
        return;
    }
    // Key and value are added together, because a value is found by the position of its key.
    m_DataKeys.Add(key);
    m_DataValues.Add(value);
}

std::string SpecialEventData::ToJson() const {
    nlohmann::ordered_json json;
    json["m_UserID"] = m_UserID;
    json["m_EventRecords"] = std::vector<std::string>(m_EventRecords.begin(), m_EventRecords.end());
    json["m_DataKeys"] = std::vector<std::string>(m_DataKeys.begin(), m_DataKeys.end());
    json["m_DataValues"] = std::vector<int>(m_DataValues.begin(), m_DataValues.end());
    return json.dump();
}

// Throws when the text is not JSON, the user id is absent or the lists differ in length; InitUser
// catches this and starts a new record. Absent lists count as empty.
SpecialEventData SpecialEventData::FromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    SpecialEventData data;
    data.m_UserID = json.at("m_UserID").get<int>();
    for (const auto& name : json.value("m_EventRecords", nlohmann::json::array())) data.m_EventRecords.Add(name);
    for (const auto& key : json.value("m_DataKeys", nlohmann::json::array())) data.m_DataKeys.Add(key);
    for (const auto& value : json.value("m_DataValues", nlohmann::json::array())) data.m_DataValues.Add(value);
    // Each count is found by the position of its key: lists that do not pair up cannot be trusted.
    if (data.m_DataKeys.Count() != data.m_DataValues.Count()) throw std::runtime_error("the counts do not pair up");
    return data;
}

void SpecialEventManager::SetItemLookup(ItemLookup lookup) { g_ItemLookup = lookup; }

void SpecialEventManager::SetShipClassLookup(ShipClassLookup lookup) { g_ShipClassLookup = lookup; }

// Has to be called before the manager is constructed, since the constructor looks at the feed only
// once.
void SpecialEventManager::SetPurchaseFeed(PurchaseFeed hear, PurchaseFeed stop) {
    g_HearPurchases = hear;
    g_StopHearingPurchases = stop;
}

SpecialEventManager::SpecialEventManager() {
    // Registered with this object as its target, which is what OnDispose removes it by.
    Scene::OnLoaded().Add({this, [this](const std::string&) { OnSceneLoaded(); }});
    if (g_HearPurchases) g_HearPurchases(*this);
}

void SpecialEventManager::OnDispose() {
    Scene::OnLoaded().RemoveTarget(this);
    if (g_StopHearingPurchases) g_StopHearingPurchases(*this);
    TInstanceLite::OnDispose();
}

// A true result also means that the record exists, so callers may use m_SpecialEventData without a
// check of their own.
bool SpecialEventManager::Available() const {
    const Ptr<LoginService> login = LoginService::Existing();
    if (!m_SpecialEventData || !login || !login->IsLogined()) return false;
    return login->ServerTimeInt64() - int64_t{login->BaseInfo()->regist_time} < kFirstDays;
}

void SpecialEventManager::InitUser(int nUserID, int nPayPoints) {
    // A record stays for the run, unless another player logs in: their counts are their own.
    if (!m_SpecialEventData || m_SpecialEventData->UserID() != nUserID) {
        std::optional<SpecialEventData> stored;
        if (const std::string text = Preferences::GetString(SPECIAL_EVENT_DATA); !text.empty()) {
            try {
                stored = SpecialEventData::FromJson(text);
            } catch (const std::exception& error) {
                Log::Error("SpecialEventManager - the stored record is unreadable: {}", error.what());
            }
        }
        // The preferences hold a single record. One that belongs to another player is not used,
        // and the next successful Save overwrites it.
        if (!stored || stored->UserID() != nUserID) {
            stored = SpecialEventData();
            stored->SetUserID(nUserID);
        }
        m_SpecialEventData = std::move(stored);
    }
    // Runs at each call, even when the record was already loaded, so points gained since then can
    // still reach a milestone.
    OnPurchase(nPayPoints);
}

void SpecialEventManager::SendEvent(const std::string& name) {
    if (!Available() || m_SpecialEventData->HasEvent(name)) return;
    SendAnalyticsEvent(name);
    // Recorded and saved right after sending, so that a restart does not send the event again.
    m_SpecialEventData->RecordEvent(name);
    Save();
}

void SpecialEventManager::Save() {
    if (!Available()) return;
    Preferences::SetString(SPECIAL_EVENT_DATA, m_SpecialEventData->ToJson());
    Preferences::Save();
}

// Sends every milestone the new total has reached, not just the highest. With 140 ships stored and
// 45 added, the total of 185 sends "build_ships_180" and "build_ships_150" but not
// "build_ships_220".
void SpecialEventManager::Count(const std::string& key, int64_t increment,
                                std::initializer_list<Milestone> milestones) {
    if (!Available()) return;
    const int64_t total = m_SpecialEventData->GetData(key) + increment;
    for (const Milestone& milestone : milestones) {
        if (total >= milestone.threshold) SendEvent(milestone.event);
    }
    // The sum is made in 64 bits and clamped here, so a very large total stays at the limit of an
    // int instead of wrapping round.
    m_SpecialEventData->SetData(key, static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
    Save();
}

void SpecialEventManager::OnPurchase(int nPayPoints) {
    if (!Available()) return;
    // The points are compared as they come, not added to a stored total. Each threshold is one
    // below the number in its name: 15 points send "purchase_over_15" and "purchase_over_10".
    constexpr Milestone kPoints[] = {{19, "purchase_over_20"}, {14, "purchase_over_15"}, {9, "purchase_over_10"}};
    for (const Milestone& milestone : kPoints) {
        if (nPayPoints >= milestone.threshold) SendEvent(milestone.event);
    }
    Save();
}

void SpecialEventManager::OnTraining(int nShipDesignID, int nCount) {
    Count("TotalShipCount", nCount, {{220, "build_ships_220"}, {180, "build_ships_180"}, {150, "build_ships_150"}});
    // Count returns silently when the period is over, so this is checked again before the class is
    // looked up.
    if (!Available() || !g_ShipClassLookup) return;
    // A plan of parts that the tables lack makes no ship of any class.
    Guard("SpecialEventManager", [&] {
        if (g_ShipClassLookup(nShipDesignID) == kLightCarrierType) SendEvent("build_lc");
    });
}

void SpecialEventManager::OnDetect() {
    Count("TotalDetectCount", 1, {{45, "scan_45"}, {30, "scan_30"}, {15, "scan_15"}});
}

void SpecialEventManager::OnCollectResources() {
    Count("TotalCollectCount", 1, {{50, "collect_50"}, {40, "collect_40"}, {30, "collect_30"}});
}

void SpecialEventManager::OnSceneLoaded() {
    // The total is the number of scenes loaded, not a time, whatever the event names suggest.
    Count("TotalLoadCount", 1, {{340, "scene_duration_340"}, {280, "scene_duration_280"}, {220, "scene_duration_220"}});
}

void SpecialEventManager::OnActivityAward() {
    Count("TotalActivityCount", 1,
          {{15, "daily_reward_day_15"}, {12, "daily_reward_day_12"}, {10, "daily_reward_day_10"}});
}

void SpecialEventManager::OnOnlineSupply() {
    Count("TotalSupplyCount", 1, {{40, "online_supply_40"}, {35, "online_supply_35"}, {30, "online_supply_30"}});
}

void SpecialEventManager::OnBuyItem(int nItemID, int) {
    if (!Available()) return;
    const std::optional<ItemFacts> item = g_ItemLookup ? g_ItemLookup(nItemID) : std::nullopt;
    constexpr int kCountedClasses[] = {1, 2, 3, 4, 6, 7};
    // An item that is unknown, or whose class is not listed (5, for example), adds nothing.
    if (!item || std::ranges::count(kCountedClasses, item->type) == 0) return;
    // The total grows by the item's price, not by one per purchase.
    Count("TotalCashCount", item->price, {{1500, "reduce_gec_3"}, {900, "reduce_gec_2"}, {280, "reduce_gec_1"}});
}

void SpecialEventManager::OnBuild(int nBuildingID, int, int64_t nInstantCost) {
    if (!Available()) return;
    // A build without an instant cost leaves the total alone but can still reach a milestone
    // below.
    if (nInstantCost > 0) {
        Count("TotalInstantCount", nInstantCost, {{1000, "instant_3"}, {500, "instant_2"}, {320, "instant_1"}});
    }
    // Only these exact ids count, and building the same one again sends nothing new.
    switch (nBuildingID) {
    case 105: SendEvent("start_lv5"); break;
    case 404: SendEvent("start_designcenter_lv4"); break;
    case 504: SendEvent("start_shipyard_lv4"); break;
    case 1104: SendEvent("start_radar_lv4"); break;
    default: break;
    }
    Save();
}

} // namespace zen
