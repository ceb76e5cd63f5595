/*
 * Shows the story as a row of chapters and, for the chosen chapter, a list of cards with sections
 * or side plots. OnStart fills the chapters and then asks for the server's history; OnHistory
 * stores it and raises OnChapterChangeEvent, where an empty chapter tells a chapter render to look
 * up its own entry. A chosen chapter comes back through OnChooseChapter, which keeps chapter and
 * history in the book and fills the cards, which read both from there. A touched card goes through
 * OnChooseSection, whose event opens the card at that position and closes an open one elsewhere.
 * Renders find the book through its static instance, so it has to be registered before they start.
 */
#include "events/views/story/PokedexView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "events/tables/StoryConfProxies.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "radar/tables/DetectConfProxy.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/story/PokedexView";
constexpr int kSectionsTab = 0;
constexpr float kExpandTime = 0.2f;
constexpr float kCollapseTime = 0.1f;
constexpr float kCentreTime = 0.3f;
constexpr float kTypingDelay = 0.3f;
constexpr float kSecondsPerCharacter = 0.005f;
constexpr float kReadDelay = 0.15f;

// Points into the live login data and is not a copy, so use it at once and do not keep it. Null
// means that no player data is there, which callers treat as nothing finished.
const List<int>* FinishedSidePlots() {
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined() || !login->Home()->game_event_info) return nullptr;
    return &login->Home()->game_event_info->sub_event_list;
}

} // namespace

void PokedexView::Describe(Type<PokedexView>& type) {
    type.Field("m_Tab", &PokedexView::m_Tab)
        .Field("m_Sections", &PokedexView::m_Sections)
        .Field("m_Chapters", &PokedexView::m_Chapters)
        .Field("m_NoSection", &PokedexView::m_NoSection)
        .Field("m_Progress", &PokedexView::m_Progress)
        .Field("m_Loading", &PokedexView::m_Loading)
        .Handler("OnTabChangeEvent", &PokedexView::OnTabChangeEvent)
        .Handler("AnalyticsCustomEvent", &PokedexView::AnalyticsCustomEvent);
}

Ref<PokedexView> PokedexView::Create(const Ref<Node>& preView) {
    const auto view = Instantiate<PokedexView>(kTemplate);
    if (preView) view->SetPreView(preView, true);
    return view;
}

Ptr<WorldHistoryInfo> PokedexView::HistoryOf(int chapterId) const {
    return m_HistoryInfoList.FindBy(&WorldHistoryInfo::id, chapterId);
}

List<Ptr<DetectVO>> PokedexView::FinishedBranches(const StoryChapterVO& chapter) {
    const List<int>* finished = FinishedSidePlots();
    if (!finished) return {};
    return chapter.BranchList.Where([finished](const Ptr<DetectVO>& plot) { return finished->Contains(plot->ID); });
}

void PokedexView::OnCreate() {
    // Renders subscribe in their OnStart only if they find an instance. One that started before
    // this line would never hear a chapter or section change.
    s_Instance = this;
    BaseCanvas::OnCreate();
    m_Tab->OnTabChangeEvent.Add({this, &PokedexView::OnTabChangeEvent});
    PvPService::GetInstance()->Listen(PvPService::ON_WORLD_EVENT_HISTORY, {this, &PokedexView::OnHistory});
}

void PokedexView::OnStart() {
    BaseCanvas::OnStart();
    m_Loading->SetActive(true);
    // The rows are filled before the request because OnHistory measures them and notifies them.
    // Filling a row resets it to locked, so doing it after the reply would undo the unlocking.
    m_Chapters->SetDataProvider(StoryChapterConfProxy::GetInstance()->GetDataVOList());
    // No answer comes for a request that could not go out: the book opens as it does when the server refuses.
    const auto events = PvPService::Existing();
    if (!events || !events->IsInit() || events->ReqGetHistoryList(LoginService::GetInstance()->BaseK()) == 0)
        OnHistory(nullptr);
}

void PokedexView::OnDestroy() {
    // Cleared only if it still points here: a newer book may have registered itself before this
    // one is destroyed.
    if (s_Instance == this) s_Instance = nullptr;
    if (const auto events = PvPService::Existing())
        events->RemoveEventListener(PvPService::ON_WORLD_EVENT_HISTORY, {this, &PokedexView::OnHistory});
    BaseCanvas::OnDestroy();
}

