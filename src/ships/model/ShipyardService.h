#pragma once

#include "core/TService.h"

namespace zen {

class AdvancedBuildingVO;
struct CmdRspTraining;
struct TrainingInfo;

/// Ship training. Each shipyard has a queue in the login state (training_info of the army record), keyed by the
/// shipyard's instance id; place 0 is the ship being built, whose job is the training job whose param is that id.
/// The service patches the queues in place from its replies. Everything throws before Initialize.
///
/// When ON_TRAININGINFO_CHANGE comes, the queue, the premium currency, the resources and the job are all current.
class ShipyardService : public TService<ShipyardService> {
public:
    /// The reply's TrainingInfo, which may be empty.
    static constexpr Event<Ptr<TrainingInfo>> ON_TRAININGINFO_CHANGE = "ON_TRAININGINFO_CHANGE";
    /// Not for a reply that asks to be applied silently.
    static constexpr Event<Ptr<CmdRspTraining>> ON_TRAINING_SUCCESS = "ON_TRAINING_SUCCESS";
    /// The result code.
    static constexpr Event<int> ON_TRAINING_FAIL = "ON_TRAINING_FAIL";
    static constexpr Event<> ON_CANCEL_TRAINING_SUCCESS = "ON_CANCEL_TRAINING_SUCCESS";
    static constexpr Event<> ON_CANCEL_TRAINING_FAIL = "ON_CANCEL_TRAINING_FAIL";

    /// Queues nCount ships of the plan nDesignID. The costs and the time are the client's figures for one ship.
    uint32_t ReqTraining(int nDesignID, int nEnergy, int nMineral, int nCrystal, int nAlloy, int nTimeCost,
                         int nShipyardInst, int nCount, bool bBatchBuild);
    /// Takes the ship at that place, from 0, out of the queue.
    uint32_t ReqCancelTraining(int nDesignID, int nQueueIndex, int nShipyardInst);
    /// Its answer comes as the replies above.
    uint32_t ReqTrainingInfo(int nShipyardInst);

    /// The queue of that shipyard; an empty one, not stored, if it has never trained.
    Ptr<TrainingInfo> GetTrainingInfoByShipyardInst(int nInstID) const;
    /// Replaces the queue of the same shipyard, or adds it.
    void UpdateTrainingInfo(const Ptr<TrainingInfo>& pTrainingInfo);
    /// The stored list itself.
    List<Ptr<TrainingInfo>>& TrainingInfoList() const;

    /// For sorting shipyards: lower levels first, then by instance id. -1, 0 or 1.
    static int SortShipyard(const Ptr<AdvancedBuildingVO>& pVO1, const Ptr<AdvancedBuildingVO>& pVO2);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    template <class Reply>
    void ApplyQueue(const Reply& reply);
    void OnTrained(const Ptr<CmdRspTraining>& reply);
    void OnCancelled(const CmdRspCancelTraining& reply);
};

} // namespace zen
