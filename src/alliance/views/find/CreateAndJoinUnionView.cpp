/*
 * Lists alliances to join, with a search and a way to found one. search clears the rows and asks
 * the service; ids come back through OnAllIds or OnSearchIds, AskSummaries requests their details,
 * and OnSummaries adds the rows if the answer belongs to the latest request. The activity list
 * allUnionList gives both the order of the rows and the ids still to ask for when the player
 * reaches the end. A row draws one summary, sends its own join request and finds the open window
 * through the static View().
 */
#include "alliance/views/find/CreateAndJoinUnionView.h"

#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/views/UnionTexts.h"
#include "alliance/views/create/CreateUnionView.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "base/Log.h"
#include "core/CP.h"
#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/LocalizationConfProxy.h"
#include "core/ResourceUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

// A limit of 9,999,999 is still written in full; 10,000,000 is the first to be shortened.
constexpr uint64_t kShortenAbove = 9'999'999;

// The window and its rows share this limit, so an alliance counts as full by the same number in
// both. It depends on the level reached with union_exp and on the player's own BaseK().
int PopulationLimitOf(const UnionSimpleInfo& info) {
    const auto levels = UnionLevelConfProxy::GetInstance();
    return levels->GetUnionPopulationLimitByKAndLevel(LoginService::GetInstance()->BaseK(),
                                                      levels->GetUnionLevel(info.union_exp));
}

int64_t PlayerScore() { return static_cast<int64_t>(LoginService::GetInstance()->BaseInfo()->score); }

} // namespace

void CreateAndJoinUnionView::Describe(Type<CreateAndJoinUnionView>& type) {
    type.Field("searchInputField", &CreateAndJoinUnionView::searchInputField)
        .Field("svList", &CreateAndJoinUnionView::svList)
        .Field("sbar", &CreateAndJoinUnionView::sbar)
        .Field("tips", &CreateAndJoinUnionView::tips)
        .Field("m_CreateButton", &CreateAndJoinUnionView::m_CreateButton)
        .Field("m_No3Button", &CreateAndJoinUnionView::m_No3Button)
        .Field("m_Empty", &CreateAndJoinUnionView::m_Empty)
        .Handler("searchU", &CreateAndJoinUnionView::searchU)
        .Handler("cancelSearch", &CreateAndJoinUnionView::cancelSearch)
        .Handler("createU", &CreateAndJoinUnionView::createU)
        .Handler("scrollbarValueChange", &CreateAndJoinUnionView::scrollbarValueChange);
}

Ref<CreateAndJoinUnionView> CreateAndJoinUnionView::create() {
    g_View = Instantiate<CreateAndJoinUnionView>(kTemplate);
    return g_View;
}

void CreateAndJoinUnionView::initView(const Ref<Node>& pPreView) {
    if (pPreView) SetPreView(pPreView, true);
}

void CreateAndJoinUnionView::OnCreate() {
    BaseCanvas::OnCreate();
    // MyMapSysInfo has to be set before isTips() is read below. Without the service or a position
    // it stays null and the tips stay hidden.
    if (const auto influence = InfluenceService::Existing()) {
        if (const Ptr<Position> place = LoginService::GetInstance()->UserPosition())
            MyMapSysInfo = influence->GetMapSysInfo(place->s);
    }
    tips->SetActive(isTips());
    const auto service = UnionCreateAndJoinService::GetInstance();
    using S = UnionCreateAndJoinService;
    service->Listen(S::ON_SEARCH_UNION_IDS, {this, &CreateAndJoinUnionView::OnSearchIds});
    service->Listen(S::ON_SEARCH_ALL_UNION_IDS, {this, &CreateAndJoinUnionView::OnAllIds});
    service->Listen(S::ON_CREATE_UNION, {this, &CreateAndJoinUnionView::OnCreateUnion});
    service->Listen(S::ON_UNION_MEMBER_CHANGE, {this, &CreateAndJoinUnionView::OnMemberChange});
    service->Listen(S::ON_C_A_J_U_V_UNIONSIMPLEINFO_LIST_CHANGE, {this, &CreateAndJoinUnionView::OnSummaries});
    service->CreateAndJoinUnionViewUnionSimpleInfoList = {};
}