void PokedexView::OnHistory(const Ptr<CmdRspGetHistoryList>& reply) {
    if (reply) {
        m_HistoryInfoList = reply->histroy_info;
        // The bar ends at the last reached row. With history for three chapters, reached is 3 and
        // the row at index 2 is measured: its x is the value and the width of the chapter list the
        // maximum. This counts on the reached chapters being the first ones in the table.
        int reached = 0;
        for (const Ptr<StoryChapterVO>& chapter : StoryChapterConfProxy::GetInstance()->GetDataVOList())
            reached += HistoryOf(chapter->ID) ? 1 : 0;
        // With no chapter reached there is no render to measure, and the bar stays empty.
        const Ref<ARender> last = reached > 0 ? m_Chapters->Rows().GetOr(reached - 1) : Ref<ARender>();
        m_Progress->SetMax(m_Chapters->GetNode()->Size().x);
        m_Progress->SetValue(last ? last->GetNode()->LocalPosition().x : 0);
    }
    OnTabChangeEvent(m_Tab->SelectedIndex());
    // No chapter can be chosen before the first reply, since unreached ones ignore touches, so
    // m_Chapter is still null then. That null is the signal to look up the history, which must
    // already be stored at this point.
    OnChapterChangeEvent(m_Chapter);
    m_Loading->SetActive(false);
}

// The argument is ignored: choosing the current chapter again refills the cards according to
// SelectedIndex(), which must already be the new tab. Before a chapter is chosen there is nothing
// to refill.
void PokedexView::OnTabChangeEvent(int) {
    if (m_Chapter && m_History) OnChooseChapter(m_Chapter, m_History);
}

void PokedexView::AnalyticsCustomEvent(int index) { SendAnalyticsEvent("btn_story_tab", index); }

void PokedexView::OnChooseChapter(const Ptr<StoryChapterVO>& chapter, const Ptr<WorldHistoryInfo>& history) {
    m_Sections->GetNode()->SetAnchoredPosition({0, 0});
    // Chapter and history must be set before the cards get their data, because
    // PokedexRender::OnSetData reads both from the book and would otherwise use the previous
    // chapter's.
    m_Chapter = chapter;
    m_History = history;
    OnChapterChangeEvent(chapter);
    if (m_Tab->SelectedIndex() == kSectionsTab) {
        // The cards get every section of the chapter, and those not reached hide themselves. The
        // list is therefore no measure of emptiness, and the notice depends on main_id_list
        // instead.
        m_Sections->SetDataProvider(chapter->SectionList);
        m_NoSection->SetActive(!history || history->main_id_list.Empty());
        return;
    }
    // Side plots are filtered before they reach the cards, so here an empty list does mean that
    // there is nothing to show.
    const List<Ptr<DetectVO>> plots = FinishedBranches(*chapter);
    m_Sections->SetDataProvider(plots);
    m_NoSection->SetActive(plots.Empty());
}

void PokedexView::OnChooseSection(int position) { OnSectionChangeEvent(position); }

// A chapter.

void PokedexListRender::Describe(Type<PokedexListRender>& type) {
    type.Field("m_Backgrounds", &PokedexListRender::m_Backgrounds)
        .Field("m_States", &PokedexListRender::m_States)
        .Field("m_Background", &PokedexListRender::m_Background)
        .Field("m_State", &PokedexListRender::m_State)
        .Field("m_Icon", &PokedexListRender::m_Icon)
        .Field("m_Name", &PokedexListRender::m_Name)
        .Field("m_Lock", &PokedexListRender::m_Lock);
}

void PokedexListRender::OnCreate() {}

void PokedexListRender::OnStart() {
    if (const Ref<PokedexView>& book = PokedexView::GetInstance())
        book->OnChapterChangeEvent.Add({this, &PokedexListRender::OnChapterChange});
}

void PokedexListRender::OnDestroy() {
    if (const Ref<PokedexView>& book = PokedexView::GetInstance())
        book->OnChapterChangeEvent.Remove({this, &PokedexListRender::OnChapterChange});
}

// The same number picks from both picture lists, so each must be ordered locked, chosen, reached,
// as the constants count.
void PokedexListRender::ShowLook(int look) {
    m_Background->SetPicture(m_Backgrounds.GetOr(look));
    m_State->SetPicture(m_States.GetOr(look));
}

void PokedexListRender::OnSetData() {
    ARender::OnSetData();
    m_Chapter = m_pData.As<StoryChapterVO>();
    m_History = nullptr;
    m_Reached = false;
    // A row starts locked whatever the history says; only a later event without a chapter can
    // unlock it.
    ShowLook(kLocked);
    m_Icon->GetNode()->SetActive(false);
    m_Name->GetNode()->SetActive(false);
    m_Lock->SetActive(true);
}

