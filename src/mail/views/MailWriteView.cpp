/*
 * Sets up the panel that writes a mail according to how the window was opened. The opener's
 * InitView call comes between OnCreate, which finds the panel, and OnStart, which reads what was
 * stored and starts the panel. An alliance mail is the exception and reaches the panel at once.
 */
#include "mail/views/MailWriteView.h"

#include "core/LM.h"
#include "mail/model/MailVO.h"
#include "mail/views/MapMarkView.h"
#include "mail/views/SendMailPanel.h"
#include "ui/view/Alert.h"

namespace zen {

void MailWriteView::Describe(Type<MailWriteView>& type) {
    type.Field("m_SendMailPanel", &MailWriteView::m_SendMailPanel)
        .Handler("ShowMapMarkView", &MailWriteView::ShowMapMarkView);
}

Ref<MailWriteView> MailWriteView::create() { return Instantiate<MailWriteView>(kTemplate); }

void MailWriteView::OnCreate() {
    BaseCanvas::OnCreate();
    // Searches the children only if the template did not bind the field.
    if (!m_SendMailPanel) m_SendMailPanel = GetNode()->GetComponentInChildren<zen::SendMailPanel>(Search::All);
}

Ref<MailWriteView> MailWriteView::InitView(const Ptr<MailVO>& pMailVO) {
    m_MailVO = pMailVO;
    return {this};
}

Ref<MailWriteView> MailWriteView::InitViewWithUserID(int nUserID) {
    m_UserID = nUserID;
    return {this};
}

Ref<MailWriteView> MailWriteView::InitViewWithUnionSimpleInfo(const Ptr<UnionSimpleInfo>& pInfo) {
    // Tells OnStart to leave the panel alone, as it is set up right here with the callback that
    // closes the window.
    m_IsUnionAll = true;
    if (m_SendMailPanel) m_SendMailPanel->InitViewWithUnionSimpleInfo(pInfo, {this, &MailWriteView::OnSendSuccess});
    return {this};
}

void MailWriteView::OnStart() {
    BaseCanvas::OnStart();
    if (!m_SendMailPanel) return;
    const Callback<> done{this, &MailWriteView::OnSendSuccessCallBack};
    // A user id other than 0 wins over the other modes. Otherwise a stored mail makes a reply, and
    // no mail means a blank panel.
    if (m_UserID != 0) {
        m_SendMailPanel->InitViewWithUserID(m_UserID, done);
    } else if (!m_IsUnionAll) {
        m_MailVO ? m_SendMailPanel->InitViewWithMessage(m_MailVO, done) : m_SendMailPanel->Init(done);
    }
}

void MailWriteView::ShowMapMarkView() { MapMarkView::create()->initView(MapMarkView::Mail, {}); }

void MailWriteView::OnSendSuccessCallBack() {
    Alert::Show(nullptr, LM::GetText("com@SendMailSuccess"));
    // Passes the same callback again, so the next mail sent from this window is reported as well.
    if (m_SendMailPanel) m_SendMailPanel->Init({this, &MailWriteView::OnSendSuccessCallBack});
}

void MailWriteView::OnSendSuccess() {
    Alert::Show(nullptr, LM::GetText("com@SendMailSuccess"));
    DestroyCanvas();
}

} // namespace zen
