/*
 * Names the component classes of the event screens to `RegisterComponents`, in groups that roughly
 * follow the views: choosing, details, ranking, story, missions and bosses. The classes are passed
 * as template arguments, so a class that is renamed or removed stops the build here instead of
 * failing while running. Nothing happens until `RegisterEventsComponents` is called, and the calls
 * in it hand no results to each other.
 */
#include "events/views/ComingEventDetailView.h"
#include "events/views/ConfEventView.h"
#include "events/views/EventChooseView.h"
#include "events/views/EventChooseWithXMLView.h"
#include "events/views/EventDetailView.h"
#include "events/views/EventHelpView.h"
#include "events/views/EventPanel.h"
#include "events/views/PVPBuildingView.h"
#include "events/views/StoryView.h"
#include "events/views/TerminateServerView.h"
#include "events/views/boss/BossRankEventView.h"
#include "events/views/boss/BossRankMainPanel.h"
#include "events/views/boss/BossRankTipsView.h"
#include "events/views/mission/MissionEventAwardInfoPanel.h"
#include "events/views/mission/MissionEventGetAwardPanel.h"
#include "events/views/mission/MissionEventMissionPanel.h"
#include "events/views/mission/MissionEventView.h"
#include "events/views/rank/RankEventListPanel.h"
#include "events/views/rank/RankEventMainPanel.h"
#include "events/views/rank/RankEventMoveView.h"
#include "events/views/rank/RankEventView.h"
#include "events/views/rank/ShowRankAwardView.h"
#include "events/views/story/PokedexView.h"
#include "events/views/story/StoryAwardPanel.h"
#include "events/views/story/StoryMainPanel.h"

namespace zen {

// Most of these classes have no header of their own name in the list above; they come in with the
// header of a view or panel. When a class moves to another header, that header has to be reachable
// from here too.
void RegisterEventsComponents() {
    RegisterComponents<EventChooseView, EventChooseWorldPanel, EventChooseMissionEventRender, EventChoosePVPPanel>();
    // One call takes any number of classes, so a new one can join the group it belongs to without
    // a call of its own.
    RegisterComponents<EventChooseWithXMLView, EventChooseWithXMLRender, EventPanel, ComingEventDetailView,
                       ComingEventDetailRender, TerminateServerView, EventDetailView, EventDetailFightKPanelRender,
                       EventDetailServerView, EventHelpView>();
    RegisterComponents<PVPBuildingView, PVPBuildingPaperRender>();
    RegisterComponents<RankEventView, RankEventMainPanel, RankEventAwardItem, RankRender, RankEventListPanel,
                       RankItemRender>();
    RegisterComponents<RankEventMoveView, RankEventTabPanel, RankEventAwardRender, RankEventItemPanel,
                       RankEventCardPane, RankEventAniTrigger>();
    RegisterComponents<ConfEventView, ConfEventRender, ConfEventDetailView, ConfEventDetailAwardRender,
                       ConfEventDetailRender>();
    RegisterComponents<StoryView, StoryVList, StoryListRender, StoryMainPanel, StoryTaskRender, StoryAwardPanel,
                       StoryAwardRender>();
    RegisterComponents<PokedexView, PokedexListRender, PokedexRender>();
    RegisterComponents<MissionEventView, MissionEventMainPanel, MissionEventEventPanelRender, MissionEventMissionPanel,
                       MissionEventTaskRender, MissionEventUnFinishTaskRender, MissionEventTaskSubRender>();
    RegisterComponents<MissionEventAwardInfoPanel, MissionEventGradeAwardRender, MissionEventShowAwardView,
                       MissionEventAwardRender, MissionEventShowAwardPoolPanel, MissionEventShowAwardRender>();
    RegisterComponents<MissionEventGetAwardPanel, MissionEventGetAwardRender, MissionEventCriticalStrikeAnimation,
                       MissionEventGetWardAnimation>();
    // `PersonAwardItem` stands among the boss classes although its name does not say so; look for
    // a class by its group here, not by its prefix.
    RegisterComponents<BossRankEventView, BossRankMainPanel, BossRankRankPanel, PersonAwardItem, BossRankTipsView>();
    RegisterComponents<ShowRankAwardView, RankEventChestInfoRender, RankEventHeroRender, RankEventClickAlertPanel>();
}

} // namespace zen
