#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Button;
class CBPersonalRankInfo;
class CountryBattleAwardInfo;
class Image;
class Label;
class SimpleVList;
class Slider;
class Template;

/// A point tier on the personal bar of the server battle: its first reward and threshold, glowing while it can be
/// claimed and greyed once claimed. A tap claims it.
class CountryBattleAwardItem : public Component {
public:
    static void Describe(Type<CountryBattleAwardItem>& type);

    /// Binds the tier and places the marker at `position`, 0 to 1 along the bar.
    void Init(const Ptr<CountryBattleAwardInfo>& info, float position);
    void UpdateEffectShow();
    void OnBtnClick();
    const Ptr<CountryBattleAwardInfo>& Info() const { return info; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnGetAward(int tier);

    Ref<Node> m_Effect;
    Ref<Image> m_AwardIcon;
    Ref<Label> m_LimitNum;
    Ptr<CountryBattleAwardInfo> info;
};

/// The personal tab: both servers' top players of the battle, the player's place pinned, the reward of each place,
/// and the player's point tiers along a bar.
class CountryBattlePersonalContent : public Component {
public:
    static void Describe(Type<CountryBattlePersonalContent>& type);
    /// Players asked of each server.
    static constexpr int kRankNum = 100;

    void ClearRankList();
    void UpdateAwardUI();
    void UpdateList();
    const List<Ptr<CBPersonalRankInfo>>& AllRank() const { return m_AllRank; }
    const Ptr<CBPersonalRankInfo>& MyRankInfo() const { return m_MyRankInfo; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGetRankList(const Ptr<CmdRspRankInfo>& reply);
    void OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex);
    void OnUserSimpleInfoFail(int nResult, uint32_t uTransDex);
    void StopListeningForNames();
    Ptr<CBPersonalRankInfo> MakeOwnRow() const;

    Ref<SimpleVList> m_List;
    Ref<Node> m_Tips;
    Ref<Node> m_OwnRow;
    Ref<Label> m_PointText;
    Ref<Node> m_AwardRoot;
    Ref<Node> m_SliderRoot;
    Ptr<Template> m_SliderTemplate;
    Ptr<Template> m_AwardTemplate;
    Ptr<List<Ptr<CBPersonalRankInfo>>> MyServerRank;
    Ptr<List<Ptr<CBPersonalRankInfo>>> EnemyServerRank;
    List<Ptr<CBPersonalRankInfo>> m_AllRank;
    Ptr<CBPersonalRankInfo> m_MyRankInfo;
    List<Ref<CountryBattleAwardItem>> m_AwardItems;
    List<Ref<Slider>> m_Sliders;
    uint32_t m_uTransDex = 0;
    bool m_WaitsForNames = false;
};

/// A player of the battle's personal ranking, with the reward badges of the place.
class CountryBattlePersonalRankRender : public ARender {
public:
    static void Describe(Type<CountryBattlePersonalRankRender>& type);

    /// ">100" past the ranking.
    static std::string RankText(int nRank);

    void InItRankPanel(int grade);
    void OnAwardBtnClick();

    bool IsMe = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSetData() override;

private:
    Ref<Label> m_RankText;
    Ref<Label> m_NameText;
    Ref<Label> m_ScoreText;
    Ref<Node> m_NoAwardText;
    Ref<Image> m_BG;
    Ref<Node> m_MoreBtn;
    Ref<Node> m_RankPanel;
    Ptr<CountryBattleAwardInfo> awardInfo;
    bool m_Disabled = true;
};

} // namespace zen
