/*
 * Tracks finished research from one entry per class in the login state, which names the highest
 * row finished in that class. The full list of finished IDs is derived from those entries and
 * cached by GenerateAllFinishedResearchIDList; FinishedIDs rebuilds it when the state object is
 * another one. Replies come through OnSeverMsg: an accepted order may change an entry in place,
 * while a state reply replaces the whole object. Both handlers then rebuild the list and send
 * ON_RESEARCH_CHANGE.
 */
#include "station/research/model/ResearchService.h"

#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressService.h"
#include "station/research/tables/ResearchConfProxy.h"

#include <set>

namespace zen {
namespace {

Ptr<ResearchVO> RowOf(int id) { return ResearchConfProxy::GetInstance()->FindDataVO(id); }

// Ensure comes first so that callers can read `id_list` before the server has sent any research.
Ptr<ReseachInfo> State() {
    const Ptr<DBBuilding> buildings = PlayerRecord(&CUserData::building_info);
    buildings->reseach_info.Ensure();
    return buildings->reseach_info;
}

/// Visits each row once, so a cycle in the table does no harm.
void CollectPrerequisites(const ResearchVO& research, std::set<int>& found) {
    for (const int id : research.PreResearch) {
        const Ptr<ResearchVO> required = RowOf(id);
        if (required && found.insert(id).second) CollectPrerequisites(*required, found);
    }
}

} // namespace

List<Ptr<ReaeachClassInfo>> ResearchService::FinishedReaeachInfoList() const {
    RequireInit();
    if (!LoginService::GetInstance()->IsLogined()) Log::Error("There is no research to read before the login");
    return State()->id_list;
}

List<int> ResearchService::AllFinishedResearchIDList() { return FinishedIDs(); }

bool ResearchService::IsResearchFinished(int nID) { return FinishedIDs().Contains(nID); }

bool ResearchService::IsResearchFinished(const Ptr<ResearchVO>& pResearchVO) {
    return IsResearchFinished(pResearchVO->ID);
}

List<Ptr<ResearchVO>> ResearchService::GetUnfinishedResearch(const List<int>& rowIDs) {
    return rowIDs.Map(RowOf).Where([&](const Ptr<ResearchVO>& row) { return row && !IsResearchFinished(row); });
}

// With level 3 finished the answer is level 4, or level 3 again if nothing follows it. A class
// without an entry, or whose entry has no row, gives its level 1, as does a call before
// Initialize.
Ptr<ResearchVO> ResearchService::GetTopResearchVO(int nClass) const {
    const auto entry = IsInit() ? State()->id_list.FindBy(&ReaeachClassInfo::class_type, nClass) : nullptr;
    if (const Ptr<ResearchVO> finished = entry ? RowOf(entry->id) : nullptr) {
        const Ptr<ResearchVO> next = RowOf(finished->NextResearchID);
        return next ? next : finished;
    }
    return ResearchConfProxy::GetInstance()->GetDataVOByClass(nClass).FindBy(&ResearchVO::Level, 1);
}

Ptr<ProgressInfo> ResearchService::ResearchProgressInfo() const {
    RequireInit();
    return ProgressService::GetInstance()->GetProgressInfo(ProgressType::ReseacheProgress);
}

uint32_t ResearchService::ReqReseach(int nID, int64_t lTime, int64_t lCash) {
    return Send(CmdReqReseach{.id = nID, .cash = static_cast<int>(lCash), .use_time = static_cast<int>(lTime)});
}

uint32_t ResearchService::ReqReseachInfo() { return Send(CmdReqReseachInfo{}); }

void ResearchService::UpdateResearch(int nID) {
    const Ptr<ResearchVO> research = RowOf(nID);
    if (!research) return;
    const Ptr<ReseachInfo> state = State();
    // A class keeps a single entry, so finishing level 4 overwrites the ID of level 3.
    if (const auto entry = state->id_list.FindBy(&ReaeachClassInfo::class_type, research->Class)) {
        entry->id = nID;
    } else {
        state->id_list.Add(Share(ReaeachClassInfo{.class_type = research->Class, .id = nID}));
    }
}

// An entry at level 3 yields levels 1 to 3 of its class, then the prerequisites of that level 3
// row, followed to any depth. The set keeps an ID that is reached both ways just once.
void ResearchService::GenerateAllFinishedResearchIDList() {
    std::set<int> levels;
    std::set<int> prerequisites;
    for (const Ptr<ReaeachClassInfo>& entry : State()->id_list) {
        const Ptr<ResearchVO> highest = RowOf(entry->id);
        if (!highest) continue;
        for (const Ptr<ResearchVO>& level : ResearchConfProxy::GetInstance()->GetDataVOByClass(highest->Class)) {
            if (level->Level <= highest->Level) levels.insert(level->ID);
        }
        CollectPrerequisites(*highest, prerequisites);
    }
    levels.merge(prerequisites);
    m_pAllFinishedResearchIDList = List<int>::From(levels);
    m_ListedState = State();
}

const List<int>& ResearchService::FinishedIDs() {
    RequireInit();
    // Only a different state object is noticed here. UpdateResearch edits entries in place and
    // leaves the object the same, so its caller has to rebuild the list itself.
    if (m_ListedState != State()) GenerateAllFinishedResearchIDList();
    return m_pAllFinishedResearchIDList;
}

// Dropping the remembered state makes the next query rebuild the list, whatever record is present
// then.
void ResearchService::OnReset() {
    m_pAllFinishedResearchIDList.Clear();
    m_ListedState = nullptr;
}

void ResearchService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspReseach: return Apply(pCsInfo, &ResearchService::OnResearchAccepted, ON_RESEARCH_FAIL);
    case CmdID::RspReseachInfo: return Apply(pCsInfo, &ResearchService::OnResearchState);
    default: return;
    }
}

