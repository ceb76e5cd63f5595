/*
 * Sends the mail requests and turns the server's replies into events. A request returns what Send
 * gives at once; its outcome arrives later in OnSeverMsg, which picks the success or failure event
 * by command and result code. The counters are not held here but in the login data, where the
 * getters read them and OnCountersChanged replaces them. Boxes are numbered 1 to 4 throughout, and
 * BoxOf maps a number to its counters.
 */
#include "mail/model/MailService.h"

#include "base/Log.h"
#include "core/TEvent.h"
#include "engine/assets/Preferences.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

constexpr int kToAlliance = 1;
constexpr int kToPlayer = 2;
constexpr int kSaveFailed = -1;

// Gives null for missing mail data as well as for an unknown number, so callers handle both as an
// empty box.
Ptr<DBMailList> BoxOf(const DBMail* mail, int type) {
    if (!mail) return nullptr;
    switch (type) {
    case 1: return mail->c2c_info;
    case 2: return mail->report_info;
    case 3: return mail->save_info;
    case 4: return mail->self_info;
    default: return nullptr;
    }
}

// Gives a plain pointer into the login data, to be used only until db_mail is replaced.
const DBMail* PlayersMail() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return nullptr;
    return login->Home()->db_mail.Get();
}

// With total_num 12 and recv_num 9 this gives 3. It can fall below 0 if the counters disagree,
// which GetUnReadMailNumByType clamps but OnCountersChanged does not.
int Unread(const Ptr<DBMailList>& box) { return box ? box->total_num - box->recv_num : 0; }

} // namespace

uint32_t MailService::GetMailSimpleInfoByType(MailType eMailType, int nStartIndex, int nEndIndex) {
    return Send(CmdReqGetMailSimpleInfo{.type = int(eMailType), .begin = nStartIndex, .end = nEndIndex});
}

uint32_t MailService::GetMailDescInfo(int nID, MailType eMailType) {
    return Send(CmdReqGetMailDesc{.index = nID, .type = int(eMailType)});
}

Ptr<MailDesc> MailService::DescOf(const Ptr<CmdRspGetMailDesc>& reply, const MailVO* pMailVO) {
    // The reply's index is compared with AttributeInfoID, not InstID, because that is what
    // GetMailDescInfo sends. The box must match too, so a late reply for another mail is ignored.
    if (!reply || !pMailVO || reply->index != pMailVO->AttributeInfoID) return nullptr;
    return reply->type == static_cast<int>(pMailVO->MailType) ? reply->desc : nullptr;
}

uint32_t MailService::DeleteMail(const List<int>& pInstIDList, MailType eMailType, int nUnReadNum) {
    // The sound marks the request, not its success. The other overloads end here, so it plays once
    // for each deletion sent.
    SoundManager::PlaySound(&SoundManager::m_delete_message);
    return Send(CmdReqDelMail{.type = int(eMailType), .index = pInstIDList, .unread_num = nUnReadNum});
}

uint32_t MailService::DeleteMail(int nInstID, MailType eMailType, int nUnReadNum) {
    return DeleteMail(List<int>{nInstID}, eMailType, nUnReadNum);
}

uint32_t MailService::DeleteMail(const MailVO& pMailVO) {
    return DeleteMail(pMailVO.InstID, pMailVO.MailType, pMailVO.IsReaded() ? 0 : 1);
}

uint32_t MailService::DeleteMail(const List<Ptr<MailVO>>& pMailVOList) {
    // This guard matters: an empty id list would reach the server as a request to empty the box.
    if (pMailVOList.Empty()) return 0;
    const List<int> ids = pMailVOList.Map([](const Ptr<MailVO>& mail) { return mail->InstID; });
    const int unread = pMailVOList.CountIf([](const Ptr<MailVO>& mail) { return !mail->IsReaded(); });
    // One request names one box, taken from the last mail, so the list must not mix boxes. Three
    // mails with one unread send three ids and an unread_num of 1.
    return DeleteMail(ids, pMailVOList.Last()->MailType, unread);
}

uint32_t MailService::SaveMail(int nInstID, MailType eMailType) {
    return Send(CmdReqSaveMail{.type = int(eMailType), .index = nInstID});
}

uint32_t MailService::SendMail(const MailVO& pMailVO, bool bIsToAlliance) {
    return Send(CmdReqSendMail{.to_uin = pMailVO.UID_To,
                               .from_uin = pMailVO.UID_From,
                               .content = pMailVO.Message(),
                               .title = pMailVO.Title(),
                               .type = bIsToAlliance ? kToAlliance : kToPlayer,
                               .bookmark_info = pMailVO.MapMarkVOList.Map(
                                   [](const Ptr<MapMarkVO>& mark) { return mark->GetBookmarkInfo(); })});
}

uint32_t MailService::ReadMail(const List<int>& pInstIDList, MailType eMailType) {
    if (pInstIDList.Empty()) return 0;
    return Send(CmdReqMarkMail{.type = int(eMailType), .index = pInstIDList});
}

uint32_t MailService::ReadMail(const List<Ptr<MailVO>>& pMailVOList) {
    if (pMailVOList.Empty()) return 0;
    // As with deletion, the last mail gives the box for the whole list.
    return ReadMail(pMailVOList.Map([](const Ptr<MailVO>& mail) { return mail->InstID; }),
                    pMailVOList.Last()->MailType);
}

int MailService::GetUnReadMailNumByType(int nType) const { return std::max(0, Unread(BoxOf(PlayersMail(), nType))); }

