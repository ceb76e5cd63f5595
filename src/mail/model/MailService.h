#pragma once

#include "core/TService.h"
#include "mail/model/MailVO.h"

namespace zen {

class TEvent;

/// How the unread counts of three boxes changed; the saved box has none.
struct MailEvent : Object {
    int nNewc2cNum = 0;
    int nNewReportNum = 0;
    int nNewSelfNum = 0;
};

/// The mail requests and the player's mail counters. It keeps no mails: the mail window fetches a box page by page
/// and hears the replies through these events. Counts come from the login reply, which a counter notice replaces.
class MailService : public TService<MailService> {
public:
    static constexpr Event<Ptr<CmdRspGetMailSimpleInfo>> ON_GET_MAIL_SIMPLE_INFO_SUCCESS =
        "ON_GET_MAIL_SIMPLE_INFO_SUCCESS";
    static constexpr Event<> ON_GET_MAIL_SIMPLE_INFO_FAIL = "ON_GET_MAIL_SIMPLE_INFO_FAIL";
    /// The reply names the mail that its contents belong to.
    static constexpr Event<Ptr<CmdRspGetMailDesc>> ON_GET_MAIL_DESC_INFO_SUCCESS = "ON_GET_MAIL_DESC_INFO_SUCCESS";
    static constexpr Event<> ON_GET_MAIL_DESC_INFO_FAIL = "ON_GET_MAIL_DESC_INFO_FAIL";
    static constexpr Event<Ptr<CmdRspDelMail>> ON_DELETE_MAIL_SUCCESS = "ON_DELETE_MAIL_SUCCESS";
    static constexpr Event<> ON_DELETE_MAIL_FAIL = "ON_DELETE_MAIL_FAIL";
    static constexpr Event<Ptr<CmdRspSaveMail>> ON_SAVE_MAIL_SUCCESS = "ON_SAVE_MAIL_SUCCESS";
    static constexpr Event<> ON_SAVE_MAIL_FAIL = "ON_SAVE_MAIL_FAIL";
    static constexpr Event<> ON_SEND_MAIL_SUCCESS = "ON_SEND_MAIL_SUCCESS";
    static constexpr Event<> ON_SEND_MAIL_FAIL = "ON_SEND_MAIL_FAIL";
    static constexpr Event<Ptr<CmdRspMarkMail>> ON_READ_MAIL_SUCCESS = "ON_READ_MAIL_SUCCESS";
    static constexpr Event<> ON_READ_MAIL_FAIL = "ON_READ_MAIL_FAIL";
    static constexpr Event<Ptr<MailEvent>> ON_MAIL_INFO_CHANGE = "ON_MAIL_INFO_CHANGE";

    uint32_t GetMailSimpleInfoByType(MailType eMailType, int nStartIndex, int nEndIndex);
    uint32_t GetMailDescInfo(int nID, MailType eMailType);
    uint32_t GetMailDescInfo(const MailVO& pMailVO) {
        return GetMailDescInfo(pMailVO.AttributeInfoID, pMailVO.MailType);
    }
    /// The contents of this mail, if the reply is the one asked for it.
    static Ptr<MailDesc> DescOf(const Ptr<CmdRspGetMailDesc>& reply, const MailVO* pMailVO);
    /// An empty list of ids empties the whole box.
    uint32_t DeleteMail(const List<int>& pInstIDList, MailType eMailType, int nUnReadNum);
    uint32_t DeleteMail(int nInstID, MailType eMailType, int nUnReadNum);
    uint32_t DeleteMail(const MailVO& pMailVO);
    /// An empty list sends nothing and gives 0.
    uint32_t DeleteMail(const List<Ptr<MailVO>>& pMailVOList);
    uint32_t SaveMail(int nInstID, MailType eMailType);
    uint32_t SaveMail(const MailVO& pMailVO) { return SaveMail(pMailVO.InstID, pMailVO.MailType); }
    uint32_t SendMail(const MailVO& pMailVO, bool bIsToAlliance);
    /// An empty list sends nothing and gives 0.
    uint32_t ReadMail(const List<int>& pInstIDList, MailType eMailType);
    uint32_t ReadMail(int nInstID, MailType eMailType) { return ReadMail(List<int>{nInstID}, eMailType); }
    uint32_t ReadMail(const MailVO& pMailVO) { return ReadMail(pMailVO.InstID, pMailVO.MailType); }
    uint32_t ReadMail(const List<Ptr<MailVO>>& pMailVOList);

    /// Never below 0; 0 before login.
    int GetUnReadMailNumByType(int nType) const;
    int GetTotalMailNumByType(int nType) const;
    /// The inbox, reports and notices; what the mail badge shows.
    int GetALLUnReadMailNum() const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    void OnCountersChanged(const CmdRspNoticeMailChange& notice);
};

} // namespace zen
