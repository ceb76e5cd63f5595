/*
 * Keeps the alliance's help list in step with the server and sends the player's requests for help
 * and offers of it. Change notices are merged record by record into the list inside the login
 * data, which the counting and listing methods read afresh on each call, so there is no second
 * copy to maintain. Events go out after a merge to tell listeners what changed. A refused request
 * for help is handled apart: it switches off the help offer on the player's running jobs.
 */
#include "alliance/model/UnionHelpService.h"

#include "base/Log.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "rules/model/ProgressService.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

// Any other change type makes OnListChanged drop the record.
constexpr int kAddedOrChanged = 1;

bool InAlliance() {
    if (!LoginService::HasInstance()) return false;
    const auto login = LoginService::GetInstance();
    return login->IsLogined() && login->HasUnion();
}

// Returns a reference, so callers edit the login record itself. It reads the alliance data without
// a check: call it only after InAlliance() has returned true.
List<Ptr<UnionHelpInfo>>& Requests() { return LoginService::GetInstance()->LoginInfo()->union_data->help_list; }

} // namespace

// With max_num 5, a record that has 4 other helpers is helpable, and one with 5 is full.
bool UnionHelpService::IsHelpable(const UnionHelpInfo& record, int uid) {
    return record.uin != uid && !record.uin_list.Contains(uid) && record.uin_list.Count() < record.max_num;
}

uint32_t UnionHelpService::ReqUnionNeedSpeed(int nType, int nID) {
    RequireInit();
    SoundManager::PlaySound(&SoundManager::m_ClickUnionHelp_Voice);
    return Send(CmdReqUnionNeedSpeed{.type = nType, .id = nID});
}

uint32_t UnionHelpService::ReqHelpAlliance(const List<Ptr<CSUnionSpeedInfo>>& list) {
    RequireInit();
    if (list.Empty()) {
        Log::Error("帮助的数组元素数量不能等于0");
        return 0;
    }
    return Send(CmdReqUnionSpeed{.union_help_inst_list = list});
}

int UnionHelpService::NeedHelpNumWithoutSelf() const {
    if (!InAlliance()) return 0;
    const int me = LoginService::GetInstance()->UID();
    return Requests().Where([&](const Ptr<UnionHelpInfo>& record) { return IsHelpable(*record, me); }).Count();
}

List<Ptr<CSUnionSpeedInfo>> UnionHelpService::HelpableRequests() const {
    List<Ptr<CSUnionSpeedInfo>> list;
    if (!InAlliance()) return list;
    const int me = LoginService::GetInstance()->UID();
    for (const Ptr<UnionHelpInfo>& record : Requests()) {
        if (IsHelpable(*record, me)) list.Add(Share(CSUnionSpeedInfo{.help_inst = record->inst, .uin = record->uin}));
    }
    return list;
}

// The event is sent even when the player is in no alliance and nothing was removed.
void UnionHelpService::RemoveRecord(const Ptr<UnionHelpInfo>& record) {
    RequireInit();
    if (InAlliance()) Requests().Remove(record);
    DispatchEvent(ON_HELP_LIST_CHANGE);
}

void UnionHelpService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // Every message of the connection comes here: the player's standing is looked up only for the service's own.
    switch (pCsInfo->cmd) {
    case CmdID::RspUnionSpeedListChange:
        if (InAlliance()) OnListChanged(pCsInfo);
        return;
    case CmdID::RspUnionNeedHelp:
        if (InAlliance()) OnAsked(pCsInfo);
        return;
    default: return;
    }
}

const HeardBy<UnionHelpService> kUnionHelpServiceHears{CmdID::RspUnionSpeedListChange, CmdID::RspUnionNeedHelp};

void UnionHelpService::OnListChanged(const Ptr<CsInfo>& pCsInfo) {
    // A refused help is the server's answer, not a fault of the client.
    if (pCsInfo->result != 0) return Log::Warning("RspUnionSpeedListChange refused: {}", pCsInfo->result);
    const Ptr<CmdRspUnionSpeedListChange> notice = BodyOf<CmdRspUnionSpeedListChange>(*pCsInfo);
    if (!notice) return;
    const int me = LoginService::GetInstance()->UID();
    List<Ptr<UnionHelpInfo>>& requests = Requests();
    // The records behind the two announcements: the first the player helped, and the first of the player's own that
    // someone else helped.
    Ptr<UnionHelpInfo> helpedByMe;
    Ptr<UnionHelpInfo> helpedMine;
    for (const Ptr<UnionSpeedChangeInfo>& change : notice->change_info_list) {
        const Ptr<UnionHelpInfo>& record = change->helpInfo;
        if (!record) continue;
        // Records are matched by inst, not by pointer, since each notice brings new objects.
        const int index = requests.FindIndex([&](const Ptr<UnionHelpInfo>& old) { return old->inst == record->inst; });
        if (change->type != kAddedOrChanged) {
            if (index >= 0) requests.RemoveAt(index);
            continue;
        }
        // Compares the incoming helpers with the stored ones, so it must be worked out before the
        // list is changed below. A record not yet in the list never counts as newly helped.
        const bool newlyHelped = index >= 0 && record->uin_list.Contains(me) && !requests[index]->uin_list.Contains(me);
        if (record->uin == me && !record->uin_list.Empty()) {
            // The helper count tells real help from a mere refresh: stored 2 and incoming 3 is
            // announced, 3 and 3 is not. An own record seen for the first time with helpers
            // already on it is announced too.
            if (index < 0 || requests[index]->uin_list.Count() != record->uin_list.Count()) {
                if (!helpedMine) helpedMine = record;
            }
        } else if (newlyHelped) {
            // Runs for each record newly helped, though only the first of them is announced.
            LoginService::GetInstance()->UpdateUnionUserData();
            if (!helpedByMe) helpedByMe = record;
        }
        // A request the player has just helped leaves the list instead of being replaced, as it is
        // no longer helpable by the player.
        if (newlyHelped) {
            requests.RemoveAt(index);
        } else if (index < 0) {
            requests.Add(record);
            if (record->uin == me) DispatchEvent(ON_I_SEND_HELP_REQUIRE);
        } else {
            requests[index] = record;
        }
    }
    // Sent after the loop, so listeners see the whole batch applied. However many records changed,
    // each of the two announcements goes out at most once per notice.
    DispatchEvent(ON_HELP_LIST_CHANGE);
    if (helpedByMe) DispatchEvent(ON_HELP_OTHER, helpedByMe);
    if (helpedMine) DispatchEvent(ON_OTHER_HELP, helpedMine);
}

void UnionHelpService::OnAsked(const Ptr<CsInfo>& pCsInfo) {
    const auto progress = ProgressService::GetInstance();
    if (pCsInfo->result == 0) {
        if (const Ptr<CmdRspUnionNeedHelp> reply = Body<CmdRspUnionNeedHelp>(pCsInfo); reply && reply->progress_info) {
            progress->UpdateProgressInfo(reply->progress_info);
        }
        return;
    }
    // Refused: no job offers help again.
    for (const Ptr<ProgressInfo>& job : LoginService::GetInstance()->Home()->progress_info->progress_info) {
        // Jobs already flagged are skipped, so the progress event is sent only for jobs that
        // really change.
        if (job->helpflag == 1) continue;
        job->helpflag = 1;
        progress->DispatchEvent(ProgressService::ON_PROGRESS_UPDATE, job);
    }
}

} // namespace zen
