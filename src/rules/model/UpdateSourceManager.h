#pragma once

#include "core/ResourceEnum.h"
#include "engine/scene/Component.h"

#include <array>

namespace zen {

/// Grows the player's resources between the server's snapshots, and turns a burst of changes into one event.
///
/// Each second it works every amount out afresh from the last snapshot, so a pause loses nothing. It stands on a node
/// of its own in a scene that follows the login; the first one stays for good, and later ones remove themselves.
class UpdateSourceManager : public Component {
public:
    /// Empty until that scene has been opened.
    static Ref<UpdateSourceManager> GetInstance();
    static bool HasInstance() { return bool(GetInstance()); }

    // How much can be stored. A special mission's penalty lowers that to the protected amount.

    uint64_t EnergyMax() const { return MaxOf(kEnergy); }
    uint64_t MineralMax() const { return MaxOf(kMineral); }
    uint64_t CrystalMax() const { return MaxOf(kCrystal); }
    uint64_t AlloyMax() const { return MaxOf(kAlloy); }

    // Whether the last snapshot had reached that.

    bool EnergyFull() const { return m_Stores[kEnergy].isFull; }
    bool MineralFull() const { return m_Stores[kMineral].isFull; }
    bool CrystalFull() const { return m_Stores[kCrystal].isFull; }
    bool AlloyFull() const { return m_Stores[kAlloy].isFull; }

    /// LoginService announces all that was reported here once nothing more has come for a moment.
    void DispatchUpdateSource(ResourceEnum pResourceEnum);

    /// The same for the number of explorations, which DetectService announces.
    void DispatchUpdateDetect();

    /// One tick.
    void Grow();

    /// Works out which penalties lower the caps.
    void OnSpecialMissionChange();

    void OnCreate() override;
    void OnStart() override;

private:
    enum Stock { kEnergy, kMineral, kCrystal, kAlloy, kStockCount };

    struct Store {
        std::optional<uint64_t> penaltyMax;
        bool isFull = false;
    };

    uint64_t MaxOf(Stock stock) const;

    void GrowStock(Stock stock, uint64_t amount, int64_t perHour, uint32_t since);
    void GrowJumpPower();
    void GrowAllianceStock();
    void GrowExplorations();
    void GrowHull();

    void AnnounceResources();
    void AnnounceExplorations();

    std::array<Store, kStockCount> m_Stores;
    /// What has changed since the last announcement.
    ResourceEnum m_ResourcEnum = ResourceEnum::None;
    uint64_t m_MaxPower = 0;
    int64_t m_PowerSpeed = 0;
    int64_t m_MaxDetectCount = 0;
    int64_t m_DetectTimeInterval = 0;
};

} // namespace zen
