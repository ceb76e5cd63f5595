#pragma once

#include "ui/widgets/NumPanel.h"

namespace zen {

/// The count of unread mail on a mail button: the inbox, the reports and the notices, not the saved mail.
class MailNumPanel : public NumPanel {
public:
    void OnStart() override;

private:
    void Refresh();
};

} // namespace zen