void CreateAndJoinUnionView::OnStart() {
    BaseCanvas::OnStart();
    if (const Ref<Node> title = GetNode()->Find("ViewTopUI/Panel/NamePanel/Name/Text"))
        title->GetComponent<Label>()->SetText(LM::GetText("com@UnionList"));
    // Built before the first search, since rows ask isHaveTerritory when they are drawn.
    BuildTerritory();
    const bool canCreate = LoginService::GetInstance()->BaseInfo()->level >= kCreateLevel;
    m_CreateButton->SetActive(canCreate);
    m_No3Button->SetActive(!canCreate);
    search("");
}

void CreateAndJoinUnionView::OnDestroy() {
    // A newer window may have taken over g_View already; clearing it regardless would hide that
    // window from its rows.
    if (g_View == this) g_View = {};
    BaseCanvas::OnDestroy();
}

// Collects the alliances above id 10000 that hold a galaxy outside the PvP nodes. The map serves
// as a set: its values stay 0, and a second galaxy of the same alliance changes nothing. Without
// the influence service it is left empty and no row is marked.
void CreateAndJoinUnionView::BuildTerritory() {
    unionTerritory.clear();
    const auto influence = InfluenceService::Existing();
    if (!influence) return;
    const Ptr<NodeProxy> proxy = NodeProxy::getProxyByK(NodeProxy::K());
    for (const Ptr<MapSysInfo>& galaxy : influence->MapSysInfoList()) {
        if (proxy && proxy->isPvPNode(galaxy->inst)) continue;
        if (galaxy->union_id > kTerritoryUnionAbove) unionTerritory.emplace(galaxy->union_id, 0);
    }
}

// True for ids 1 to 8999; an id of 0 or an unknown galaxy gives false.
bool CreateAndJoinUnionView::isTips() const {
    return MyMapSysInfo && MyMapSysInfo->union_id > 0 && MyMapSysInfo->union_id < kTipsUnionBelow;
}

uint64_t CreateAndJoinUnionView::GetActiviValue(int nUnionID) const {
    const Ptr<UnionActivityItem> item = allUnionList.Find([&](const auto& it) { return it->UnionId() == nUnionID; });
    return item ? item->UnionValue() : 0;
}

// Needs a free place, open_flag 0 and enough score. An alliance with 50 of 50 members fails, while
// a score equal to the limit passes.
bool CreateAndJoinUnionView::CanJoinAtOnce(const UnionSimpleInfo& info) {
    return info.union_member_num < PopulationLimitOf(info) && info.open_flag == 0 &&
           PlayerScore() >= static_cast<int64_t>(info.limit_score);
}

void CreateAndJoinUnionView::ShowEmpty(bool empty) { m_Empty->SetActive(empty); }

// The rows are cleared before the request is sent, because OnSummaries takes an empty list as the
// sign that a first block is arriving. An empty text asks for the whole list.
void CreateAndJoinUnionView::search(const std::string& text) {
    ShowEmpty(false);
    if (svList->dataProvider()) svList->SetDataProvider(Share(List<Value>()));
    const auto service = UnionCreateAndJoinService::GetInstance();
    if (text.empty()) {
        service->ReqGetUnionList();
    } else {
        service->ReqSearchUnion(text);
    }
}

void CreateAndJoinUnionView::searchU() {
    const std::string text = searchInputField->Text();
    SendAnalyticsEvent("search_alliance", text);
    search(text);
}

void CreateAndJoinUnionView::cancelSearch() {
    searchInputField->SetText("");
    search("");
}

void CreateAndJoinUnionView::createU() {
    SendAnalyticsEvent("btn_create_alliance");
    CP::Record("CreateAndJoinUnionView/Button", "", "");
    CreateUnionView::create()->initView(GetNode());
}

// The returned number is kept so that OnSummaries can tell the answer to the latest request from
// older ones.
void CreateAndJoinUnionView::AskSummaries(const List<int>& ids) {
    GetUnionSimpleInfoUint = UnionCreateAndJoinService::GetInstance()->ReqGetUnionSimpleInfo(ids);
}

