#pragma once

#include "engine/math/Color.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class CountryBattleAwardVO;
class HeroVO;
class Image;
class Label;
class Picture;
class SimpleVList;
class TText;

/// How rare an award is, from 1: a blueprint piece's rarity, a captain's rank or an item's quality; 1 for the rest.
int RankAwardRarity(const AwardVO& award);
/// The text of a rank range: the rank alone, or the two ends.
std::string RankRangeText(const std::pair<int, int>& range);
/// The badge icons of a rank tier, by "ranking_icon_list": icon numbers from 1. Empty for a tier beyond the list.
List<int> RankBadgeIcons(int tier);
/// Shows the icons on the holder's child images in order and hides the rest.
void ShowRankBadge(const Ref<Node>& holder, const List<int>& icons, const List<Ptr<Picture>>& pictures);

/// The tooltip of an award: its icon, name, amount and description. The last of several quick touches shows.
class RankEventClickAlertPanel : public Component {
public:
    static void Describe(Type<RankEventClickAlertPanel>& type);

    void SetData(const Value& data);
    void Hide();

private:
    void Refresh();

    Value m_Data;
    Ref<Image> Icon;
    Ref<Label> NameText;
    Ref<Label> ValueText;
    Ref<Label> DescText;
    Ref<Node> m_Panel;
};

/// The awards of one event's rank tiers, one tier at a time with previous and next: its rank range and badge, the
/// captains as cards and the other awards as cells that show a tooltip when touched.
class ShowRankAwardView : public BaseCanvas {
public:
    static void Describe(Type<ShowRankAwardView>& type);

    /// A new view each time.
    static Ref<ShowRankAwardView> Creat();

    /// `data` is an award row or a list of award lists; `p_index` the tier to show, from 0.
    void InitView(const Value& data, std::string tittleID, std::optional<std::string> contentID, int p_index);
    void OnBtnClick(bool isNext);
    void ShowAlert(const Ptr<AwardVO>& vo);
    void HideAlert();
    void OnBgClick();

    int Index() const { return index; }
    Color ItemColor(int rarity) const;

protected:
private:
    void Refresh();

    Ref<Label> tittlelb;
    Ref<Node> rankPanel;
    Ref<Node> nextBtn;
    Ref<Node> lastBtn;
    Ref<Node> interval;
    Ref<TText> contentLb;
    Ref<SimpleVList> itemList;
    Ref<SimpleVList> heroList;
    Ref<RankEventClickAlertPanel> alertPanel;
    Ptr<CountryBattleAwardVO> cBAwardVO;
    List<List<Ptr<AwardVO>>> awardVOList;
    std::string currentLangID;
    int index = 0;
    List<Ptr<Picture>> rankIcons;
};

/// An award cell of the rank award view, tinted by its rarity.
class RankEventChestInfoRender : public ARender {
public:
    static void Describe(Type<RankEventChestInfoRender>& type);
    void OnTouch();

protected:
    void OnSetData() override;

private:
    Ref<Image> m_Bg;
    Ref<Image> m_Icon;
    Ref<Label> m_Name;
    Ref<Label> m_Count;
};

/// A captain's card among the awards: portrait, name and skills, tinted by rank.
class RankEventHeroRender : public ARender {
public:
    static void Describe(Type<RankEventHeroRender>& type);
    void OnClickSkill();

protected:
    void OnSetData() override;

private:
    List<Color> m_HeroColors;
    Ref<Image> m_Bg;
    Ref<Image> m_Icon;
    Ref<Label> m_Name;
    List<Ref<Image>> m_Skills;
    Ptr<HeroVO> m_Hero;
};

} // namespace zen