const HeardBy<ResearchService> kResearchServiceHears{CmdID::RspReseach, CmdID::RspReseachInfo};

void ResearchService::OnResearchAccepted(const CmdRspReseach& reply) {
    if (const Ptr<ResearchVO> research = RowOf(reply.id)) {
        // Without a job the research is finished at once. ON_RESEARCH_COMPLETE goes out before the
        // list is rebuilt below, so a listener that asks IsResearchFinished may still get the old
        // answer.
        if (!reply.progress_info) {
            UpdateResearch(reply.id);
            DispatchEvent(ON_RESEARCH_COMPLETE, reply.id);
        }
        if (const auto analytics = AnalyticsManager::Existing()) {
            analytics->CustomEvent("research_start", {{"type", research->Class}, {"level", research->Level}});
        }
    }
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    ProgressService::GetInstance()->UpdateProgressInfo(reply.progress_info);
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    GenerateAllFinishedResearchIDList();
    DispatchEvent(ON_RESEARCH_SUCCESS);
    DispatchEvent(ON_RESEARCH_CHANGE);
}

void ResearchService::OnResearchState(const CmdRspReseachInfo& reply) {
    if (!reply.reseach_info) return LogMissingBody(reply.kCmd);

    // The server lists the class that was finished most recently last.
    const List<Ptr<ReaeachClassInfo>>& classes = reply.reseach_info->id_list;
    const Ptr<ResearchVO> latest = classes.Empty() ? nullptr : RowOf(classes.Last()->id);
    // Has to be compared before the new state is stored, or the ID would always be found and the
    // completion never reported.
    if (latest && !State()->id_list.FindBy(&ReaeachClassInfo::id, latest->ID)) {
        DispatchEvent(ON_RESEARCH_COMPLETE, latest->ID);
    }
    PlayerRecord(&CUserData::building_info)->reseach_info = reply.reseach_info;
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    GenerateAllFinishedResearchIDList();
    DispatchEvent(ON_RESEARCH_CHANGE);
}

} // namespace zen