// The event has two meanings: without a chapter the history has come and the row checks whether it
// was reached; with one, the row only changes its look.
void PokedexListRender::OnChapterChange(const Ptr<StoryChapterVO>& chosen) {
    const Ref<PokedexView>& book = PokedexView::GetInstance();
    if (!m_Chapter || !book) return;
    if (!chosen) {
        m_History = book->HistoryOf(m_Chapter->ID);
        if (!m_History) return;
        m_Reached = true;
        m_Icon->GetNode()->SetActive(true);
        TResources::LoadSprite(m_Icon, m_Chapter->SmallIcon(), "png");
        m_Name->GetNode()->SetActive(true);
        m_Name->SetText(m_Chapter->ShortName);
        m_Lock->SetActive(false);
        ShowLook(kReached);
        // The first chapter opens by itself once reached. The zero position marks this as a choice
        // by code, which OnClickRender leaves out of the analytics.
        if (renderOrder() == 0) OnClickRender({0, 0, 0});
        return;
    }
    // An unreached row keeps its locked look whichever chapter is chosen.
    if (m_Reached) ShowLook(chosen == m_Chapter ? kChosen : kReached);
}

void PokedexListRender::OnClickRender(const Vec3& position) {
    const Ref<PokedexView>& book = PokedexView::GetInstance();
    if (!m_Reached || !book) return;
    book->OnChooseChapter(m_Chapter, m_History);
    if (position != Vec3(0, 0, 0)) SendAnalyticsEvent("btn_story_change", m_Chapter->ID);
}

// A section or side plot.

void PokedexRender::Describe(Type<PokedexRender>& type) {
    type.Field("m_Normal", &PokedexRender::m_Normal)
        .Field("m_NormalTitle", &PokedexRender::m_NormalTitle)
        .Field("m_NormalDesc", &PokedexRender::m_NormalDesc)
        .Field("m_Expand", &PokedexRender::m_Expand)
        .Field("m_ExpandName", &PokedexRender::m_ExpandName)
        .Field("m_ExpandText", &PokedexRender::m_ExpandText)
        .Handler("OnScroll", &PokedexRender::OnScroll)
        .Handler("AnalyticsCustomEvent", &PokedexRender::AnalyticsCustomEvent);
}

// OnSetData and the width tweens use m_Layout without a check, so it has to be found before the
// first data arrives.
void PokedexRender::OnCreate() { m_Layout = GetComponent<LayoutItem>(); }

void PokedexRender::OnStart() {
    if (const Ref<PokedexView>& book = PokedexView::GetInstance())
        book->OnSectionChangeEvent.Add({this, &PokedexRender::OnSectionChange});
}

void PokedexRender::OnDestroy() {
    // Tells a user name that is still on its way that the card is gone.
    m_Destroyed = true;
    if (const Ref<PokedexView>& book = PokedexView::GetInstance())
        book->OnSectionChangeEvent.Remove({this, &PokedexRender::OnSectionChange});
}

// The active state of the expanded picture is the only record of whether a card is open, so the
// two pictures must always be switched together.
bool PokedexRender::IsExpanded() const { return m_Expand->GetNode()->ActiveSelf(); }

void PokedexRender::OnSetData() {
    ARender::OnSetData();
    // A card can be filled again after it was widened, or after it was hidden as unreached, so
    // width and visibility are restored first.
    m_Layout->SetPreferredWidth(NORMAL_WIDTH);
    GetNode()->SetActive(true);
    const Ref<PokedexView>& book = PokedexView::GetInstance();
    const Ptr<StoryChapterVO> chapter = book ? book->CurrentStoryChapterVO() : nullptr;
    if (!chapter) return;
    if (const Ptr<StorySectionVO> section = m_pData.As<StorySectionVO>()) {
        m_SectionId = section->ID;
        m_ChapterId = chapter->ID;
        TResources::LoadSprite(m_Normal, section->LargeIcon(), "png");
        m_NormalTitle->SetText(chapter->Name);
        // Positions count from 0, so the third of ten sections passes 3 and 10. Unreached sections
        // are included in the total.
        m_NormalDesc->SetText("(" + LM::GetText("com@Slash", renderOrder() + 1, chapter->SectionList.Count()) + ")");
        TResources::LoadSprite(m_Expand, chapter->LargeIcon(), "png");
        m_ExpandName->SetText(section->Title);
        // The text is first built without a name, so the card can be opened before the user's name
        // is known.
        m_TextToType = section->GetDesc("");
        const Ptr<WorldHistoryInfo> history = book->CurrentWorldHistoryInfo();
        m_Reached = history && history->main_id_list.Contains(section->ID);
        if (!m_Reached) return GetNode()->SetActive(false);
        m_Normal->GetNode()->SetActive(true);
        m_Expand->GetNode()->SetActive(false);
        // Without a user id there is no name to load, and the text stays as built above.
        if (history->uin == 0) return;
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(
            history->uin, {this, [this](const Ptr<UserSimpleInfo>& user) {
                               const Ptr<StorySectionVO> shown = m_pData.As<StorySectionVO>();
                               // The name may come late. It is dropped if the card was destroyed
                               // or now holds a side plot. CentreAndType reads m_TextToType when
                               // the widening ends, so a name that arrives before then is in the
                               // typed text.
                               if (m_Destroyed || !user || !shown) return;
                               m_TextToType = shown->GetDesc(user->name);
                           }});
        return;
    }
    if (const Ptr<DetectVO> plot = m_pData.As<DetectVO>()) {
        // The book passes on only finished side plots, so no history check is needed here.
        m_Reached = true;
        m_Normal->GetNode()->SetActive(true);
        m_Expand->GetNode()->SetActive(false);
        m_NormalTitle->SetText(chapter->Name);
        m_NormalDesc->SetText(plot->Title);
        m_ExpandName->SetText(plot->Title);
        m_TextToType = plot->Desc;
    }
}

