/*
 * Holds the loaded mails of one box and the player's selection, and keeps both in step with server
 * replies. CreateSession picks the box and sends the first request; MailService events then bring
 * the replies, and those for another box are dropped. A list reply is merged, sorted and numbered,
 * after which missing sender summaries are requested, and from them the alliance summaries. Views
 * learn of the results through ON_SESSION_CHANGE and ON_SELECT_CHANGE. The selection is kept as
 * InstIDs, with a separate flag for the whole box, because a box can hold more mails than are
 * loaded.
 */
#include "mail/views/MailSession.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "mail/model/MailService.h"
#include "ui/view/Alert.h"

#include <algorithm>

namespace zen {
namespace {

/// The most mails that one older page asks for.
constexpr int kPageSize = 5;

void Fail(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }

} // namespace

// One table of events serves both directions, so what is added at the start is what is removed at
// the end. Removal takes only a service that already exists and stops quietly if there is none.
void MailSession::Subscribe(bool on) {
    const auto mail = on ? MailService::GetInstance() : MailService::Existing();
    if (!mail) return;
    const auto toggle = [&]<class T>(const Event<T>& event, const EventHandler<T>& handler) {
        if (on) {
            mail->AddEventListener(event, handler);
        } else {
            mail->RemoveEventListener(event, handler);
        }
    };
    using S = MailSession;
    toggle(MailService::ON_GET_MAIL_SIMPLE_INFO_SUCCESS,
           EventHandler<Ptr<CmdRspGetMailSimpleInfo>>{this, &S::OnGetMailSimpleInfo});
    toggle(MailService::ON_GET_MAIL_SIMPLE_INFO_FAIL, Action{this, &S::OnGetMailSimpleInfoFail});
    toggle(MailService::ON_DELETE_MAIL_SUCCESS, EventHandler<Ptr<CmdRspDelMail>>{this, &S::OnDeleteMail});
    toggle(MailService::ON_DELETE_MAIL_FAIL, Action{this, &S::OnDeleteMailFail});
    toggle(MailService::ON_READ_MAIL_SUCCESS, EventHandler<Ptr<CmdRspMarkMail>>{this, &S::OnReadMail});
    toggle(MailService::ON_READ_MAIL_FAIL, Action{this, &S::OnReadMailFail});
    toggle(MailService::ON_SAVE_MAIL_SUCCESS, EventHandler<Ptr<CmdRspSaveMail>>{this, &S::OnSaveMail});
    toggle(MailService::ON_SAVE_MAIL_FAIL, Action{this, &S::OnSaveMailFail});
}

void MailSession::OnInitialize() {
    Clear();
    Subscribe(true);
    TEventDispatcher::OnInitialize();
    m_IsInit = true;
}

void MailSession::OnDispose() {
    Clear();
    Subscribe(false);
    // The Stop methods use GetInstance(), so they are called only while the alliance service
    // exists. They cover a session that ends with a summary request still open.
    if (UnionCreateAndJoinService::Existing()) {
        StopUserSummaries();
        StopUnionSummaries();
    }
    TEventDispatcher::OnDispose();
}

void MailSession::OnGetMailSimpleInfoFail() { Fail("com@GetMailSimpleInfoFail"); }
void MailSession::OnDeleteMailFail() { Fail("com@DeleteMailFail"); }
void MailSession::OnReadMailFail() { Fail("com@ReadMailFail"); }
void MailSession::OnSaveMailFail() { Fail("com@SaveMailFail"); }

// Empties the lists only. The box type, the totals and the two flags are left alone, so
// CreateSession resets the flags itself.
void MailSession::Clear() {
    m_pMailVOList.Clear();
    m_pFromAllianceIDList.Clear();
    m_pFromUserIDList.Clear();
    m_pSelectInstIDList.Clear();
}

void MailSession::CreateSession(zen::MailType eMailType) {
    // The type is set before the request because the reply handlers compare each reply's type with
    // it.
    m_eActiveType = eMailType;
    m_bIsSelectALL = false;
    m_bIsCounted = false;
    Clear();
    MailService::GetInstance()->GetMailSimpleInfoByType(eMailType, 0, 0);
}

// Asks backwards from the place before the oldest one loaded. With m_nStartIndex 12 it asks for 11
// down to 7, which is five mails; with 4 it asks for 3 down to 1, as the lower end never goes
// below 1.
uint32_t MailSession::LoadMore() {
    return MailService::GetInstance()->GetMailSimpleInfoByType(m_eActiveType, m_nStartIndex - 1,
                                                               std::max(m_nStartIndex - kPageSize, 1));
}

// The index matches MailVO::Index, which also counts from 1, so index 1 is the first element of
// the sorted list.
Ptr<MailVO> MailSession::GetMailVOByIndex(int nIndex) const {
    if (nIndex < 1 || nIndex > m_pMailVOList.Count()) return nullptr;
    return m_pMailVOList[nIndex - 1];
}

// Works as a toggle. Taking one mail out also ends the whole-box selection; otherwise
// DeleteSelected would still delete everything, including the mail just taken out.
void MailSession::SelectMail(const MailVO& pMailVO) {
    if (!m_pSelectInstIDList.Contains(pMailVO.InstID)) {
        m_pSelectInstIDList.Add(pMailVO.InstID);
    } else {
        m_bIsSelectALL = false;
        m_pSelectInstIDList.Remove(pMailVO.InstID);
    }
    DispatchEvent(ON_SELECT_CHANGE);
}

// Only loaded mails have InstIDs to add; the flag stands for the rest of the box.
void MailSession::SelectALL() {
    m_bIsSelectALL = true;
    for (const Ptr<MailVO>& mail : m_pMailVOList) {
        if (!m_pSelectInstIDList.Contains(mail->InstID)) m_pSelectInstIDList.Add(mail->InstID);
    }
    DispatchEvent(ON_SELECT_CHANGE);
}

void MailSession::RemoveALL() {
    m_pSelectInstIDList.Clear();
    m_bIsSelectALL = false;
    DispatchEvent(ON_SELECT_CHANGE);
}

uint32_t MailSession::DeleteSelected() {
    const auto mail = MailService::GetInstance();
    // The empty list with the box type stands for the whole box, so mails that were never loaded
    // are included. Otherwise only loaded mails that are selected are sent. The local list changes
    // only when OnDeleteMail receives the reply.
    if (m_bIsSelectALL) return mail->DeleteMail(List<int>{}, m_eActiveType, 0);
    List<Ptr<MailVO>> chosen;
    for (const Ptr<MailVO>& each : m_pMailVOList) {
        if (m_pSelectInstIDList.Contains(each->InstID)) chosen.Add(each);
    }
    return mail->DeleteMail(chosen);
}

uint32_t MailSession::ReadSelected() {
    if (m_bIsSelectALL) {
        m_pSelectInstIDList.Clear();
        for (int place = 0; place < m_nTotalNum; ++place) m_pSelectInstIDList.Add(place);
    }
    return MailService::GetInstance()->ReadMail(m_pSelectInstIDList, m_eActiveType);
}

void MailSession::ReadMailLocal(MailVO& pMailVO) {
    pMailVO.SetReadStatus(true);
    DispatchEvent(ON_SESSION_CHANGE);
}

void MailSession::OnGetMailSimpleInfo(const Ptr<CmdRspGetMailSimpleInfo>& reply) {
    // The player may have switched boxes while the request was under way; a late reply for the old
    // box must not mix into the new list.
    if (!reply || reply->type != static_cast<int>(m_eActiveType)) return;
    m_nStartIndex = reply->begin;
    m_nEndIndex = reply->end;
    m_nTotalNum = reply->having_num;
    m_bIsCounted = true;
    for (const Ptr<MailInfo>& info : reply->maileInfo_list) {
        if (!info) continue;
        const auto mail = New<MailVO>(*info, m_eActiveType);
        // Pages can overlap, so a mail whose InstID is already loaded is not added again; the
        // object already in the list stays.
        const bool known = m_pMailVOList.Any([&](const Ptr<MailVO>& each) { return each->InstID == mail->InstID; });
        if (!known) m_pMailVOList.Add(mail);
    }
    // Sorting has to come before numbering, because Index must equal the mail's place in the
    // sorted list for GetMailVOByIndex.
    m_pMailVOList.Sort([](const Ptr<MailVO>& a, const Ptr<MailVO>& b) { return a->CompareTo(b.Get()) < 0; });
    int place = 0;
    for (const Ptr<MailVO>& mail : m_pMailVOList) {
        mail->Index = ++place;
        // Sender 0 is no player and has no summary to fetch. Two mails from user 8 put 8 on the
        // list once.
        if (mail->UID_From != 0 && !m_pFromUserIDList.Contains(mail->UID_From)) m_pFromUserIDList.Add(mail->UID_From);
    }
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    // The loop runs over a copy because it removes the senders it resolves from m_pFromUserIDList.
    // Only the unresolved ones remain for the request below.
    for (const int sender : List<int>(m_pFromUserIDList)) {
        const Ptr<UserSimpleInfo> known = alliance->GetUserSimpleInfoByID(sender, false);
        if (!known) continue;
        m_pFromAllianceIDList.Add(known->union_id);
        for (const Ptr<MailVO>& mail : m_pMailVOList) {
            if (mail->UID_From == sender) mail->UserSimpleInfo = known;
        }
        m_pFromUserIDList.Remove(sender);
    }
    // Alliance ids come from the sender summaries, so while senders are missing the alliance
    // request waits for OnGetUserSimpleInfo. If all are known already, it can go out at once.
    if (!m_pFromUserIDList.Empty()) {
        alliance->AddEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                   {this, &MailSession::OnGetUserSimpleInfo});
        alliance->AddEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                   {this, &MailSession::OnGetUserSimpleInfoFail});
        // The number is kept so that the handlers can tell the reply to this request from replies
        // to others.
        m_uTransDex = alliance->reqUserSimpleInfo(m_pFromUserIDList);
    } else if (!m_pFromAllianceIDList.Empty()) {
        RequestUnionSummaries();
    }
    DispatchEvent(ON_SESSION_CHANGE);
}