int MailService::GetTotalMailNumByType(int nType) const {
    const Ptr<DBMailList> box = BoxOf(PlayersMail(), nType);
    return box ? box->total_num : 0;
}

int MailService::GetALLUnReadMailNum() const {
    // Box 3, the saved mails, is left out; MailVO treats those as read.
    return GetUnReadMailNumByType(1) + GetUnReadMailNumByType(2) + GetUnReadMailNumByType(4);
}

void MailService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    const int result = pCsInfo->result;
    switch (pCsInfo->cmd) {
    case CmdID::RspGetMailSimpleInfo:
        if (result != 0) return DispatchEvent(ON_GET_MAIL_SIMPLE_INFO_FAIL);
        return DispatchEvent(ON_GET_MAIL_SIMPLE_INFO_SUCCESS, BodyOf<CmdRspGetMailSimpleInfo>(*pCsInfo));
    case CmdID::RspGetMailDesc: {
        const Ptr<CmdRspGetMailDesc> reply = result == 0 ? BodyOf<CmdRspGetMailDesc>(*pCsInfo) : nullptr;
        // A description without a body counts as a failure, while the page, delete and save
        // replies pass their body on as it comes.
        if (!reply) return DispatchEvent(ON_GET_MAIL_DESC_INFO_FAIL);
        return DispatchEvent(ON_GET_MAIL_DESC_INFO_SUCCESS, reply);
    }
    case CmdID::RspDelMail:
        if (result != 0) return DispatchEvent(ON_DELETE_MAIL_FAIL);
        return DispatchEvent(ON_DELETE_MAIL_SUCCESS, BodyOf<CmdRspDelMail>(*pCsInfo));
    case CmdID::RspSaveMail:
        // Only -1 raises the failure event; any other code but 0 ends without an event.
        if (result == kSaveFailed) return DispatchEvent(ON_SAVE_MAIL_FAIL);
        if (result == 0) DispatchEvent(ON_SAVE_MAIL_SUCCESS, BodyOf<CmdRspSaveMail>(*pCsInfo));
        return;
    case CmdID::RspSendMail: return DispatchEvent(result == 0 ? ON_SEND_MAIL_SUCCESS : ON_SEND_MAIL_FAIL);
    case CmdID::RspMarkMail: {
        if (result != 0) return DispatchEvent(ON_READ_MAIL_FAIL);
        const Ptr<CmdRspMarkMail> reply = BodyOf<CmdRspMarkMail>(*pCsInfo);
        // A reply that marks no mails raises neither event.
        if (reply && !reply->index.Empty()) DispatchEvent(ON_READ_MAIL_SUCCESS, reply);
        return;
    }
    case CmdID::RspNoticeMailChange:
        if (result == 0) Apply(pCsInfo, &MailService::OnCountersChanged);
        return;
    default: return;
    }
}

// Keep this list in step with the cases of the switch above.
const HeardBy<MailService> kMailServiceHears{CmdID::RspGetMailSimpleInfo, CmdID::RspGetMailDesc, CmdID::RspDelMail,
                                             CmdID::RspSaveMail,          CmdID::RspSendMail,    CmdID::RspMarkMail,
                                             CmdID::RspNoticeMailChange};

// Compares the new counters with the stored ones, then stores them and tells the listeners. The
// order matters: the differences need the old values, and listeners that ask for counts during the
// event should get the new ones.
void MailService::OnCountersChanged(const CmdRspNoticeMailChange& notice) {
    // A notice without counters is taken as empty boxes, so the stored counts drop to 0.
    const Ptr<DBMail> fresh = notice.mail_info ? notice.mail_info : New<DBMail>();
    const DBMail* old = PlayersMail();
    const auto inbox = BoxOf(fresh.Get(), 1);
    const auto oldInbox = BoxOf(old, 1);
    // The total is compared, not the unread count, so reading mail does not play this sound but a
    // new arrival does.
    if ((inbox ? inbox->total_num : 0) > (oldInbox ? oldInbox->total_num : 0)) {
        SoundManager::PlaySound(&SoundManager::m_NewMail_Voice);
    }
    const auto change = New<MailEvent>();
    // The change is signed: going from 5 unread to 3 gives -2. With no stored counters, the full
    // unread count is the change.
    change->nNewc2cNum = Unread(BoxOf(fresh.Get(), 1)) - Unread(BoxOf(old, 1));
    change->nNewReportNum = Unread(BoxOf(fresh.Get(), 2)) - Unread(BoxOf(old, 2));
    change->nNewSelfNum = Unread(BoxOf(fresh.Get(), 4)) - Unread(BoxOf(old, 4));
    static constexpr const char* kNames[] = {"收件", "报告", "收藏", "日志"};
    for (int box = 1; box <= 4; ++box) {
        const auto counts = BoxOf(fresh.Get(), box);
        Log::Info("{}(Total : {} Recv : {})", kNames[box - 1], counts ? counts->total_num : 0,
                  counts ? counts->recv_num : 0);
    }
    if (Preferences::GetInt(OpenFuncManager::kMailFlag) != 1) {
        // Mail in any box opens the mail button.
        if (const Ref<OpenFuncManager> unlocks = OpenFuncManager::Existing()) unlocks->SetActiveView(true);
    }
    if (LoginService::GetInstance()->LoginInfo() && LoginService::GetInstance()->LoginInfo()->home_user_data) {
        LoginService::GetInstance()->Home()->db_mail = fresh;
    }
    // Unlike the sound above, this one plays for each counter notice.
    SoundManager::PlaySound(&SoundManager::m_new_message);
    DispatchEvent(ON_MAIL_INFO_CHANGE, change);
}

} // namespace zen
