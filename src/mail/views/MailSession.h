#pragma once

#include "core/TEvent.h"
#include "core/TEventDispatcher.h"
#include "mail/model/MailVO.h"

namespace zen {

/// The mails of the one box that the mail window shows, loaded page by page, newest first, with the player's
/// selection. It lives as long as the window, and fills in the senders' summaries for the sender lines.
class MailSession : public TEventDispatcher<MailSession> {
public:
    /// The loaded mails or what they hold changed.
    static constexpr Event<> ON_SESSION_CHANGE = "ON_SESSION_CHANGE";
    static constexpr Event<> ON_SELECT_CHANGE = "ON_SELECT_CHANGE";
    /// The open mail's panel must close.
    static constexpr Event<> DESTROY_MAIL_CONTENT = "DESTROY_MAIL_CONTENT";

    int nStartIndex() const { return m_nStartIndex; }
    int nEndIndex() const { return m_nEndIndex; }
    int nTotalNum() const { return m_nTotalNum; }
    const List<Ptr<MailVO>>& pMailVOList() const { return m_pMailVOList; }
    int nLoadCount() const { return m_pMailVOList.Count(); }
    /// The whole box while everything is selected.
    int nSelectCount() const { return m_bIsSelectALL ? m_nTotalNum : m_pSelectInstIDList.Count(); }
    zen::MailType ActiveType() const { return m_eActiveType; }

    /// Starts over with that box and asks for its newest page.
    void CreateSession(zen::MailType eMailType);
    /// Asks for the next older page.
    uint32_t LoadMore();
    bool IsLoadALLMessage() const { return m_pMailVOList.Count() >= m_nTotalNum; }
    /// The server has said that the box holds nothing; not while its first page is awaited or after it failed.
    bool IsKnownEmpty() const { return m_bIsCounted && m_nTotalNum == 0 && m_pMailVOList.Empty(); }
    /// From 1; none outside the loaded mails.
    Ptr<MailVO> GetMailVOByIndex(int nIndex) const;

    bool IsSelected(const MailVO& pMailVO) const { return m_pSelectInstIDList.Contains(pMailVO.InstID); }
    void SelectMail(const MailVO& pMailVO);
    void SelectALL();
    void RemoveALL();
    /// With everything selected, the whole box goes in one request.
    uint32_t DeleteSelected();
    uint32_t ReadSelected();
    /// Only in the client.
    void ReadMailLocal(MailVO& pMailVO);
    void DestroyMailContent() { DispatchEvent(DESTROY_MAIL_CONTENT); }

    /// The mail whose content is open, 0 for none.
    int CurrentMailInstID = 0;

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    void Subscribe(bool on);
    void OnGetMailSimpleInfo(const Ptr<CmdRspGetMailSimpleInfo>& reply);
    void OnGetMailSimpleInfoFail();
    void OnDeleteMailFail();
    void OnReadMailFail();
    void OnSaveMailFail();
    void OnGetUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnGetUserSimpleInfoFail(int nResult, uint32_t uTransDex);
    void OnGetUnionSimpleInfo(const List<Ptr<UnionSimpleInfo>>& summaries);
    void OnGetUnionSimpleInfoFail();
    void OnDeleteMail(const Ptr<CmdRspDelMail>& reply);
    void OnReadMail(const Ptr<CmdRspMarkMail>& reply);
    void OnSaveMail(const Ptr<CmdRspSaveMail>& reply);
    void StopUserSummaries();
    void StopUnionSummaries();
    void RequestUnionSummaries();
    void Clear();

    List<Ptr<MailVO>> m_pMailVOList;
    List<int> m_pFromAllianceIDList;
    List<int> m_pFromUserIDList;
    List<int> m_pSelectInstIDList;
    bool m_bIsSelectALL = false;
    /// A list or delete reply for the active box has given its total.
    bool m_bIsCounted = false;
    zen::MailType m_eActiveType = zen::MailType::InBox;
    uint32_t m_uTransDex = 0;
    int m_nEndIndex = 0;
    int m_nStartIndex = 0;
    int m_nTotalNum = 0;
};

} // namespace zen