void CreateAndJoinUnionView::OnAllIds(const List<Ptr<UnionActivityItem>>& items) {
    allUnionList = items;
    // With no ids to ask about, no summaries will come to settle the empty marker, so it is
    // settled here.
    if (allUnionList.Empty()) return ShowEmpty(ShownRows() == 0);
    List<int> ids;
    // Of 150 alliances, indexes 0 to 59 are asked for now and the rest as the player scrolls.
    for (int i = 0; i < std::min(eachReqNum, allUnionList.Count()); ++i) ids.Add(allUnionList[i]->UnionId());
    AskSummaries(ids);
}

void CreateAndJoinUnionView::OnSearchIds(const List<int>& ids) {
    if (ids.Empty()) return ShowEmpty(true);
    AskSummaries(ids);
}

int CreateAndJoinUnionView::ShownRows() const {
    const Ptr<List<Value>> shown = svList->dataProvider();
    return shown ? shown->Count() : 0;
}

void CreateAndJoinUnionView::OnSummaries(const List<Ptr<UnionSimpleInfo>>& summaries, uint32_t uTransDex) {
    // An answer to an earlier request, such as one sent before a new search, would mix its rows in
    // with the new ones.
    if (uTransDex != GetUnionSimpleInfoUint) return;
    List<Ptr<UnionSimpleInfo>> block = summaries;
    const bool first = ShownRows() == 0 && !allUnionList.Empty();
    List<Ptr<UnionSimpleInfo>> recommended;
    List<Ptr<UnionSimpleInfo>> rest;
    // Walks the activity order and moves matching summaries out of the block, so that rows follow
    // that order and not the answer's. With A, B, C, D by activity and only B and D open to the
    // player, a first block becomes B, D, A, C; a later one stays A, B, C, D. Summaries not in the
    // activity list remain in the block and so come before both groups.
    for (const Ptr<UnionActivityItem>& item : allUnionList) {
        if (block.Empty()) break;
        const int at = block.FindIndex([&](const auto& info) { return info->union_id == item->UnionId(); });
        if (at < 0) continue;
        Ptr<UnionSimpleInfo> info = block.RemoveAt(at);
        if (first && recommended.Count() < kRecommended && CanJoinAtOnce(*info)) {
            recommended.Add(std::move(info));
        } else {
            rest.Add(std::move(info));
        }
    }
    block.AddRange(recommended);
    block.AddRange(rest);
    if (!svList->dataProvider()) svList->SetDataProvider(Share(List<Value>()));
    svList->insertLast(DataProviderUtil::GetDataProvier(block));
    ShowEmpty(ShownRows() == 0);
}

// Acts only at the bottom and with at least a page of rows. It first adds rows the service has
// beyond those shown, and asks for more only if the count is then a multiple of sixty: with 150
// alliances, 60 shown asks for indexes 60 to 119, 120 shown for 120 to 149, and 150 shown for
// nothing.
void CreateAndJoinUnionView::scrollbarValueChange() {
    if (!sbar || sbar->VerticalPosition() > 0 || ShownRows() < UnionCreateAndJoinService::kPageSize) return;
    const auto service = UnionCreateAndJoinService::GetInstance();
    svList->insertLast(DataProviderUtil::GetDataProvier(service->GetCAJUVDataListByBeginIndex(ShownRows())));
    const int shown = ShownRows();
    if (shown == 0 || shown % eachReqNum != 0) return;
    List<int> ids;
    for (int i = shown; i < std::min(shown + eachReqNum, allUnionList.Count()); ++i)
        ids.Add(allUnionList[i]->UnionId());
    if (!ids.Empty()) AskSummaries(ids);
}

void CreateAndJoinUnionView::OnCreateUnion() {
    UnionFiveViewBG::Create(0);
    GetNode()->Destroy();
}

void CreateAndJoinUnionView::OnMemberChange() { GetNode()->Destroy(); }

void CAJUnionRender::Describe(Type<CAJUnionRender>& type) {
    type.Field("btnText", &CAJUnionRender::btnText)
        .Field("btn", &CAJUnionRender::btn)
        .Field("uicon", &CAJUnionRender::uicon)
        .Field("building", &CAJUnionRender::building)
        .Field("m_NameText", &CAJUnionRender::m_NameText)
        .Field("m_LevelText", &CAJUnionRender::m_LevelText)
        .Field("m_PowerText", &CAJUnionRender::m_PowerText)
        .Field("m_NumText", &CAJUnionRender::m_NumText)
        .Field("m_LimitText", &CAJUnionRender::m_LimitText)
        .Field("m_LangText", &CAJUnionRender::m_LangText)
        .Handler("applicationToJoin", &CAJUnionRender::applicationToJoin);
}

