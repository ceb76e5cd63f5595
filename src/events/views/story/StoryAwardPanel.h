#pragma once

#include "ui/list/ARender.h"

namespace zen {

class AwardVO;
class Label;
class SimpleTab;
class SimpleVList;
class TEvent;

/// The story view's ranking page: the players who gave most to the current section (first tab) and to the whole
/// chapter (second), with the reward of each rank bracket, and the player's own line above. The chapter's best earns
/// its title.
class StoryAwardPanel : public Component {
public:
    static void Describe(Type<StoryAwardPanel>& type);

    /// The position of the first bracket that holds the rank, or -1. A bracket is a first and a last rank.
    static int BracketOf(const List<List<int>>& brackets, int rank);

    void OnTabChange(int index);
    void OnTitleClick();
    void RefreshView();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnRankingList(const Ptr<CmdRspRankInfo>& reply);
    void Fill(bool chapter);

    Ref<SimpleTab> m_Tab;
    Ref<SimpleVList> m_List;
    Ref<Node> m_NoRanking;
    Ref<Label> m_OwnRank;
    Ref<Label> m_OwnName;
    Ref<Label> m_OwnPoints;
    Ref<class AwardRender> m_OwnAward;
    Ref<Node> m_OwnTitle;
    Ref<Label> m_OwnTitleText;
    Ref<Node> m_NoAward;
    List<Ptr<CmdAllianceInfo>> m_RankingList;
    List<Ptr<CmdAllianceInfo>> m_GlobeRankingList;
    bool m_Refresh = false;
};

/// A row of a story ranking: place, player with alliance tag, points, the bracket's reward and, for the chapter's
/// best, the title.
class StoryAwardRender : public ARender {
public:
    static void Describe(Type<StoryAwardRender>& type);

    void OnTitleClick();

protected:
    void OnSetData() override;
    void RefreshView() override;

private:
    void OnUser(const Ptr<UserSimpleInfo>& user);
    void OnUnion(const Ptr<UnionSimpleInfo>& alliance);

    Ref<Label> m_Rank;
    Ref<Label> m_Name;
    Ref<Label> m_Points;
    Ref<AwardRender> m_Award;
    Ref<Node> m_Title;
    Ref<Label> m_TitleText;
    Ptr<CmdAllianceInfo> m_Row;
    Ptr<UserSimpleInfo> m_User;
    Ptr<UnionSimpleInfo> m_Union;
};

} // namespace zen
