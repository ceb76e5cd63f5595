#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class MailVO;
class SendMailPanel;

/// The window that writes a mail: blank, as a reply, to a player given by id, or to the player's whole alliance. The
/// opener makes at most one of the InitView calls right after `create`; the window starts the panel after that.
class MailWriteView : public BaseCanvas {
public:
    static void Describe(Type<MailWriteView>& type);
    static constexpr char kTemplate[] = "ui/mail/MailWriteView";

    static Ref<MailWriteView> create();

    /// A reply to that mail.
    Ref<MailWriteView> InitView(const Ptr<MailVO>& pMailVO);
    Ref<MailWriteView> InitViewWithUserID(int nUserID);
    Ref<MailWriteView> InitViewWithUnionSimpleInfo(const Ptr<UnionSimpleInfo>& pInfo);

    void ShowMapMarkView();
    /// A mail to a player went out: the panel starts over for the next one.
    void OnSendSuccessCallBack();
    /// A mail to the alliance went out: the window closes.
    void OnSendSuccess();

    const Ref<zen::SendMailPanel>& SendMailPanel() const { return m_SendMailPanel; }

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<zen::SendMailPanel> m_SendMailPanel;
    Ptr<MailVO> m_MailVO;
    int m_UserID = 0;
    bool m_IsUnionAll = false;
};

} // namespace zen
