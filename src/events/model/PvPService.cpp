/*
 * Sends the event requests and routes the server's replies and notices to the handlers that store
 * them. The request methods only send a command and return what `Send` gives; the answer comes
 * back later through `OnSeverMsg`, which picks a handler by command. The records belong to one
 * pair of player and home server. A login reply or a move of the home server that brings another
 * pair drops them and asks for the whole list again.
 */
#include "events/model/PvPService.h"

#include "events/model/PvPServiceShared.h"
#include "net/HeardCommands.h"

namespace zen {
using namespace pvp;

// The pair is stored before the request goes out, so a later login reply or home move with the
// same pair returns early in `OnAccountChange` and does not ask twice. Without a login nothing is
// asked here, and the login reply starts it instead.
void PvPService::OnInitialize() {
    TService::OnInitialize();
    m_IsInit = true;
    const auto login = LoginService::Existing();
    if (login && login->IsLogined()) {
        m_Account = {login->UID(), login->BaseK()};
        reqGetEventInfoList(login->BaseK(), kAll, 0);
    }
    if (login) login->AddEventListener(LoginService::ON_BASE_K_CHANGE, {this, &PvPService::OnHomeMoved});
    m_CaptureInfoAsked = false;
}

void PvPService::OnDispose() {
    if (const auto login = LoginService::Existing()) {
        login->RemoveEventListener(LoginService::ON_BASE_K_CHANGE, {this, &PvPService::OnHomeMoved});
    }
    TService::OnDispose();
}

void PvPService::OnHomeMoved() {
    const auto login = LoginService::GetInstance();
    if (login->IsLogined()) OnAccountChange(login->UID(), login->BaseK());
}

void PvPService::OnLogin(const CmdRspLogin& reply) {
    if (reply.home_user_data && reply.home_user_data->base_info) {
        OnAccountChange(reply.home_user_data->base_info->uin, reply.home_user_data->base_info->base_k);
    }
}

// An unchanged pair keeps the held records. For a new pair they are emptied before the request, so
// the first records to arrive find nothing held and count as a change of status. No event is
// raised here; listeners hear of the new state when the reply comes.
void PvPService::OnAccountChange(int uid, int k) {
    const std::pair<int, int> account{uid, k};
    if (account == m_Account) return;
    m_Account = account;
    m_PVPInstanceEventInfo = nullptr;
    m_ServerPVPInstanceEventInfo = nullptr;
    m_WorldEInfo = nullptr;
    m_UnionEventInfo = nullptr;
    m_FightEventInfo = nullptr;
    m_RankEventInfo = nullptr;
    m_InstanceEventList.Clear();
    m_CaptureSys.clear();
    m_PVPEvent_K = 0;
    m_isRepressEnd = false;
    reqGetEventInfoList(account.second, kAll, 0);
}

uint32_t PvPService::reqGetEventInfoList(int k, int type, int flag) {
    return Send(CmdReqGetEventList{.k = k, .type = type, .flag = flag});
}

uint32_t PvPService::reqGetEventInfoList(int type) { return reqGetEventInfoList(HomeK(), type, 0); }

uint32_t PvPService::reqGetRankEventList() { return reqGetEventInfoList(HomeK(), kRankKind, 0); }

uint32_t PvPService::reqGetEventInfoByInstId(uint64_t instId, int type) {
    return Send(CmdReqGetEventInfo{.type = type, .inst_id = instId});
}

uint32_t PvPService::reqGetCenterData(int k, int s) { return Send(CmdReqGetCenterData{.k = k, .s = s}); }

uint32_t PvPService::ReqGetHistoryList(int nServer) { return Send(CmdReqGetHistoryList{.k = nServer}); }

uint32_t PvPService::ReqGetFightAward(uint64_t instId, int award_id, int type) {
    return Send(CmdReqGetFightAward{.inst_id = instId, .id = award_id, .type = type});
}

uint32_t PvPService::ReqGetCaptureInfo(int Basek) { return Send(CmdReqGetCaptureInfo{.k = Basek}); }

uint32_t PvPService::ReqGetCaputreSys(int Basek) { return Send(CmdReqGetCaputreSys{.k = Basek}); }

uint32_t PvPService::ReqAvoidWAR(int unionID, int eventID) {
    return Send(CmdReqAvoidWar{.union_id = unionID, .event_id = eventID});
}

// The history, avoid-war and drop handlers take the raw message because they look at its result
// code themselves.
void PvPService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspNewLogin: return Apply(pCsInfo, &PvPService::OnLogin);
    case CmdID::RspGetEventList: return Apply(pCsInfo, &PvPService::OnEventList);
    case CmdID::RspGetEventInfo: return Apply(pCsInfo, &PvPService::OnEventInfo);
    case CmdID::RspGetCenterData: return Apply(pCsInfo, &PvPService::OnCenterData);
    case CmdID::NoticeWorldEvent: return Apply(pCsInfo, &PvPService::OnWorldNotice);
    case CmdID::RspGetHistoryList: return OnHistory(pCsInfo);
    case CmdID::RspGetFightAward: return Apply(pCsInfo, &PvPService::OnFightAward);
    case CmdID::RspGetCaptureInfo: return Apply(pCsInfo, &PvPService::OnCaptureInfo);
    case CmdID::RspGetCaputreSys: return Apply(pCsInfo, &PvPService::OnCaptureSys);
    case CmdID::NoticeFightEvent: return Apply(pCsInfo, &PvPService::OnFightNotice);
    case CmdID::RspAvoidWar: return OnAvoidWar(pCsInfo);
    case CmdID::RspDropEvent: return OnDropEvent(pCsInfo);
    default: return;
    }
}

// Names the same twelve commands as the switch in `OnSeverMsg`; keep the two in step.
const HeardBy<PvPService> kPvPServiceHears{CmdID::RspNewLogin,      CmdID::RspGetEventList,   CmdID::RspGetEventInfo,
                                           CmdID::RspGetCenterData, CmdID::NoticeWorldEvent,  CmdID::RspGetHistoryList,
                                           CmdID::RspGetFightAward, CmdID::RspGetCaptureInfo, CmdID::RspGetCaputreSys,
                                           CmdID::NoticeFightEvent, CmdID::RspAvoidWar,       CmdID::RspDropEvent};

} // namespace zen
