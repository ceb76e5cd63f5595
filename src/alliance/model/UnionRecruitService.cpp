/*
 * Sends the recruiting requests and turns the replies into events for the views. Both kinds of
 * recruiting take their text from the recruit view at the moment of sending. Incoming messages are
 * split by command: a recruit notice is filtered before it is announced, a broadcast reply first
 * updates the cash and the alliance's recruit time, and a list reply passes on the ids without
 * storing them.
 */
#include "alliance/model/UnionRecruitService.h"

#include "alliance/views/UnionRecruitView.h"
#include "base/Log.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "tutorial/TutoManager.h"

namespace zen {

uint32_t UnionRecruitService::GetUserList() {
    RequireInit();
    // The rank id chooses which list the server returns, and OnList checks the same id in the
    // reply.
    return Send(CmdReqGetUnionList{.server_id = LoginService::GetInstance()->BaseK(), .rank_id = kCandidateList});
}

uint32_t UnionRecruitService::Recruit(int nLevelMin, int nLevelMax, uint64_t ulStrengthMin, uint64_t ulStrengthMax) {
    RequireInit();
    CmdReqAnnoRecruit request{
        .level_min = nLevelMin, .level_max = nLevelMax, .power_min = ulStrengthMin, .power_max = ulStrengthMax};
    request.info = UnionRecruitView::RecruitMessage();
    return Send(std::move(request));
}

uint32_t UnionRecruitService::Recruit(int nUserID) {
    RequireInit();
    CmdReqInviteUnion request{.union_id = LoginService::GetInstance()->UnionID(), .invite_uin = nUserID};
    request.invite_info = UnionRecruitView::RecruitMessage();
    return Send(std::move(request));
}

bool UnionRecruitService::IsMeantForMe(const CmdNoticeRecruit& notice) {
    // Zero means no limit only when all four bounds are 0. With a minimum level of 5 and a maximum
    // of 0, no level fits.
    if (notice.level_min == 0 && notice.level_max == 0 && notice.power_min == 0 && notice.power_max == 0) return true;
    const DBBaseInfo& base = *LoginService::GetInstance()->BaseInfo();
    const uint64_t strength = base.score;
    // Both ends are included: for levels 10 to 20, a player of level 20 passes and one of level 21
    // does not.
    return base.level >= notice.level_min && base.level <= notice.level_max && strength >= notice.power_min &&
           strength <= notice.power_max;
}

void UnionRecruitService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::NoticeRecruit: return OnNotice(pCsInfo);
    case CmdID::RspAnnoRecruit: return OnBroadcast(pCsInfo);
    case CmdID::RspGetUnionList: return OnList(pCsInfo);
    default: return;
    }
}

const HeardBy<UnionRecruitService> kUnionRecruitServiceHears{CmdID::NoticeRecruit, CmdID::RspAnnoRecruit,
                                                             CmdID::RspGetUnionList};

void UnionRecruitService::OnNotice(const Ptr<CsInfo>& pCsInfo) {
    // A player who already has an alliance is left undisturbed, before the body is even read.
    if (pCsInfo->result != 0 || LoginService::GetInstance()->HasUnion()) return;
    const Ptr<CmdNoticeRecruit> notice = BodyOf<CmdNoticeRecruit>(*pCsInfo);
    if (!notice) return Log::Error("NoticeRecruit 回包数据错误!");
    if (!TutoManager::IsTutoFinished()) return Log::Warning("未出新手,但收到联盟邀请!");
    if (IsMeantForMe(*notice)) DispatchEvent(ON_NOTICE_RECRUIT, notice);
}

void UnionRecruitService::OnBroadcast(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_RECRUIT_USER_FAIL);
    const Ptr<CmdRspAnnoRecruit> reply = BodyOf<CmdRspAnnoRecruit>(*pCsInfo);
    if (!reply) return Log::Error("RspAnnoRecruit 回包数据错误!");
    const auto login = LoginService::GetInstance();
    login->UpdateResource(ResourceEnum::Cash, reply->cash);
    // The time is stored before the event, so listeners read the new one. Without an alliance
    // record it is dropped, yet success is still announced.
    if (const Ptr<DBUnionData> alliance = login->LoginInfo()->union_data) alliance->recruit_time = reply->recruit_time;
    DispatchEvent(ON_RECRUIT_USER_SUCCESS);
}

void UnionRecruitService::OnList(const Ptr<CsInfo>& pCsInfo) {
    if (pCsInfo->result != 0) return DispatchEvent(ON_GET_USER_LIST_FAIL);
    const Ptr<CmdRspGetUnionList> reply = BodyOf<CmdRspGetUnionList>(*pCsInfo);
    if (!reply) return Log::Error("RspGetUnionList 回包数据错误!");
    // The same command can answer for another list, which is ignored here.
    if (reply->rank_id == kCandidateList) DispatchEvent(ON_GET_USER_LIST_SUCCESS, reply->union_id_list);
}

} // namespace zen
