/*
 * Runs the mailbox window on top of the shared mail session. Choosing a tab clears the opened
 * mail, starts a session for that box and shows the loading panel until the session reports a
 * change, which fills the list. Changes in mails or selection only raise a flag, and the next late
 * update renews the unread badges. Replies about pages and deletions renew the limit label if they
 * concern the open tab. Selecting, loading more and deleting are passed on to the session, which
 * is disposed of with the window.
 */
#include "mail/views/MailView.h"

#include "core/CP.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "mail/model/MailService.h"
#include "mail/views/MailMessageView.h"
#include "mail/views/MailSession.h"
#include "mail/views/MailSystemMessageView.h"
#include "mail/views/MailWriteView.h"
#include "mail/views/ReportPanel.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/widgets/NumPanel.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr std::string_view kContentBackground = "bg";
constexpr std::string_view kLoadMorePath = "MailView/Panel/Panel/Panel_Read/Panel/Mask/List/Button";

} // namespace

void MailView::Describe(Type<MailView>& type) {
    type.Field("m_SimpleTab", &MailView::m_SimpleTab)
        .Field("m_InBoxNum", &MailView::m_InBoxNum)
        .Field("m_ReportNum", &MailView::m_ReportNum)
        .Field("m_NoticeNum", &MailView::m_NoticeNum)
        .Field("m_MailList", &MailView::m_MailList)
        .Field("m_LoadMoreBtn", &MailView::m_LoadMoreBtn)
        .Field("m_LoadingPanel", &MailView::m_LoadingPanel)
        .Field("m_NoMessageLabel", &MailView::m_NoMessageLabel)
        .Field("m_LimitLabel", &MailView::m_LimitLabel)
        .Field("m_TitleLabel", &MailView::m_TitleLabel)
        .Field("m_SelectAllToggle", &MailView::m_SelectAllToggle)
        .Field("m_MainPanelButton", &MailView::m_MainPanelButton)
        .Field("contentParent", &MailView::m_ContentParent)
        .Handler("OnLoadMoreBtnClick", &MailView::OnLoadMoreBtnClick)
        .Handler("OnToggleChange", &MailView::OnToggleChange)
        .Handler("delAllMailBtn", &MailView::delAllMailBtn)
        .Handler("writeANewMailBtn", &MailView::writeANewMailBtn)
        .Handler("newDelMailBtn", &MailView::newDelMailBtn)
        .Handler("OnCloseBtnClick", &MailView::OnCloseBtnClick)
        .Handler("OnDeleteBtnClick", &MailView::OnDeleteBtnClick)
        .Handler("OnReadBtnClick", &MailView::OnReadBtnClick);
}

Ref<MailView> MailView::Create() { return Instantiate<MailView>(kTemplate); }

int MailView::SimpleTabSelectIndex() const { return m_SimpleTab->SelectedIndex(); }

void MailView::OnCreate() {
    BaseCanvas::OnCreate();
    const auto session = MailSession::GetInstance();
    session->Initialize();
    // Indexed by tab and not by box number: entry 0 is the limit of box 1.
    m_NumLimitList = ParamConfProxy::GetInstance()->GetListParam<int>("email_max_limit_client");
    m_SimpleTab->OnTabChangeEvent.Add({this, &MailView::OnTabChange});
    m_TitleLabel->SetText(LM::GetText("com@mailbox"));

    const auto mail = MailService::GetInstance();
    mail->Listen(MailService::ON_MAIL_INFO_CHANGE, {this, &MailView::Invalidate});
    mail->Listen(MailService::ON_GET_MAIL_SIMPLE_INFO_SUCCESS, {this, &MailView::OnPage});
    mail->Listen(MailService::ON_DELETE_MAIL_SUCCESS, {this, &MailView::OnDeleted});
    session->Listen(MailSession::ON_SELECT_CHANGE, {this, &MailView::Invalidate});
    session->Listen(MailSession::ON_SESSION_CHANGE, {this, &MailView::OnSessionChange});
    session->Listen(MailSession::DESTROY_MAIL_CONTENT, {this, &MailView::RemoveContent});
}

void MailView::OnDestroy() {
    // Existing may give null during teardown, so both services are tested. The session is disposed
    // of only while the mail service is still there.
    if (MailService::Existing()) {
        if (const auto session = MailSession::Existing()) session->Dispose();
    }
    BaseCanvas::OnDestroy();
}

void MailView::OnLateUpdate() {
    // Several changes within one frame lead to one refresh of the badges.
    if (std::exchange(m_bInvalidate, false)) RefreshBadges();
}

// Puts the window into its loading state: old content and rows go, and the "no message" label and
// the load button are hidden. OnSessionChange ends that state when the session has something to
// report.
void MailView::OnTabChange(int nIndex) {
    RemoveContent();
    SendAnalyticsEvent("mail_tab", nIndex);
    m_MainPanelButton->SetActive(true);
    // Tab indexes start at 0 and box numbers at 1, so tab 2 opens box 3.
    MailSession::GetInstance()->CreateSession(static_cast<MailType>(nIndex + 1));
    m_LoadingPanel->SetActive(true);
    m_NoMessageLabel->SetActive(false);
    m_MailList->GetNode()->SetActive(true);
    // Takes the rows of the previous box away, so they are not shown under the new tab while its
    // page loads.
    m_MailList->SetDataProvider(nullptr);
    m_LoadMoreBtn->GetNode()->SetActive(false);
    Invalidate();
}

