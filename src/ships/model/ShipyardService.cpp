/*
 * Sends the player's training and cancel requests and folds the replies into the training queues
 * kept in the login state. A request changes nothing in those queues. OnSeverMsg sends a
 * successful reply on to ApplyQueue, which stores the new queue, then the currency, resources and
 * job, and dispatches the change event last. Lookups read the same stored list, so a new ship
 * shows there only after its reply.
 */
#include "ships/model/ShipyardService.h"

#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/milestones/SpecialEventManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressService.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/tables/BuildingVO.h"

namespace zen {
namespace {

// Puts the row ID above the instance id in SortShipyard's key: ID 3 with inst 25 gives 30025, ID 2
// with inst 9999 gives 29999. The order by ID holds for instance ids below 10000.
constexpr int64_t kLevelWeight = 10000;

} // namespace

uint32_t ShipyardService::ReqTraining(int nDesignID, int nEnergy, int nMineral, int nCrystal, int nAlloy, int nTimeCost,
                                      int nShipyardInst, int nCount, bool bBatchBuild) {
    RequireInit();
    // Reported at the request, before the server has answered.
    SpecialEventManager::GetInstance()->OnTraining(nDesignID, nCount);
    return Send(CmdReqTraining{
        .army_desc = Share(ArmyDesc{.soldier_type = nDesignID, .soldier_num = nCount}),
        .mineral = nMineral,
        .energy = nEnergy,
        .crystal = nCrystal,
        .alloy = nAlloy,
        .use_time = nTimeCost,
        .ship_yard_id = nShipyardInst,
        .flag = bBatchBuild ? 1 : 0,
    });
}

uint32_t ShipyardService::ReqCancelTraining(int nDesignID, int nQueueIndex, int nShipyardInst) {
    // One request takes out one ship, so the count is fixed at 1.
    return Send(CmdReqCancelTraining{
        .army_desc = Share(ArmyDesc{.soldier_type = nDesignID, .soldier_num = 1}),
        .ship_yard_id = nShipyardInst,
        .index = nQueueIndex,
    });
}

uint32_t ShipyardService::ReqTrainingInfo(int nShipyardInst) {
    return Send(CmdReqTrainingInfo{.ship_yard_id = nShipyardInst});
}

List<Ptr<TrainingInfo>>& ShipyardService::TrainingInfoList() const {
    RequireInit();
    const Ptr<CUserData>& player = LoginService::GetInstance()->Home();
    if (!player) Fail("{}", InitializeError());
    return player->army_info.Ensure().training_info;
}

Ptr<TrainingInfo> ShipyardService::GetTrainingInfoByShipyardInst(int nInstID) const {
    const Ptr<TrainingInfo> queue = TrainingInfoList().FindBy(&TrainingInfo::ship_yard_id, nInstID);
    return queue ? queue : Share(TrainingInfo{.ship_yard_id = nInstID});
}

void ShipyardService::UpdateTrainingInfo(const Ptr<TrainingInfo>& pTrainingInfo) {
    // A reply may carry no queue; the stored ones then stay as they are.
    if (!pTrainingInfo) return;
    List<Ptr<TrainingInfo>>& queues = TrainingInfoList();
    const int index = queues.FindIndex(
        [&](const Ptr<TrainingInfo>& queue) { return queue->ship_yard_id == pTrainingInfo->ship_yard_id; });
    if (index >= 0) {
        // The pointer is swapped, not the contents: whoever holds the old queue must fetch it
        // again to see the change.
        queues[index] = pTrainingInfo;
    } else {
        queues.Add(pTrainingInfo);
    }
}

int ShipyardService::SortShipyard(const Ptr<AdvancedBuildingVO>& pVO1, const Ptr<AdvancedBuildingVO>& pVO2) {
    const auto key = [](const AdvancedBuildingVO& shipyard) {
        const int32_t level = static_cast<int32_t>(static_cast<int64_t>(shipyard.BuildingVO()->ID) * kLevelWeight);
        return static_cast<int64_t>(level) + shipyard.BuildingBaseInfo->inst;
    };
    const int64_t first = key(*pVO1);
    const int64_t second = key(*pVO2);
    return first < second ? -1 : first > second ? 1 : 0;
}

void ShipyardService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspTraining: return Apply(pCsInfo, &ShipyardService::OnTrained, ON_TRAINING_FAIL);
    case CmdID::RspCancelTraining:
        // ON_CANCEL_TRAINING_FAIL carries no result code, unlike ON_TRAINING_FAIL, so the failure
        // is dispatched here, ahead of Apply.
        if (pCsInfo->result != 0) return DispatchEvent(ON_CANCEL_TRAINING_FAIL);
        return Apply(pCsInfo, &ShipyardService::OnCancelled);
    default: return;
    }
}

const HeardBy<ShipyardService> kShipyardServiceHears{CmdID::RspTraining, CmdID::RspCancelTraining};

// Serves both replies because each has training_info, cash, source_change_info and progress_info.
// Listeners read the login state, so the event must stay behind the updates.
template <class Reply>
void ShipyardService::ApplyQueue(const Reply& reply) {
    UpdateTrainingInfo(reply.training_info);
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    ProgressService::GetInstance()->UpdateProgressInfo(reply.progress_info);
    DispatchEvent(ON_TRAININGINFO_CHANGE, reply.training_info);
}

void ShipyardService::OnTrained(const Ptr<CmdRspTraining>& reply) {
    ApplyQueue(*reply);
    // A nonzero notice_flag still updates the queue and dispatches ON_TRAININGINFO_CHANGE; just
    // the success event is held back.
    if (reply->notice_flag == 0) DispatchEvent(ON_TRAINING_SUCCESS, reply);
}

void ShipyardService::OnCancelled(const CmdRspCancelTraining& reply) {
    ApplyQueue(reply);
    DispatchEvent(ON_CANCEL_TRAINING_SUCCESS);
}

} // namespace zen
