/*
 * Decides what a request to speed something up does. Excute unpacks the data and sends a job in
 * progress to HurryJob, which finishes it for free, asks the alliance for help or opens the quick
 * purchase. Without such a job, the army information goes straight to the quick purchase.
 */
#include "rules/model/HandleProgressAccCommand.h"

#include "alliance/model/UnionHelpService.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

// The numbers are sent with the help request, so the order matters: Research is 2, Upgrade 3 and
// Dismantling 4.
enum class HelpKind { Construction = 1, Research, Upgrade, Dismantling };

void AskForHelp(HelpKind kind, int id) {
    UnionHelpService::GetInstance()->ReqUnionNeedSpeed(static_cast<int>(kind), id);
}

HelpKind HelpKindOf(const BuildingBaseInfo& building) {
    switch (building.status) {
    case BuildingStatus::kUpgrading: return HelpKind::Upgrade;
    case BuildingStatus::kDismantling: return HelpKind::Dismantling;
    // Any status other than upgrading or dismantling is reported as construction.
    default: return HelpKind::Construction;
    }
}

void AskForHelp(const ProgressInfo& job) {
    // The parameter means a research ID for a research job and a building position for all others.
    // If no building stands at that position, no request is sent.
    const int subject = SplitToList::Convert<int>(job.param);
    if (job.type == ProgressType::ReseacheProgress) {
        AskForHelp(HelpKind::Research, ResearchConfProxy::GetInstance()->GetDataVOByID(subject)->ID);
    } else if (const auto building = BuildingService::GetInstance()->GetBuildingBaseInfoByPos(subject)) {
        AskForHelp(HelpKindOf(*building), building->inst);
    }
}

// The order sets the priority: a free finish comes before help, and help before buying. The
// purchase is therefore offered only once help has been requested for this job.
void HurryJob(const ProgressAccData& data) {
    const Ptr<ProgressInfo>& job = data.ProgressInfo;
    if (ProgressUpdateManager::IsFree(job)) {
        ProgressService::GetInstance()->ReqProgressSpeed(job, 0);
        SoundManager::PlaySound(&SoundManager::m_BtnClickSound);
    } else if (!ProgressService::GetInstance()->HasSendHelp(job)) {
        AskForHelp(*job);
    } else if (data.AdvancedBuildingVO && job->type == ProgressType::TraningProgrss) {
        New<HandleQuickBuyCommand>()->Excute(New<QuickBuyData>(data.AdvancedBuildingVO, job, data.PreView));
    } else {
        New<HandleQuickBuyCommand>()->Excute(New<QuickBuyData>(job, data.PreView));
    }
}

} // namespace

void HandleProgressAccCommand::Excute(const Value& pParam) {
    const Ptr<ProgressAccData> data = pParam.As<ProgressAccData>();
    if (!data) return;
    // Data with nothing to speed up is logged, while a parameter of another type is ignored
    // silently above.
    if (!data->HasAnyProgress()) return Log::Error("HandleProgressAccCommand - ProgressAccCommandData错误!");
    if (data->HasProgress()) return HurryJob(*data);
    New<HandleQuickBuyCommand>()->Excute(New<QuickBuyData>(data->ArmyInfo, data->PreView));
}

} // namespace zen
