/*
 * Shows the mail service's unread total when the panel starts and again on ON_MAIL_INFO_CHANGE,
 * and does nothing while no service exists.
 */
#include "mail/views/MailNumPanel.h"

#include "mail/model/MailService.h"

namespace zen {

void MailNumPanel::OnStart() {
    const auto mail = MailService::Existing();
    if (!mail) return;
    mail->Listen(MailService::ON_MAIL_INFO_CHANGE, {this, &MailNumPanel::Refresh});
    Refresh();
}

void MailNumPanel::Refresh() {
    if (const auto mail = MailService::Existing()) SetValue(mail->GetALLUnReadMailNum());
}

} // namespace zen
