#pragma once

#include "engine/anim/Tween.h"
#include "ui/list/ARender.h"

namespace zen {

class AwardVO;
class CountryBattleAwardInfo;
class HeroVO;
class Image;
class Label;
class ScrollView;
class SimpleVList;

/// The page dots under the award carousel; the current one cannot be pressed.
class RankEventTabPanel : public Component {
public:
    static void Describe(Type<RankEventTabPanel>& type);

    void OnSetCount(int count);
    void OnSelect(int index);

private:
    Ptr<Template> pointRender;
};

/// The awards of the chosen rank tier, one page each, turned every two seconds and snapped to the nearest page when
/// the player lets go of a drag.
class RankEventMoveView : public Component {
public:
    static void Describe(Type<RankEventMoveView>& type);

    /// Starts again from the first page, once the list has drawn its new data.
    void ShowAward();
    void OnPointerDown();
    void OnPointerUp();
    void MoveUp() { MoveToIndex(m_CurrentIndex - 1); }
    void MoveDown() { MoveToIndex(m_CurrentIndex + 1); }
    void MoveToIndex(int n);

    int CurrentIndex() const { return m_CurrentIndex; }
    int Pages() const { return m_ChildCenter.Count(); }

protected:
    void OnCreate() override;

private:
    Task RecordPages();
    Task AutoAdvance();
    Task SnapWhenSlow();
    void StopAll();

    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_ContentTransform;
    Ref<SimpleVList> awardList;
    Ref<RankEventTabPanel> tabPanel;
    List<float> m_ChildCenter;
    int m_CurrentIndex = 0;
    bool m_DidUpdate = false;
    float intervalTime = 2;
    Tween tw;
    TaskHandle m_Recording;
    TaskHandle m_Advance;
    TaskHandle m_Coroutine;
};

/// An award page for a rank: its icon and name in its rarity's colour, the rank, and who holds that rank now.
class RankEventItemPanel : public Component {
public:
    static void Describe(Type<RankEventItemPanel>& type);

    void OnSetData(const Ptr<AwardVO>& award, int RankID);
    void OnItemClick();
    void OnMaskClick();

private:
    Ref<Node> infoPanel;
    Ref<Image> m_Icon;
    Ref<Label> m_Name;
    Ref<Label> m_Rank;
    Ref<Label> m_Holder;
    Ref<Node> m_PieceBack;
    Ptr<AwardVO> data;
    int index = 0;
};

/// A captain award page for a rank: the card with portrait and skills, the rank and its holder.
class RankEventCardPane : public Component {
public:
    static void Describe(Type<RankEventCardPane>& type);

    void OnSetData(const Ptr<HeroVO>& hero, int rank);
    void refresh();

protected:
    void OnEnable() override { refresh(); }

private:
    List<Ref<Image>> m_Skills;
    Ref<Label> m_Name;
    Ref<Image> m_Portrait;
    Ref<Image> m_Back;
    Ref<Image> m_Frame;
    Ref<Label> m_Rank;
    Ref<Label> m_Holder;
    Ptr<HeroVO> hvo;
    int index = 0;
};

/// One page of the carousel: the award at the page's place in the tier's list, as a card or an item.
class RankEventAwardRender : public ARender {
public:
    static void Describe(Type<RankEventAwardRender>& type);

    void OnSelfClick();
    void ShowRenderForRecruit();

protected:
    void OnSetData() override;

private:
    Ref<RankEventItemPanel> m_Item;
    Ref<RankEventCardPane> m_Card;
    Ptr<CountryBattleAwardInfo> awardInfo;
    Ptr<AwardVO> awardVO;
};

/// Hears two moments of a page's animation; nothing follows from them.
class RankEventAniTrigger : public Component {
public:
    static void Describe(Type<RankEventAniTrigger>& type);
    void ShowOrangeEff() {}
    void OrangeHeroShake() {}
};

/// Writes who holds a rank of the event's ranking, with the tag of his alliance, into a label; empties it for
/// nobody.
void ShowRankHolder(const Ref<Label>& label, int position);

} // namespace zen