void CAJUnionRender::OnEnable() {
    UnionCreateAndJoinService::GetInstance()->Listen(UnionCreateAndJoinService::ON_USER_SENT_LIST_CHANGE,
                                                     {this, &CAJUnionRender::OnSentListChange});
}

void CAJUnionRender::OnDisable() {
    if (const auto service = UnionCreateAndJoinService::Existing())
        service->RemoveEventListener(UnionCreateAndJoinService::ON_USER_SENT_LIST_CHANGE,
                                     {this, &CAJUnionRender::OnSentListChange});
}

int CAJUnionRender::PopulationLimit() const { return PopulationLimitOf(*usi); }

// usi is replaced even when the data is no alliance, and the other methods check it, so such a row
// cannot send a join request for its former alliance.
void CAJUnionRender::RefreshView() {
    usi = data().As<UnionSimpleInfo>();
    if (!usi) return;
    const UnionSimpleInfo& info = *usi;
    m_NameText->SetText("(" + info.union_nick + ") " + info.union_name);
    m_LevelText->SetText(std::to_string(UnionLevelConfProxy::GetInstance()->GetUnionLevel(info.union_exp)));
    m_PowerText->SetText(UnionTexts::Power(info.union_score));
    const int limit = PopulationLimit();
    m_NumText->SetText(fmt::format("{} / {}", info.union_member_num, limit));
    m_LimitText->SetText(info.limit_score > static_cast<int64_t>(kShortenAbove)
                             ? ResourceUtil::GetShortFormated(int64_t{info.limit_score})
                             : LM::GetFormat(info.limit_score));
    m_LangText->SetText(UnionTexts::LanguageName(info.word));
    refreshBtnText(info, limit);
    const auto& view = CreateAndJoinUnionView::View();
    // Needs both the alliance's territory and the player's own galaxy being in the tips range;
    // with no open window the mark is off.
    building->SetActive(view && view->isHaveTerritory(info.union_id) && view->isTips());
    // SetUnionIcon reads usi when it runs, so a row refilled during the delay gets the emblem of
    // its newer alliance.
    Reschedule(kIconDelay, &CAJUnionRender::SetUnionIcon);
}

void CAJUnionRender::refreshBtnText(const UnionSimpleInfo& info, int limit) {
    const auto [key, enabled] = UnionTexts::JoinButton(info, limit);
    btnText->SetText(LM::GetText(key));
    btn->SetInteractable(enabled);
}

void CAJUnionRender::SetUnionIcon() {
    if (usi) uicon->SetUnionIconInfo(usi->union_icon_info);
}

void CAJUnionRender::OnSentListChange() {
    if (usi) refreshBtnText(*usi, PopulationLimit());
}

void CAJUnionRender::applicationToJoin() {
    if (!usi) return;
    // An open_flag of 1 only adds the analytics event; the join request below goes out either way.
    if (usi->open_flag == 1) {
        SendAnalyticsEvent("apply_alliance");
    }
    CP::Record(
        fmt::format("CreateAndJoinUnionView/Panel/Panel/mask/list-RenderIndex:{}/CAJUnionRender/Button", renderOrder()),
        "", "");
    const uint32_t sent = UnionCreateAndJoinService::GetInstance()->ReqJoinUnion(usi->union_id);
    // Without a request number there is no answer to wait for, so the button keeps its text.
    if (sent == 0) return;
    btnText->SetText(LM::GetText("com@CAJURText_1"));
    // Once answered the button says what holds then: applied when the server took the request, as before when not.
    ButtonLoading::Show(sent, btn, false, {this, [this] {
                                               // The row may hold other data by the time the answer
                                               // comes, so usi is checked again and the button is
                                               // set from what it holds then.
                                               if (usi) refreshBtnText(*usi, PopulationLimit());
                                           }});
}

void CAJUnionRender::OnClickRender(const Vec3&) {
    const int id = usi ? usi->union_id : 0;
    const auto& view = CreateAndJoinUnionView::View();
    Log::Warning("%%%%%%CAJUR.unionID : {}######Activi======{}", id, view ? view->GetActiviValue(id) : 0);
}

} // namespace zen
