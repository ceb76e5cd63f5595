#pragma once

#include "ui/list/ARender.h"

#include <optional>

namespace zen {

class CountryBattleAwardInfo;
class Image;
class Label;
class Picture;
class SimpleVList;
class Slider;
class TEvent;

/// A point tier's button on the main page: its first award, its threshold, and whether it is reached, waits to be
/// claimed (it glows, and a touch claims it) or is claimed (a touch shows the award).
class RankEventAwardItem : public Component {
public:
    static void Describe(Type<RankEventAwardItem>& type);

    /// `total` is the share of the column down to this tier; `grade` its place from 1.
    void Init(const Ptr<CountryBattleAwardInfo>& info, float total, int grade);
    void OnBtnClick();
    const Ptr<CountryBattleAwardInfo>& Info() const { return info; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshLook();
    void OnAward(int tier);

    Ptr<Picture> achieved;
    Ptr<Picture> notAchieve;
    Ptr<CountryBattleAwardInfo> info;
    Ref<Image> m_Glow;
    Ref<Image> m_Frame;
    Ref<Image> m_AwardIcon;
    Ref<Label> m_AwardCount;
    Ref<Label> m_Threshold;
    Ref<Image> m_Mark;
    int grade = 0;
};

/// An entry of the rank preview: a rank tier by its first rank, or the player's own place.
class RankRender : public ARender {
public:
    static void Describe(Type<RankRender>& type);
    bool IsMe() const { return isMe; }
    void SetIsMe(bool value);

protected:
    void OnSetData() override;
    void OnSelect() override;
    void OnDisSelect() override;

private:
    void Fill();

    bool isMe = false;
    Ref<Node> m_Back;
    Ref<Node> m_MineBack;
    Ref<Label> m_Rank;
    Ref<Node> m_MineTips;
};

/// The rank event's main page: the player's points, the phase with its countdown, a column of point tiers and a
/// preview of the rank tiers whose awards the carousel shows.
class RankEventMainPanel : public Component {
public:
    static void Describe(Type<RankEventMainPanel>& type);

    void StartTimer();
    void StopTimer();
    void OnAwardIconClick() {}

    const List<Ref<Slider>>& PersonalSliders() const { return personalSlider; }
    const List<Ref<RankEventAwardItem>>& AwardItems() const { return rankEventAwardItem; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshPoints();
    void RefreshPhase();
    void RefreshRank();
    void BuildPointColumn();
    Task Countdown(int64_t end);
    Task WaitForRanking();
    Task PreviewWhenLoaded();
    Task ChooseFirstWhenDrawn();

    Ref<Label> pointLb;
    Ref<Label> timerLb;
    Ref<Label> tittleLb;
    Ref<SimpleVList> rankAwardList;
    Ptr<Template> awardObj;
    Ptr<Template> slideObj;
    Ref<Node> personAwardRoot;
    /// Its size before the growth; none until it is first filled.
    std::optional<Vec2> m_PersonAwardRootSize;
    List<Ref<Slider>> personalSlider;
    List<Ref<RankEventAwardItem>> rankEventAwardItem;
    Ptr<RankEventInfo> info;
    TaskHandle Timer;
    TaskHandle scoreCort;
    TaskHandle m_Preview;
    TaskHandle m_FirstChoice;
};

} // namespace zen
