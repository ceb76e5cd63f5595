#pragma once

#include "core/TService.h"

namespace zen {

struct CurrentSpecialMissionVO;

/// The emergency storyline that the server runs for the player: whether one runs, its current row, the claim and the
/// buy-out, and which station functions and resources its stage has locked. The locks are item buffs that the server
/// grants; the state lives in the login reply, which the replies patch in place.
class SpecialMissionService : public TService<SpecialMissionService> {
public:
    static constexpr Event<> SPECIAL_MISSION_CHANGE = "SPECIAL_MISSION_CHANGE";

    /// The buffs by which a stage locks a function or cuts a resource.
    enum LockBuff {
        kBuildLock = 701,
        kShipbuildingLock = 702,
        kResearchLock = 703,
        kEnergyCut = 704,
        kMineralCut = 705,
        kCrystalCut = 706,
        kAlloyCut = 707,
    };

    bool isInSpecialMission() const;
    Ptr<CurrentSpecialMissionVO> GetCurrentSpecialMissionVO() const;

    bool IsBuildFuncNotWorking() const { return IsLockActive(kBuildLock); }
    bool IsShipbuildingFuncNotWorking() const { return IsLockActive(kShipbuildingLock); }
    bool IsResearchFuncNotWorking() const { return IsLockActive(kResearchLock); }
    bool IsInResourceDebuff_E() const { return IsLockActive(kEnergyCut); }
    bool IsInResourceDebuff_M() const { return IsLockActive(kMineralCut); }
    bool IsInResourceDebuff_C() const { return IsLockActive(kCrystalCut); }
    bool IsInResourceDebuff_A() const { return IsLockActive(kAlloyCut); }
    bool IsInResourceDebuff() const;

    /// Claims the finished row, or with `isBuyout` pays to end the whole storyline.
    uint32_t ReqGetSpecialMissionAward(bool isBuyout);

    /// Set whenever the storyline's view opens; the mission panel opens it by itself once a run.
    bool IsShowThisPlay = false;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    bool IsLockActive(int buffId) const;
    void OnAward(const CmdRspSpecialMissionAward& reply);
    void OnProgress(const CmdRspMissionProgress& push);
    void BringUpView();
    static void RestoreStationLight();
};

} // namespace zen
