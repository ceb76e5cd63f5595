#include "events/views/ComingEventDetailView.h"
#include "events/views/ConfEventView.h"
#include "events/views/EventChooseWithXMLView.h"
#include "events/views/EventDetailView.h"
#include "events/views/EventHelpView.h"
#include "events/views/EventPanel.h"
#include "events/views/StoryView.h"
#include "events/views/TerminateServerView.h"
#include "events/views/rank/RankEventListPanel.h"
#include "events/views/rank/RankEventMainPanel.h"
#include "events/views/rank/RankEventMoveView.h"
#include "events/views/rank/RankEventView.h"
#include "events/views/rank/ShowRankAwardView.h"

namespace zen {

void RegisterEventsComponents() {
    RegisterComponents<EventChooseWithXMLView, EventChooseWithXMLRender, EventPanel, ComingEventDetailView,
                       ComingEventDetailRender, TerminateServerView, EventDetailView, EventDetailFightKPanelRender,
                       EventDetailServerView, EventHelpView>();
    RegisterComponents<RankEventView, RankEventMainPanel, RankEventAwardItem, RankRender, RankEventListPanel,
                       RankItemRender>();
    RegisterComponents<RankEventMoveView, RankEventTabPanel, RankEventAwardRender, RankEventItemPanel,
                       RankEventCardPane, RankEventAniTrigger>();
    RegisterComponents<ConfEventView, ConfEventRender, ConfEventDetailView, ConfEventDetailAwardRender,
                       ConfEventDetailRender>();
    RegisterComponents<StoryView, StoryVList, StoryListRender>();
    RegisterComponents<ShowRankAwardView, RankEventChestInfoRender, RankEventHeroRender, RankEventClickAlertPanel>();
}

} // namespace zen
