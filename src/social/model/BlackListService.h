#pragma once

#include "core/TService.h"

namespace zen {

/// The players whose chat lines the player does not want to see. The list lives in the login reply; this service asks
/// the server to change it, and changes it only when the server agrees. It starts on first use, after login. Callers
/// keep the list within `BlackListMaxCount` themselves.
class BlackListService : public TService<BlackListService> {
public:
    static constexpr Event<int> ON_BLACK_LIST_CHANGE = "ON_BLACK_LIST_CHANGE"; ///< The player.
    static constexpr Event<> ON_ADD_BLACK_LIST_SUCCESS = "ON_ADD_BLACK_LIST_SUCCESS";
    static constexpr Event<> ON_REMOVE_BLACK_LIST_SUCCESS = "ON_REMOVE_BLACK_LIST_SUCCESS";
    static constexpr Event<> ON_BLACK_LIST_FAIL = "ON_BLACK_LIST_FAIL";

    bool IsInBlackList(int nID) const;
    uint32_t AddToBlackList(int nID) { return ReqChangeBlackForm(nID, true); }
    uint32_t RemoveFromBlackList(int nID) { return ReqChangeBlackForm(nID, false); }
    uint32_t ReqChangeBlackForm(int nID, bool bAdd);
    /// The list itself, in the login reply; an empty one before login.
    List<int>& BlackList() const;
    int BlackListMaxCount();
    static void CleanData(List<int>& list);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;

private:
    void OnChanged(const CmdRspChangeBlackForm& reply);

    int m_BlackListMaxCount = -1;
};

} // namespace zen
