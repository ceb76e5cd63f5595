/*
 * Shows the battle between two servers as two lists of captured buildings, the player's server on
 * the left and the enemy on the right. Enabling the tab subscribes to the fight, capture and buff
 * events and then asks for both servers' captures; each reply fills one list and sets the stack
 * tag of the opposite side. A loading panel stays up until both replies have come or both requests
 * have ended. The row renderer paints a building at once from the tables, then adds union names
 * that arrive by callback, provided the row still shows the same building.
 */
#include "alliance/views/country/CountryBattleFightingContent.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/country/CountryBattleView.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/EventBuffVO.h"
#include "events/model/PvPService.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "login/LoginService.h"
#include "net/SocketWrapper.h"
#include "rules/model/BuffService.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

// Compared with the fight's status: stacks and the server buff show at exactly this value, and
// StatusNumber takes anything above it as over.
constexpr int kBattle = 3;
// This and the next constant are the results of StatusNumber and also the last digit of the status
// text's key, so their values must keep matching those keys.
constexpr int kRunning = 1;
constexpr int kCompleted = 2;
constexpr char kStackIcon[] = "icon/buff/1001";
/// Stands in for a building whose own picture has not been drawn.
constexpr char kBuildingGlyph[] = "glyph/castle";

// Capture times are compared with the server's clock, so a wrong device clock does not shift them.
int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

using view_parts::Part;

std::string Colored(FontColor color, std::string_view text) {
    return FontColorExtensionMethods::GetColorRrichText(color, text);
}

// Gives 0 for a player without a union.
int OwnUnion() {
    const auto login = LoginService::GetInstance();
    return login->HasUnion() ? login->UnionID() : 0;
}

} // namespace

void CountryBattleFightingContent::Describe(Type<CountryBattleFightingContent>& type) {
    type.Field("m_LeftName", &CountryBattleFightingContent::m_LeftName)
        .Field("m_RightName", &CountryBattleFightingContent::m_RightName)
        .Field("m_LeftList", &CountryBattleFightingContent::m_LeftList)
        .Field("m_RightList", &CountryBattleFightingContent::m_RightList)
        .Field("m_LeftTips", &CountryBattleFightingContent::m_LeftTips)
        .Field("m_RightTips", &CountryBattleFightingContent::m_RightTips)
        .Field("m_LeftStacks", &CountryBattleFightingContent::m_LeftStacks)
        .Field("m_RightStacks", &CountryBattleFightingContent::m_RightStacks)
        .Field("m_LoadingPanel", &CountryBattleFightingContent::m_LoadingPanel)
        .Field("m_BuffPanel", &CountryBattleFightingContent::m_BuffPanel)
        .Field("m_BuffIcon", &CountryBattleFightingContent::m_BuffIcon)
        .Field("m_BuffName", &CountryBattleFightingContent::m_BuffName)
        .Field("m_BuffDesc", &CountryBattleFightingContent::m_BuffDesc);
}

// Adds one entry of the parameter list for each completed building of type 1 or 2, with the type
// less one as index. With the list 5, 3, two completed buildings of type 1 and one of type 2 give
// 5 + 5 + 3 = 13.
int CountryBattleFightingContent::GetBuffNum(const List<Ptr<CaptureBuildInfo>>& buildings) {
    const Ptr<FightEventInfo>& fight = PvPService::GetInstance()->FightEventInfo();
    if (!fight || fight->status != kBattle) return 0;
    const List<int> stacks = ParamConfProxy::GetInstance()->GetListParam<int>("defense_buff_superposition");
    int sum = 0;
    for (const Ptr<CaptureBuildInfo>& building : buildings) {
        // A capture counts from the moment the clock equals col_time, the same boundary that
        // StatusNumber uses.
        if (!building || Now() < static_cast<int64_t>(building->col_time)) continue;
        const auto row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->build_id);
        // A building without a table row gets kind 0 and adds nothing; a type beyond the end of
        // the parameter list adds nothing either.
        const int kind = row ? row->Type : 0;
        if ((kind == 1 || kind == 2) && kind - 1 < stacks.Count()) sum += stacks[kind - 1];
    }
    return sum;
}

void CountryBattleFightingContent::OnCreate() {}

void CountryBattleFightingContent::OnEnable() {
    const auto pvp = PvPService::GetInstance();
    // A player who takes no part gets the whole view closed, before anything is subscribed or
    // requested.
    if (!pvp->IsSelfWillInFight()) {
        if (const auto view = CountryBattleView::View()) view->DestroyCanvas();
        return;
    }
    pvp->Listen(PvPService::ON_FIGHT_EVENT_INFO_STATUS_CHANGE, {this, &CountryBattleFightingContent::UpdateUI});
    pvp->Listen(PvPService::ON_GET_CAPTURE_INFO, {this, &CountryBattleFightingContent::UpdateSVList});
    BuffService::GetInstance()->Listen(BuffService::ON_SERVER_FIGHT_SERVER_BUFF_CHANGE,
                                       {this, &CountryBattleFightingContent::UpdateBuff});
    m_LoadingPanel->SetActive(true);
    // Both flags start over, so replies from an earlier opening do not count towards hiding the
    // panel.
    IsInitL = false;
    IsInitR = false;
    // Must run before the wait starts, because it sends the two requests and stores the ids that
    // the wait watches.
    UpdateUI();
    UpdateBuff();
    m_Wait.Stop();
    m_Wait = StartTask(EndWaitWhenAnswered(m_OwnAsk, m_EnemyAsk));
}

