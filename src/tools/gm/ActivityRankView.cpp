/*
 * Collects a ranking from several servers, or the cross-server one, into a text for the clipboard
 * and a list of rows. Init stores the question, starts listening and sends the first request;
 * after that each accepted reply triggers the next request, so one is out at a time. Server
 * replies go straight to Record, while cross-server entries wait in chunks until the player
 * summaries name their servers. The two indexes mark the server or chunk being worked on, and
 * replies are matched against m_AwaitedServer or m_SummaryTrans before they are used.
 */
#include "tools/gm/ActivityRankView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "base/Log.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "engine/device/Device.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Label.h"
#include "social/model/RankingListService.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

constexpr char kRecordEnd = '|';

void Show(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

// A row.

void ActivityRankItem::OnCreate() {
    m_Rank = view_parts::Part<Label>(GetNode(), "BG/Rank");
    m_Name = view_parts::Part<Label>(GetNode(), "BG/Name");
    m_Id = view_parts::Part<Label>(GetNode(), "BG/Id");
    m_K = view_parts::Part<Label>(GetNode(), "BG/k");
}

// The label called m_Name shows the score, and m_K the server; a ranking entry's name is not
// shown.
void ActivityRankItem::Init(const CmdAllianceInfo& entry, int server) {
    Show(m_Rank, LM::GetText("gm@Rank", entry.rank));
    Show(m_Id, fmt::format("ID: {}", entry.alliance_id));
    Show(m_Name, LM::GetText("gm@Score", entry.alliance_value));
    Show(m_K, LM::GetText("gm@Server", server));
}

// The view.

void ActivityRankView::Describe(Type<ActivityRankView>& type) {
    type.Field("rankItem", &ActivityRankView::rankItem)
        .Field("m_Empty", &ActivityRankView::m_Empty)
        .Handler("CopyMessage", &ActivityRankView::CopyMessage)
        .Handler("DestoryView", &ActivityRankView::DestoryView);
}

Ref<ActivityRankView> ActivityRankView::Create() { return Instantiate<ActivityRankView>(kTemplate); }

// The fields come first because Listen and IsCrossServer read kList, and listening starts before
// the first request goes out. An empty server list is not cross-server and ends at once in
// AskNextServer.
void ActivityRankView::Init(int rankId, const List<int>& servers, int entries) {
    id = rankId;
    kList = servers;
    count = entries;
    Listen(true);
    if (IsCrossServer()) {
        m_AwaitedServer = kCrossServer;
        RankingListService::Started()->GetRankingList(List<int>{id}, kCrossServer, count);
    } else {
        AskNextServer();
    }
}

void ActivityRankView::OnDestroy() {
    Listen(false);
    BaseCanvas::OnDestroy();
}

void ActivityRankView::Listen(bool on) {
    // Calls that change nothing stop here, so handlers are not added twice, and a view destroyed
    // before Init has nothing to remove.
    if (std::exchange(m_Listening, on) == on) return;
    // Summaries are needed only for the cross-server ranking. Removal decides by the same kList as
    // adding did, so the list must not change while listening.
    const bool cross = IsCrossServer();
    using U = UnionCreateAndJoinService;
    if (on) {
        RankingListService::GetInstance()->Listen(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                                  {this, &ActivityRankView::OnRanking});
        if (!cross) return;
        U::GetInstance()->Listen(U::ON_GET_USER_SIMPLE_INFO, {this, &ActivityRankView::OnSummaries});
        U::GetInstance()->Listen(U::ON_GET_USER_SIMPLE_INFO_FAIL, {this, &ActivityRankView::OnSummariesFailed});
        return;
    }
    if (RankingListService::HasInstance())
        RankingListService::GetInstance()->RemoveEventListener(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                                               {this, &ActivityRankView::OnRanking});
    if (!cross || !U::HasInstance()) return;
    U::GetInstance()->RemoveEventListener(U::ON_GET_USER_SIMPLE_INFO, {this, &ActivityRankView::OnSummaries});
    U::GetInstance()->RemoveEventListener(U::ON_GET_USER_SIMPLE_INFO_FAIL,
                                          {this, &ActivityRankView::OnSummariesFailed});
}

void ActivityRankView::CopyMessage() {
    if (messageStr.ends_with(kRecordEnd)) messageStr.pop_back();
    Device::SetClipboard(messageStr);
}

void ActivityRankView::DestoryView() { DestroyCanvas(); }

void ActivityRankView::AskNextServer() {
    // Past the last server the export is finished and no further request goes out.
    if (simpleIndex >= kList.Count()) return Log::Info("数据接收完毕");
    m_AwaitedServer = kList[simpleIndex];
    RankingListService::Started()->GetRankingList(List<int>{id}, kList[simpleIndex], count);
}

void ActivityRankView::OnRanking(const Ptr<CmdRspRankInfo>& reply) {
    Log::Info("收到回包");
    // Other views ask for rankings too: only the answer for the server and the list asked here is taken.
    if (!reply || !m_AwaitedServer || reply->server_id != *m_AwaitedServer) return;
    if (reply->alliance_rank_info.Empty() || !reply->alliance_rank_info.First()) return Log::Info("无数据");
    // The reply carries the service's number for the ranking while `id` is the caller's, so `id`
    // is converted before the two are compared.
    if (reply->alliance_rank_info.First()->rank_id != RankingListService::changeProxyIDToServiceID(id)) return;
    // Cleared before the entries are handled, because OnServerRanking asks the next server and
    // sets this again; clearing it afterwards would make that answer be ignored.
    m_AwaitedServer.reset();
    const List<Ptr<CmdAllianceInfo>>& entries = reply->alliance_rank_info.First()->alliance_info;
    if (IsCrossServer()) return OnCrossServerRanking(entries);
    OnServerRanking(entries);
}

void ActivityRankView::OnServerRanking(const List<Ptr<CmdAllianceInfo>>& entries) {
    const int server = kList[simpleIndex];
    for (int i = 0; i < entries.Count(); ++i) {
        if (!entries[i]) continue;
        // Rows come from the first server alone and stop at 200, but the text takes every entry
        // that is not null.
        if (simpleIndex == 0 && i < kChunk) AddRow(*entries[i], server);
        Record(*entries[i], server);
    }
    // Moves on only after the loop, which uses the index for both the server number and the choice
    // of rows.
    ++simpleIndex;
    AskNextServer();
}

// Cuts the ranking into chunks of kChunk, leaving out null entries so that OnSummaries can read
// each one without a check. With 450 entries the chunks hold 200, 200 and 50.
void ActivityRankView::OnCrossServerRanking(const List<Ptr<CmdAllianceInfo>>& entries) {
    List<Ptr<CmdAllianceInfo>> chunk;
    for (const Ptr<CmdAllianceInfo>& entry : entries) {
        if (!entry) continue;
        chunk.Add(entry);
        if (chunk.Count() == kChunk) allianceInfoList.Add(std::exchange(chunk, {}));
    }
    if (!chunk.Empty()) allianceInfoList.Add(chunk);
    if (m_SummaryTrans == 0) ResolveNextChunk();
}

void ActivityRankView::ResolveNextChunk() {
    // Set to 0 before the end is tested, so that after the last chunk a late summary reply matches
    // nothing.
    m_SummaryTrans = 0;
    if (specialIndex >= allianceInfoList.Count()) return Log::Info("数据接收完毕");
    const List<int> players = allianceInfoList[specialIndex].Map(&CmdAllianceInfo::alliance_id);
    m_SummaryTrans = UnionCreateAndJoinService::GetInstance()->reqUserSimpleInfo(players);
}

// Joins the summaries to the chunk by player id. Rows and text follow the order of the summaries,
// not of the ranks, and an entry without a summary stays in the chunk and is not recorded.
void ActivityRankView::OnSummaries(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex) {
    if (m_SummaryTrans == 0 || uTransDex != m_SummaryTrans) return;
    List<Ptr<CmdAllianceInfo>>& chunk = allianceInfoList[specialIndex];
    for (const Ptr<UserSimpleInfo>& summary : summaries) {
        if (!summary) continue;
        const int at =
            chunk.FindIndex([&](const Ptr<CmdAllianceInfo>& entry) { return entry->alliance_id == summary->uin; });
        if (at < 0) continue;
        // A copy of the pointer, since RemoveAt drops the one in the chunk while the entry is
        // still needed. Removing it also means that a second summary of the same player does not
        // record the entry again.
        const Ptr<CmdAllianceInfo> entry = chunk[at];
        chunk.RemoveAt(at);
        if (specialIndex == 0) AddRow(*entry, summary->server);
        Record(*entry, summary->server);
    }
    ++specialIndex;
    ResolveNextChunk();
}

// A failure of the current request ends the export: no further chunk is asked, and what was
// recorded so far stays in the text.
void ActivityRankView::OnSummariesFailed(int, uint32_t uTransDex) {
    if (m_SummaryTrans == 0 || uTransDex != m_SummaryTrans) return;
    m_SummaryTrans = 0;
    Log::Warning("获取用户信息失败");
}

// Copies the template row next to itself, resets its scale and depth, and hides the notice for an
// empty list.
void ActivityRankView::AddRow(const CmdAllianceInfo& entry, int server) {
    const Ref<Node> row = rankItem->Clone(rankItem->Parent());
    row->SetLocalScale(1);
    Vec3 place = row->LocalPosition();
    place.z = 0;
    row->SetLocalPosition(place);
    row->SetActive(true);
    if (const auto item = row->GetComponent<ActivityRankItem>()) item->Init(entry, server);
    m_Empty->SetActive(false);
}

void ActivityRankView::Record(const CmdAllianceInfo& entry, int server) {
    // Server 12, rank 1, score 5000 and id 77 give "12_1_5000_77|".
    messageStr += fmt::format("{}_{}_{}_{}{}", server, entry.rank, entry.alliance_value, entry.alliance_id, kRecordEnd);
}

} // namespace zen