void MailView::OnSessionChange() {
    const auto session = MailSession::GetInstance();
    m_MailList->SetDataProvider(session->pMailVOList());
    m_LoadingPanel->SetActive(false);
    // The "no message" label is decided here and not in OnTabChange, because an empty list means
    // nothing until the session has reported.
    const bool any = !session->pMailVOList().Empty();
    m_NoMessageLabel->SetActive(!any);
    // With 20 mails loaded out of 45 the button shows; with 45 out of 45, or with an empty list,
    // it does not.
    m_LoadMoreBtn->GetNode()->SetActive(any && session->nLoadCount() < session->nTotalNum());
}

void MailView::RefreshBadges() {
    // The counts come from the mail service and not from the session, so boxes that are not open
    // have their badges renewed too.
    const auto mail = MailService::GetInstance();
    m_InBoxNum->SetValue(mail->GetUnReadMailNumByType(int(MailType::InBox)));
    m_ReportNum->SetValue(mail->GetUnReadMailNumByType(int(MailType::Report)));
    m_NoticeNum->SetValue(mail->GetUnReadMailNumByType(int(MailType::Notice)));
}

void MailView::OnPage(const Ptr<CmdRspGetMailSimpleInfo>& page) {
    if (page) OnBoxCountChange(page->type);
}

void MailView::OnDeleted(const Ptr<CmdRspDelMail>& deleted) {
    if (deleted) OnBoxCountChange(deleted->type);
}

// Both page and deletion replies end here with the number of the box they concern.
void MailView::OnBoxCountChange(int nBox) {
    const int tab = SimpleTabSelectIndex();
    // With tab 1 open, a reply for box 2 passes and one for box 3 is dropped, since the label
    // describes the open box. A tab without an entry in the limit list leaves the label as it was.
    if (nBox != tab + 1 || !m_LimitLabel || !m_NumLimitList.HasIndex(tab)) return;
    const int total = MailSession::GetInstance()->nTotalNum();
    const int limit = m_NumLimitList[tab];
    m_LimitLabel->SetText(LM::GetText("com@Brackets", LM::GetText(LM::comSlash, total, LM::GetFormat(limit))));
    // Reaching the limit already counts as full: with a limit of 100, a total of 99 is white and
    // 100 is light red.
    m_LimitLabel->SetColor(FontColorExtensionMethods::GetColor(total < limit ? FontColor::WHITE : FontColor::LIGHTRED));
}

void MailView::OnLoadMoreBtnClick() {
    CP::Record(kLoadMorePath);
    const uint32_t request = MailSession::GetInstance()->LoadMore();
    // The request number ties the button's loading state to this one request.
    ButtonLoading::Show(request, m_LoadMoreBtn);
}

// The toggle's own value is ignored and the counts decide. With 5 of 20 loaded mails selected, all
// get selected; with 20 of 20, the selection is cleared. An empty list takes the clearing branch,
// as 0 is not below 0.
void MailView::OnToggleChange(bool /*bIsOn*/) {
    const auto session = MailSession::GetInstance();
    if (session->nSelectCount() < session->nLoadCount()) {
        session->SelectALL();
    } else {
        session->RemoveALL();
    }
}

void MailView::delAllMailBtn() {
    // An empty list may only mean that the page has not come, or did not: the server would still wipe the box.
    // Only a box that the server has counted as empty goes without the question, and then there is nothing to send.
    if (MailSession::GetInstance()->IsKnownEmpty()) return;
    // Nothing is deleted here; the deletion hangs on the confirming callback alone.
    Alert::Show(LM::GetText("com@ConfirmToDel"), {this, &MailView::ComfirmToDelAllMail}, {});
}

void MailView::ComfirmToDelAllMail() {
    SendAnalyticsEvent("delete_all_mail");
    // The order matters: DeleteSelected works on the selection, so everything has to be selected
    // first.
    MailSession::GetInstance()->SelectALL();
    MailSession::GetInstance()->DeleteSelected();
}

void MailView::writeANewMailBtn() {
    SendAnalyticsEvent("btn_compose_mail");
    MailWriteView::create()->SetPreView(GetNode(), true);
}

// The window does not keep track of which kind of content is open. It asks the node tree for the
// three kinds of panel and lets those it finds run their own delete handling; with none open,
// nothing happens.
void MailView::newDelMailBtn() {
    for (const auto& panel : GetNode()->GetComponentsInChildren<MailMessageView>()) panel->OnDeleteBtnClick();
    for (const auto& panel : GetNode()->GetComponentsInChildren<MailSystemMessageView>()) panel->OnDeleteBtnClick();
    for (const auto& panel : GetNode()->GetComponentsInChildren<ReportPanel>()) panel->OnDeleteBtnClick();
}

void MailView::RemoveContent() {
    // With no content area or no children there is nothing to close, and the session's current
    // mail id is left alone.
    if (!m_ContentParent || m_ContentParent->ChildCount() == 0) return;
    // Goes from the last child to the first, so that removing one cannot shift the indexes still
    // to be visited.
    for (int i = m_ContentParent->ChildCount() - 1; i >= 0; --i) {
        const Ref<Node> child = m_ContentParent->Child(i);
        if (child->Name() != kContentBackground) child->Destroy();
    }
    // No mail is open any more, and 0 records that in the session.
    if (const auto session = MailSession::Existing()) session->CurrentMailInstID = 0;
}

void MailView::OnCloseBtnClick() {
    // Drops the selection before the window goes, so that it does not outlast the window.
    if (const auto session = MailSession::Existing()) session->RemoveALL();
    DestroyCanvas();
}

} // namespace zen
