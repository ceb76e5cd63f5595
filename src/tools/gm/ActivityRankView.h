#pragma once

#include "ui/view/BaseCanvas.h"

#include <optional>

namespace zen {

class Label;
struct CmdAllianceInfo;

/// One entry of the ranking export: rank, score, id and the entry's server.
class ActivityRankItem : public Component {
public:
    static void Describe(Type<ActivityRankItem>& type) {}

    void Init(const CmdAllianceInfo& entry, int server);

protected:
    void OnCreate() override;

private:
    Ref<Label> m_Rank;
    Ref<Label> m_Name;
    Ref<Label> m_Id;
    Ref<Label> m_K;
};

/// A developer's export of one ranking over several servers, opened from the game-master console. It asks each server
/// in turn and gathers every entry into one text, "server_rank_score_id|..." in server order, that a button copies;
/// the first server's leading entries show as rows. The server list 9999 alone asks the cross-server ranking instead,
/// and then each entry's own server comes from the players' summaries, asked 200 at a time.
///
/// Every ranking reply that arrives while the view exists is taken as the answer to its current question, whoever
/// asked; summaries are taken only from the replies to its own requests.
class ActivityRankView : public BaseCanvas {
public:
    static void Describe(Type<ActivityRankView>& type);
    static constexpr char kTemplate[] = "ui/activityRank/activityRankView";
    /// The server list that stands for the cross-server ranking.
    static constexpr int kCrossServer = 9999;
    /// Rows shown, and summaries asked at once.
    static constexpr int kChunk = 200;

    static Ref<ActivityRankView> Create();

    /// `rankId` as the ranking service takes it; `count` entries asked per ranking.
    void Init(int rankId, const List<int>& servers, int count);
    void CopyMessage();
    void DestoryView();

    const std::string& MessageStr() const { return messageStr; }

protected:
    void OnDestroy() override;

private:
    bool IsCrossServer() const { return kList.Count() == 1 && kList[0] == kCrossServer; }
    void Listen(bool on);
    void AskNextServer();
    void OnRanking(const Ptr<CmdRspRankInfo>& reply);
    void OnServerRanking(const List<Ptr<CmdAllianceInfo>>& entries);
    void OnCrossServerRanking(const List<Ptr<CmdAllianceInfo>>& entries);
    void ResolveNextChunk();
    void OnSummaries(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnSummariesFailed(int nResult, uint32_t uTransDex);
    void AddRow(const CmdAllianceInfo& entry, int server);
    void Record(const CmdAllianceInfo& entry, int server);

    Ref<Node> rankItem;
    Ref<Node> m_Empty;
    int id = 0;
    List<int> kList;
    int count = 0;
    int simpleIndex = 0;
    List<List<Ptr<CmdAllianceInfo>>> allianceInfoList;
    int specialIndex = 0;
    /// The server whose ranking is asked and not answered yet; none while nothing is out.
    std::optional<int> m_AwaitedServer;
    /// The summary request of the chunk at `specialIndex`; 0 when none is out.
    uint32_t m_SummaryTrans = 0;
    std::string messageStr;
    bool m_Listening = false;
};

} // namespace zen
