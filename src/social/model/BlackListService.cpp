/*
 * Keeps the player's blocked IDs by editing the list inside the login data, so there is no second
 * copy to fall out of step. ReqChangeBlackForm just sends; the list changes in OnChanged, when a
 * reply with result 0 arrives, and the events go out after that. Zero entries are removed at start
 * and from each new login reply.
 */
#include "social/model/BlackListService.h"

#include "base/Log.h"
#include "core/ParamConfProxy.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"

namespace zen {
namespace {

constexpr int kAdd = 1;
constexpr int kRemove = 2;

} // namespace

void BlackListService::OnInitialize() {
    TService::OnInitialize();
    CleanData(BlackList());
    m_IsInit = true;
}

// Before login the shared empty list is reset on each call, so whatever a caller adds to it is
// gone at the next call.
List<int>& BlackListService::BlackList() const {
    static List<int> nobody;
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data || !login->BaseInfo()) return nobody = {};
    return login->BaseInfo()->black_form;
}

bool BlackListService::IsInBlackList(int nID) const {
    RequireInit();
    return BlackList().Contains(nID);
}

int BlackListService::BlackListMaxCount() {
    if (m_BlackListMaxCount < 0) m_BlackListMaxCount = ParamConfProxy::GetInstance()->GetParam<int>("blacklist_count");
    return m_BlackListMaxCount;
}

// ChatService uses author 0 for some client-made lines, and a 0 left in here would block them.
void BlackListService::CleanData(List<int>& list) {
    list.RemoveAll([](int id) { return id == 0; });
}

// Blocking player 7 sends uin 7 with flag 1, unblocking sends flag 2.
uint32_t BlackListService::ReqChangeBlackForm(int nID, bool bAdd) {
    RequireInit();
    return Send(CmdReqChangeBlackForm{.uin = nID, .flag = bAdd ? kAdd : kRemove});
}

void BlackListService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspChangeBlackForm:
        if (pCsInfo->result != 0) return DispatchEvent(ON_BLACK_LIST_FAIL);
        return Apply(pCsInfo, &BlackListService::OnChanged);
    case CmdID::RspNewLogin:
        if (const Ptr<CmdRspLogin> reply = BodyOf<CmdRspLogin>(*pCsInfo);
            reply && reply->home_user_data && reply->home_user_data->base_info) {
            CleanData(reply->home_user_data->base_info->black_form);
        }
        return;
    default: return;
    }
}

const HeardBy<BlackListService> kBlackListServiceHears{CmdID::RspChangeBlackForm, CmdID::RspNewLogin};

// Listeners to the change event find the list already updated, and the specific event goes out
// first.
void BlackListService::OnChanged(const CmdRspChangeBlackForm& reply) {
    if (reply.flag == kAdd) {
        BlackList().Add(reply.uin);
        DispatchEvent(ON_ADD_BLACK_LIST_SUCCESS);
    } else if (reply.flag == kRemove) {
        BlackList().Remove(reply.uin);
        DispatchEvent(ON_REMOVE_BLACK_LIST_SUCCESS);
    }
    DispatchEvent(ON_BLACK_LIST_CHANGE, reply.uin);
}

} // namespace zen