// The listeners are attached just for this request, and either outcome detaches them through
// StopUnionSummaries.
void MailSession::RequestUnionSummaries() {
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->AddEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO,
                               {this, &MailSession::OnGetUnionSimpleInfo});
    alliance->AddEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO_FAIL,
                               {this, &MailSession::OnGetUnionSimpleInfoFail});
    alliance->ReqGetUnionSimpleInfo(m_pFromAllianceIDList);
}

void MailSession::StopUserSummaries() {
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                  {this, &MailSession::OnGetUserSimpleInfo});
    alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                  {this, &MailSession::OnGetUserSimpleInfoFail});
}

void MailSession::StopUnionSummaries() {
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO,
                                  {this, &MailSession::OnGetUnionSimpleInfo});
    alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO_FAIL,
                                  {this, &MailSession::OnGetUnionSimpleInfoFail});
}

void MailSession::OnGetUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex) {
    // The alliance service answers other callers with the same event, so a reply with a different
    // number is ignored and the listeners stay attached for the right one.
    if (uTransDex != m_uTransDex) return;
    StopUserSummaries();
    for (const Ptr<UserSimpleInfo>& summary : summaries) {
        if (!summary) continue;
        for (const Ptr<MailVO>& mail : m_pMailVOList) {
            if (mail->UID_From == summary->uin) mail->UserSimpleInfo = summary;
        }
    }
    for (const Ptr<MailVO>& mail : m_pMailVOList) {
        // The check keeps each alliance from being added twice here: two senders in alliance 7 add
        // one 7.
        if (mail->UserSimpleInfo && !m_pFromAllianceIDList.Contains(mail->UserSimpleInfo->union_id)) {
            m_pFromAllianceIDList.Add(mail->UserSimpleInfo->union_id);
        }
    }
    if (!m_pFromAllianceIDList.Empty()) RequestUnionSummaries();
    DispatchEvent(ON_SESSION_CHANGE);
}

