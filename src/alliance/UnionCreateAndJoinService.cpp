/*
 * Asks the server whether names are free and keeps its answers by kind and name: a view asks with
 * reqCheckWordEnable and reads getIsNameEnable once the reply has come.
 */
#include "alliance/UnionCreateAndJoinService.h"

namespace zen {

uint32_t UnionCreateAndJoinService::reqCheckWordEnable(const std::string& strName, int nKind) {
    return Send(CmdReqCheckName{.type = nKind, .name = strName});
}

bool UnionCreateAndJoinService::getIsNameEnable(const std::string& strName, int nKind) const {
    // Uses find, since operator[] would add an entry; a name without an answer gives false, just
    // like a taken one.
    const auto kind = m_NameDic.find(nKind);
    if (kind == m_NameDic.end()) return false;
    const auto name = kind->second.find(strName);
    return name != kind->second.end() && name->second;
}

void UnionCreateAndJoinService::resetNameDic() { m_NameDic.clear(); }

void UnionCreateAndJoinService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    if (pCsInfo->cmd == CmdID::RspCheckName) Apply(pCsInfo, &UnionCreateAndJoinService::OnNameChecked);
}

void UnionCreateAndJoinService::OnNameChecked(const Ptr<CmdRspCheckName>& reply) {
    m_NameDic[reply->type][reply->name] = reply->flag == 1;
    if (reply->type == UserName) DispatchEvent(ON_CHECK_USER_NAME_RESPONSE, reply);
}

} // namespace zen