// Checks once a frame whether either request is still in transit. UpdateSVList hides the panel
// itself when both replies arrive; this covers a request that ends without one.
Task CountryBattleFightingContent::EndWaitWhenAnswered(uint32_t own, uint32_t enemy) {
    while (SocketWrapper::GetInTrans(own) || SocketWrapper::GetInTrans(enemy)) co_await Wait::NextFrame();
    m_LoadingPanel->SetActive(false);
}

void CountryBattleFightingContent::OnDisable() {
    // Stopped first, so the task does not touch the loading panel of a disabled tab.
    m_Wait.Stop();
    if (const auto pvp = PvPService::Existing()) {
        pvp->RemoveEventListener(PvPService::ON_FIGHT_EVENT_INFO_STATUS_CHANGE,
                                 {this, &CountryBattleFightingContent::UpdateUI});
        pvp->RemoveEventListener(PvPService::ON_GET_CAPTURE_INFO, {this, &CountryBattleFightingContent::UpdateSVList});
    }
    if (const auto buffs = BuffService::Existing())
        buffs->RemoveEventListener(BuffService::ON_SERVER_FIGHT_SERVER_BUFF_CHANGE,
                                   {this, &CountryBattleFightingContent::UpdateBuff});
}

// Also runs on each change of the fight's status, so both capture lists are asked for again then.
// The lists are not touched here; they change when UpdateSVList gets the replies.
void CountryBattleFightingContent::UpdateUI() {
    const auto pvp = PvPService::GetInstance();
    const int own = LoginService::GetInstance()->BaseK();
    EnemyBaseK = pvp->GetEnemyBaseK();
    const auto servers = ServerConfProxy::GetInstance();
    m_LeftName->SetText(servers->GetDataVOByID(own)->Name + "(" + std::to_string(own) + ")");
    // An enemy number of 0 means there is no server to look up, so the right name stays as it is.
    if (EnemyBaseK != 0)
        m_RightName->SetText(servers->GetDataVOByID(EnemyBaseK)->Name + " (" + std::to_string(EnemyBaseK) + ")");
    m_OwnAsk = pvp->ReqGetCaptureInfo(own);
    m_EnemyAsk = pvp->ReqGetCaptureInfo(EnemyBaseK);
}

void CountryBattleFightingContent::ShowStacks(const Ref<Node>& tag, int nStacks) {
    // A count below 1 hides the whole tag, so its text and icon need no reset.
    tag->SetActive(nStacks >= 1);
    if (nStacks < 1) return;
    if (const auto text = Part<Label>(tag, "Text")) text->SetText(std::to_string(nStacks));
    if (const auto icon = Part<Image>(tag, "icon")) icon->SetPicture(TResources::LoadSprite(kStackIcon, "png"));
}

// Handles the replies of both servers, in either order. The rows are the captured buildings plus
// the server's own running captures: 2 captured and 3 from the second list, of which 1 is still
// running, give 3 rows.
void CountryBattleFightingContent::UpdateSVList(const Ptr<CmdRspGetCaptureInfo>& reply) {
    if (!reply) return;
    List<Ptr<CaptureBuildInfo>> rows = reply->cap_build_list;
    // Completed entries of this list are left out; only those whose col_time lies ahead are added.
    for (const Ptr<CaptureBuildInfo>& running : reply->col_self_build_list)
        if (running && Now() < static_cast<int64_t>(running->col_time)) rows.Add(running);
    // A reply for the player's server goes left, and one for any other server goes right.
    const bool own = reply->k == LoginService::GetInstance()->BaseK();
    const Ref<SimpleVList>& list = own ? m_LeftList : m_RightList;
    if (list) list->SetDataProvider(rows);
    if (const Ref<Node>& tips = own ? m_LeftTips : m_RightTips) tips->SetActive(rows.Empty());
    (own ? IsInitL : IsInitR) = true;
    // The tag goes to the side opposite the list. Only cap_build_list is counted, so the running
    // captures added above give no stacks.
    ShowStacks(own ? m_RightStacks : m_LeftStacks, GetBuffNum(reply->cap_build_list));
    if (IsInitL && IsInitR) m_LoadingPanel->SetActive(false);
}

