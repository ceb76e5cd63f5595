/*
 * Passes the component classes of the mail windows to RegisterComponents, in batches that roughly
 * follow the windows: lists, messages, reports, writing, map marks with battle rewards, and
 * monsters. A class is named as a template argument, so a new one needs both its header above and
 * a place in one of the lists.
 */
#include "mail/views/BattleRewardView.h"
#include "mail/views/MailContentPanels.h"
#include "mail/views/MailDescRobRender.h"
#include "mail/views/MailMessageView.h"
#include "mail/views/MailNameRender.h"
#include "mail/views/MailNumPanel.h"
#include "mail/views/MailPositionRender.h"
#include "mail/views/MailRender.h"
#include "mail/views/MailResourceRender.h"
#include "mail/views/MailSystemMessageView.h"
#include "mail/views/MailView.h"
#include "mail/views/MailWriteView.h"
#include "mail/views/MapMarkAlertView.h"
#include "mail/views/MapMarkView.h"
#include "mail/views/ReportInfoView.h"
#include "mail/views/ReportPanel.h"
#include "mail/views/RobPanel.h"
#include "mail/views/SendMailPanel.h"
#include "mail/views/SpyPanel.h"
#include "mail/views/monster/MonsterInfoView.h"
#include "mail/views/monster/MonsterRevengePanel.h"
#include "mail/views/monster/RevengePiratesAlert.h"

namespace zen {

void RegisterMailComponents() {
    RegisterComponents<MailView, MailRender, MailNumPanel, MPanel_Normal, MPanel_Report, MPanel_System>();
    RegisterComponents<MailMessageView, MailSystemMessageView, MailResourceRender, MailDescRobRender>();
    // Some classes, such as SpyReportRender here or MPanel_Normal above, have no header of their
    // own name among the includes; they come in with another one, so an include that looks unused
    // may still be needed.
    RegisterComponents<ReportPanel, RobPanel, SpyPanel, SpyReportRender, SpyReportSubRender, SpyReportSubSubRender>();
    RegisterComponents<ReportInfoView, ReportInfoRender, ReportInfoSubRender>();
    RegisterComponents<MailWriteView, SendMailPanel, MailNameRender, MailPositionRender, SendMailPositionRender>();
    RegisterComponents<MapMarkView, MapMarkRender, MapMarkAlertView, BattleRewardView, BattleRewardPanel>();
    RegisterComponents<RevengePiratesAlert, MonsterInfoView, MonsterInfoPanel, MonsterRevengePanel,
                       MonsterRevengeInfoView>();
}

} // namespace zen