void PokedexRender::OnClickRender(const Vec3&) {
    const Ref<PokedexView>& book = PokedexView::GetInstance();
    // The tween is shared by all cards, so a touch on any card is ignored while one is widening,
    // narrowing or being centred.
    if (!m_Reached || !book || g_Tweener.IsActive()) return;
    book->OnChooseSection(renderOrder());
    SendAnalyticsEvent("btn_story_expand", m_SectionId, m_ChapterId);
}

void PokedexRender::OnSectionChange(int position) {
    // Every card hears each choice. Any report still waiting is cancelled, so a card that is being
    // closed does not count as read.
    m_Read = false;
    CancelCall(&PokedexRender::AnalyticsCustomEvent);
    if (position == renderOrder()) {
        if (IsExpanded()) return;
        m_Normal->GetNode()->SetActive(false);
        m_Expand->GetNode()->SetActive(true);
        // Emptied so that text from an earlier opening does not show while the card widens from
        // 150 to 818.
        m_ExpandText->SetText("");
        g_Tweener = Tween::Property(m_Layout, &LayoutItem::PreferredWidth, &LayoutItem::SetPreferredWidth, EXPAND_WIDTH,
                                    kExpandTime)
                        .OnComplete({this, &PokedexRender::CentreAndType});
        return;
    }
    // Cards that are already narrow stop here, so only an open one starts a closing tween.
    if (!IsExpanded()) return;
    m_Normal->GetNode()->SetActive(true);
    m_Expand->GetNode()->SetActive(false);
    g_Tweener = Tween::Property(m_Layout, &LayoutItem::PreferredWidth, &LayoutItem::SetPreferredWidth, NORMAL_WIDTH,
                                kCollapseTime);
}

// Runs once the widening is complete, because the card's position in the list is only then the one
// to centre on.
void PokedexRender::CentreAndType() {
    const Ref<Node> content = GetNode()->Parent();
    const Ref<Node> viewport = content ? content->Parent() : Ref<Node>();
    if (content && viewport) {
        // Moves the content so that the card's position falls on the middle of the viewport: with
        // a viewport 1000 wide and a card at 1500, x becomes 500 - 1500 = -1000. Only x changes.
        // Keeping this tween in g_Tweener blocks touches until the scroll ends.
        const float x = viewport->Size().x / 2 - GetNode()->LocalPosition().x;
        g_Tweener = Tween::MoveAnchored(content, {x, content->AnchoredPosition().y}, kCentreTime).SetEase(Ease::Linear);
    }
    // The duration grows with the text so that the speed stays the same: 400 UTF-16 units take 2
    // seconds. The delay equals the centring time, so typing starts as the scroll ends, and m_Read
    // is set only when the whole text stands.
    Tween::TypeText(m_ExpandText, m_TextToType, kSecondsPerCharacter * static_cast<float>(Utf16Length(m_TextToType)))
        .SetDelay(kTypingDelay)
        .OnComplete({this, [this] { m_Read = true; }});
}

// Scrolling counts only after the text is fully typed. Each movement cancels the waiting report,
// and only a position with y at 0 or below starts a new wait, so the text has to rest there for
// 0.15 seconds; moving back to 0.4 in that time sends nothing.
void PokedexRender::OnScroll(Vec2 position) {
    if (!m_Read) return;
    CancelCall(&PokedexRender::AnalyticsCustomEvent);
    if (position.y <= 0) CallLater(kReadDelay, &PokedexRender::AnalyticsCustomEvent);
}

void PokedexRender::AnalyticsCustomEvent() {
    if (!AnalyticsManager::HasInstance()) return;
    // Cleared so that further scrolling does not report the same reading again; typing the text
    // anew sets it once more.
    m_Read = false;
    SendAnalyticsEvent("story_read", m_ChapterId, m_SectionId);
}

} // namespace zen