void CountryBattleFightingContent::UpdateBuff() {
    const Ptr<FightEventInfo>& fight = PvPService::GetInstance()->FightEventInfo();
    // Outside the battle the group stays null, which hides the panel and skips the texts.
    const Ptr<EventBuffGroupVO> group =
        fight && fight->status == kBattle ? BuffService::GetInstance()->GetServerFightServerBuff() : nullptr;
    m_BuffPanel->SetActive(bool(group));
    if (!group) return;
    m_BuffIcon->SetPicture(TResources::LoadSprite(group->IconStr(), "png"));
    m_BuffName->SetText(group->NameStr);
    m_BuffDesc->SetText(group->DescStr);
}

// A row.

void CountryBattleFightingRender::Describe(Type<CountryBattleFightingRender>& type) {
    type.Field("m_Icon", &CountryBattleFightingRender::m_Icon)
        .Field("m_BuildingName", &CountryBattleFightingRender::m_BuildingName)
        .Field("m_StatusText", &CountryBattleFightingRender::m_StatusText);
}

// Once the event is past the battle, every capture is complete whatever its time. During status 3
// with a col_time of 1000, the clock at 999 gives 1 and at 1000 gives 2.
int CountryBattleFightingRender::StatusNumber(const CaptureBuildInfo& building, int nEventStatus, int64_t lNow) {
    if (nEventStatus > kBattle) return kCompleted;
    return lNow < static_cast<int64_t>(building.col_time) ? kRunning : kCompleted;
}

void CountryBattleFightingRender::OnEnable() { m_Disabled = false; }
void CountryBattleFightingRender::OnDisable() { m_Disabled = true; }

// Paints the name and status without unions first, then starts two lookups that each rewrite one
// label. A lookup that yields no summary leaves the first text standing.
void CountryBattleFightingRender::OnSetData() {
    ARender::OnSetData();
    const auto building = data().As<CaptureBuildInfo>();
    if (!building) return;
    const auto row = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(building->build_id);
    Ptr<Picture> icon = TResources::LoadSprite(row->Icon(), "png");
    // Falls back to the common glyph when the building's sprite does not load.
    m_Icon->SetPicture(icon ? icon : TResources::LoadSprite(kBuildingGlyph));
    const std::string name = row->Name;
    m_BuildingName->SetText(name);
    const int home = LoginService::GetInstance()->BaseK();
    // The side is that of the capturing server, not of the building's owner.
    const bool ourSide = building->col_k == home;
    const int mine = OwnUnion();
    const Ptr<FightEventInfo>& fight = PvPService::GetInstance()->FightEventInfo();
    const int status = StatusNumber(*building, fight ? fight->status : 0, Now());
    // Ends in a space because the captor's union is appended to this text later.
    const std::string statusText = Colored(ourSide ? FontColor::LIGHTYELLOW : FontColor::LIGHTRED,
                                           LM::GetText(fmt::format("com@CountryBattleBuildStatus{}", status))) +
                                   " ";
    m_StatusText->SetText(statusText);

    const Ptr<CaptureBuildInfo> shown = building;
    // A list row can be given another building before a lookup answers, so the callback compares
    // the current data with the building it was started for.
    const auto stillShown = [this, shown] { return !m_Disabled && data().As<CaptureBuildInfo>() == shown; };
    const int owner = building->union_id;
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
        owner, {this, [this, stillShown, ourSide, owner, mine, name](const Ptr<UnionSimpleInfo>& summary) {
                    if (!summary || !stillShown() || !m_BuildingName) return;
                    // When the player's server is the captor, the owner is shown as an enemy in
                    // light red. Otherwise the owner is green for the player's own union and light
                    // yellow for another.
                    const FontColor color = ourSide         ? FontColor::LIGHTRED
                                            : owner == mine ? FontColor::GREEN
                                                            : FontColor::LIGHTYELLOW;
                    m_BuildingName->SetText(Colored(color, "[" + summary->union_nick + "] ") + name);
                }});
    // Without a capturing union the owner's id is used: owner 12 and captor 0 look up union 12.
    const int captor = building->col_union_id != 0 ? building->col_union_id : building->union_id;
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
        captor,
        {this, [this, stillShown, ourSide, captor, mine, statusText](const Ptr<UnionSimpleInfo>& summary) {
             if (!summary || !stillShown() || !m_StatusText) return;
             // Mirrors the owner's colours: here light red marks a capture by the other server.
             const FontColor color = !ourSide         ? FontColor::LIGHTRED
                                     : captor == mine ? FontColor::GREEN
                                                      : FontColor::LIGHTYELLOW;
             m_StatusText->SetText(statusText + Colored(color, "[" + summary->union_nick + "] " + summary->union_name));
         }});
}

void CountryBattleFightingRender::OnClickRender(const Vec3&) {
    // Read before the view is closed, since the move command below still needs the position.
    const auto building = data().As<CaptureBuildInfo>();
    if (!building) return;
    if (const auto view = CountryBattleView::View()) view->DestroyCanvas();
    New<HandleMoveToPosCommand>()->Excute(Value(building->position));
}

} // namespace zen
