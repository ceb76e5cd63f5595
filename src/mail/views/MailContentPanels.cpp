/*
 * Each InitView looks up the view component on its own node and forwards the mail to it, doing
 * nothing if that component is absent.
 */
#include "mail/views/MailContentPanels.h"

#include "mail/views/MailMessageView.h"
#include "mail/views/MailSystemMessageView.h"
#include "mail/views/ReportPanel.h"

namespace zen {

void MPanel_Normal::InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>& pPreView, const Ref<Node>& pCloseView) {
    if (const auto panel = GetNode()->GetComponent<MailMessageView>()) panel->InitView(pMailVO, pPreView, pCloseView);
}

// The report view gets empty nodes in place of the two given here.
void MPanel_Report::InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>&, const Ref<Node>&) {
    if (const auto panel = GetNode()->GetComponent<ReportPanel>()) panel->InitView(pMailVO, {}, {});
}

void MPanel_System::InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>&, const Ref<Node>&) {
    if (const auto panel = GetNode()->GetComponent<MailSystemMessageView>()) panel->InitView(pMailVO);
}

} // namespace zen
