#pragma once

#include "core/TService.h"

#include <map>

namespace zen {

/// Creating and joining alliances. So far it holds the server's word on whether names are free: alliance names, their
/// short tags and player names.
class UnionCreateAndJoinService : public TService<UnionCreateAndJoinService> {
public:
    static constexpr EventName ON_CHECK_USER_NAME_RESPONSE = "ON_CHECK_USER_NAME_RESPONSE"; ///< CmdRspCheckName.

    enum NameKind { UnionName = 1, UnionNick = 2, UserName = 3 };

    /// Asks whether a name of that kind is free.
    uint32_t reqCheckWordEnable(const std::string& strName, int nKind);
    /// Whether the server's last answer for exactly this name said it is free.
    bool getIsNameEnable(const std::string& strName, int nKind) const;
    void resetNameDic();

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnNameChecked(const Ptr<CmdRspCheckName>& reply);

    std::map<int, std::map<std::string, bool>> m_NameDic;
};

} // namespace zen