void MailSession::OnGetUserSimpleInfoFail(int, uint32_t uTransDex) {
    // A failure of another request must neither end the wait for this one nor show the player an
    // alert.
    if (uTransDex != m_uTransDex) return;
    StopUserSummaries();
    Fail("com@GetMailSimpleInfoFail");
}

void MailSession::OnGetUnionSimpleInfo(const List<Ptr<UnionSimpleInfo>>& summaries) {
    StopUnionSummaries();
    for (const Ptr<UnionSimpleInfo>& summary : summaries) {
        if (!summary) continue;
        for (const Ptr<MailVO>& mail : m_pMailVOList) {
            // A mail needs its sender's summary first, since the alliance is matched by the
            // union_id in it. All loaded mails from that alliance then share one summary object.
            if (mail->UID_From != 0 && mail->UserSimpleInfo && mail->UserSimpleInfo->union_id == summary->union_id) {
                mail->UnionSimpleInfo = summary;
            }
        }
    }
    DispatchEvent(ON_SESSION_CHANGE);
}

void MailSession::OnGetUnionSimpleInfoFail() {
    StopUnionSummaries();
    Fail("com@GetMailSimpleInfoFail");
}

void MailSession::OnDeleteMail(const Ptr<CmdRspDelMail>& reply) {
    if (!reply || reply->type != static_cast<int>(m_eActiveType)) return;
    m_nTotalNum = reply->having_num;
    m_bIsCounted = true;
    // having_num is what remains in the box. If it is not zero, the mails named in the reply are
    // dropped and the end place moves down by their number: with an end of 20 and three deleted it
    // becomes 17. If it is zero, the list and both places are reset.
    if (reply->having_num != 0) {
        m_pMailVOList.RemoveAll([&](const Ptr<MailVO>& mail) { return reply->index.Contains(mail->InstID); });
        m_nEndIndex -= reply->index.Count();
        // Next and previous walk by these places.
        int place = 0;
        for (const Ptr<MailVO>& mail : m_pMailVOList) mail->Index = ++place;
    } else {
        m_pMailVOList.Clear();
        m_nStartIndex = 0;
        m_nEndIndex = 0;
    }
    // The selected InstIDs may belong to mails that are now gone, so the selection is emptied
    // before the views are told of both changes.
    m_pSelectInstIDList.Clear();
    DispatchEvent(ON_SESSION_CHANGE);
    DispatchEvent(ON_SELECT_CHANGE);
}

void MailSession::OnReadMail(const Ptr<CmdRspMarkMail>& reply) {
    if (!reply || reply->type != static_cast<int>(m_eActiveType)) return;
    // InstIDs in the reply that are not among the loaded mails are simply passed over.
    for (const Ptr<MailVO>& mail : m_pMailVOList) {
        if (reply->index.Contains(mail->InstID)) mail->SetReadStatus(true);
    }
    DispatchEvent(ON_SESSION_CHANGE);
}

void MailSession::OnSaveMail(const Ptr<CmdRspSaveMail>& reply) {
    if (!reply || reply->type != static_cast<int>(m_eActiveType)) return;
    // Here index is a single InstID, unlike the lists in the delete and read replies. If that mail
    // is not loaded, nothing changes and no event is sent.
    const Ptr<MailVO> saved = m_pMailVOList.Find([&](const Ptr<MailVO>& mail) { return mail->InstID == reply->index; });
    if (!saved) return;
    saved->IsSaved = true;
    DispatchEvent(ON_SESSION_CHANGE);
}

} // namespace zen
