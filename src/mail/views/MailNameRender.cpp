/*
 * Keeps one addressee and whether the server knows it. Each setter wipes the former addressee with
 * Clear, shows a provisional label in NotSatisfiedColor and, unless the answer is at hand, adds
 * its listener and then sends a request. The reply handlers take the listener off again and, on a
 * match, turn the row to SatisfyColor. Listeners must be removed with the same event and method
 * they were added with, which the three Stop methods take care of.
 */
#include "mail/views/MailNameRender.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {

/// The kind of name that the name check looks for.
constexpr int kPlayerName = 3;
/// What the name check answers for a name that nobody has.
constexpr int kNameFree = 1;

Ptr<UnionCreateAndJoinService> Alliance() { return UnionCreateAndJoinService::GetInstance(); }

} // namespace

void MailNameRender::Describe(Type<MailNameRender>& type) {
    type.Field("SatisfyColor", &MailNameRender::SatisfyColor)
        .Field("NotSatisfiedColor", &MailNameRender::NotSatisfiedColor)
        .Field("m_Background", &MailNameRender::m_Background)
        .Field("m_NameText", &MailNameRender::m_NameText);
}

// Flag and colour are set together here, so what the user sees agrees with bIsSatisfy.
void MailNameRender::Show(bool bIsSatisfy) {
    m_bIsSatisfy = bIsSatisfy;
    m_Background->SetColor(bIsSatisfy ? SatisfyColor : NotSatisfiedColor);
}

void MailNameRender::Unknown(const std::string& strLabel) {
    Show(false);
    m_NameText->SetText(strLabel);
}

void MailNameRender::Clear() {
    // Listeners go first, so an answer to an old look-up can't fill in the blank form.
    StopUserSummaries();
    StopUnionSummaries();
    StopNameCheck();
    m_nUserID = m_nAllianceID = 0;
    m_uTransDex = 0;
    m_strUserName.clear();
    m_pUserSimpleInfo = nullptr;
    m_pUnionSimpleInfo = nullptr;
    Unknown("");
}

void MailNameRender::SetnUserID(int nUserID) {
    // Each way of naming the addressee replaces whatever named it before.
    Clear();
    m_nUserID = nUserID;
    Unknown(LM::GetText("com@UnKnowUser"));
    // A summary already held by the service settles the addressee at once, with no listener and no
    // request.
    if (const Ptr<UserSimpleInfo> known = Alliance()->GetUserSimpleInfoByID(nUserID, false)) {
        return SetpUserSimpleInfo(known);
    }
    StopUserSummaries();
    Alliance()->AddEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                 {this, &MailNameRender::OnUserSummaries});
    Alliance()->AddEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                 {this, &MailNameRender::OnUserSummaryFail});
    // The number returned here tells this request's answer from those to other requests on the
    // same service; both user handlers compare it.
    m_uTransDex = Alliance()->reqUserSimpleInfo({nUserID});
}

void MailNameRender::SetnAllianceID(int nAllianceID) {
    Clear();
    m_nAllianceID = nAllianceID;
    Unknown(LM::GetText("com@UnKnowUser"));
    StopUnionSummaries();
    Alliance()->AddEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO,
                                 {this, &MailNameRender::OnUnionSummaries});
    // No request number is kept for alliances, so the answer is matched by union_id alone.
    Alliance()->ReqGetUnionSimpleInfo({nAllianceID});
}

void MailNameRender::SetstrUserName(const std::string& strName) {
    // Entering a confirmed name again costs no request, while an unconfirmed one is asked about
    // again even if it hasn't changed.
    if (strName == m_strUserName && m_bIsSatisfy) return;
    Clear();
    m_strUserName = strName;
    Unknown(strName);
    StopNameCheck();
    Alliance()->AddEventListener(UnionCreateAndJoinService::ON_CHECK_USER_NAME_RESPONSE,
                                 {this, &MailNameRender::OnNameChecked});
    Alliance()->reqCheckWordEnable(strName, kPlayerName);
}

void MailNameRender::SetpUserSimpleInfo(const Ptr<UserSimpleInfo>& pInfo) {
    if (!pInfo) return;
    // Clear must come before the assignments, as it resets the id, the summary and the label. It
    // also ends a look-up still running for the former addressee.
    Clear();
    m_pUserSimpleInfo = pInfo;
    Show(true);
    m_nUserID = pInfo->uin;
    m_NameText->SetText(pInfo->name);
}

void MailNameRender::SetpUnionSimpleInfo(const Ptr<UnionSimpleInfo>& pInfo) {
    if (!pInfo) return;
    Clear();
    m_pUnionSimpleInfo = pInfo;
    Show(true);
    m_nAllianceID = pInfo->union_id;
    // A union_nick of ABC and a union_name of Stars give "(ABC) Stars".
    m_NameText->SetText(fmt::format("({}) {}", pInfo->union_nick, pInfo->union_name));
}

void MailNameRender::OnUserSummaries(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex) {
    // Answers to other requests are passed over with the listeners left in place, so the awaited
    // one can still arrive.
    if (uTransDex != m_uTransDex) return;
    StopUserSummaries();
    for (const Ptr<UserSimpleInfo>& summary : summaries) {
        // SetpUserSimpleInfo clears m_nUserID and then sets it to the same id, so the comparison
        // still holds for the rest of the loop.
        if (summary && summary->uin == m_nUserID) SetpUserSimpleInfo(summary);
    }
}

void MailNameRender::OnUserSummaryFail(int, uint32_t uTransDex) {
    if (uTransDex != m_uTransDex) return;
    StopUserSummaries();
    // The label set by SetnUserID stays, so the row goes on showing the text for an unknown user.
    Show(false);
}

void MailNameRender::OnUnionSummaries(const List<Ptr<UnionSimpleInfo>>& summaries) {
    // The listener goes at the first answer, whether or not it holds the awaited alliance.
    StopUnionSummaries();
    for (const Ptr<UnionSimpleInfo>& summary : summaries) {
        if (summary && summary->union_id == m_nAllianceID) SetpUnionSimpleInfo(summary);
    }
}

void MailNameRender::OnNameChecked(const Ptr<CmdRspCheckName>& reply) {
    StopNameCheck();
    // A free name means no such player, so a flag of 1 fails. The name in the answer must also
    // equal the one typed, since that one may have changed meanwhile.
    if (reply && reply->flag != kNameFree && reply->name == m_strUserName) {
        Show(true);
        // A typed name gains its player id only here; until then m_nUserID is 0.
        m_nUserID = reply->user_id;
        return;
    }
    // The colour needs no change, because SetstrUserName already set NotSatisfiedColor through
    // Unknown.
    m_bIsSatisfy = false;
}

void MailNameRender::StopUserSummaries() {
    // Existing is used instead of GetInstance, and its result checked, because removing listeners
    // has no need of a service that isn't there.
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                      {this, &MailNameRender::OnUserSummaries});
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                      {this, &MailNameRender::OnUserSummaryFail});
    }
}

void MailNameRender::StopUnionSummaries() {
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_UNION_SIMPLE_INFO,
                                      {this, &MailNameRender::OnUnionSummaries});
    }
}

void MailNameRender::StopNameCheck() {
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_CHECK_USER_NAME_RESPONSE,
                                      {this, &MailNameRender::OnNameChecked});
    }
}

// Any of the three look-ups may still be running at this point, so all their listeners are taken
// off.
void MailNameRender::OnDestroy() {
    StopUserSummaries();
    StopUnionSummaries();
    StopNameCheck();
}

} // namespace zen
