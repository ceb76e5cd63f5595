#pragma once

#include "ui/list/ARender.h"

namespace zen {

class HeroVO;
class Image;
class TProgressBar;
class TEvent;
class TText;

/// One captain as a card: portrait, rarity, level and experience, leadership, skills, and a label with masks for
/// the recruited, the serving and the captured. The lit card shows in the academy when the station has one; the flat
/// card elsewhere, and always in the captain's details.
class CardRender : public ARender {
public:
    static void Describe(Type<CardRender>& type);

    /// Draws from the data; data that is not a captain draws nothing.
    void refresh();
    /// Plays the card in from the start, for a new candidate.
    void ShowRenderForRecruit();
    /// 0 idle, 1 serving in a fleet, 2 captured.
    int getHeroState() const;
    /// Makes the card's captain that of the fleet being edited, or takes it off the fleet it already leads.
    void sendHero();

    /// Plain leadership, or the base and the bonus.
    static std::string LeadershipText(const HeroVO& hero, bool* pPlusForm = nullptr);
    /// Whether the flat card is used.
    bool UsesFlatCard() const;

    bool IsForHeroDetailAlert = false;
    bool isShowForRecruit = false;

    void OnCreate() override;
    /// Draws a new hero as a card is first shown: a list hands a pooled card new data instead of making a new one.
    void RefreshView() override;

protected:
    void OnClickRender(const Vec3& position) override;

private:
    Ptr<HeroVO> Hero() const;
    void OnDelHero();
    void OnAddHeroExp(const Ptr<CmdRspAddHeroExp>& reply);
    void OnSingleHeroChange(int instID);
    void DrawFlat(const HeroVO& hero, const std::string& state);
    void DrawFlash(const HeroVO& hero, const std::string& state, bool bPlusForm);
    std::string DrawState(const HeroVO& hero);
    /// Shows or hides the flat card's own parts, its skills aside.
    void ShowFlatParts(bool bShow) const;

    Ref<Node> OrangeEff;
    Ref<Node> PurpleEff;
    Ref<Node> LiuGuangEff;
    Ref<Image> headIcon_1;
    Ref<Image> headIcon_2;
    Ref<TText> lvText;
    Ref<TProgressBar> expSlider;
    Ref<TText> nameTextAlone;
    Ref<TText> stateText;
    Ref<TText> leaderShipText;
    Ref<Image> SkillIcon_1;
    Ref<Image> SkillIcon_2;
    Ref<Image> SkillIcon_3;
    Ref<Image> BGImage;
    Ref<Image> BoxImage;
    Ref<Node> RecruitedMaskObj;
    Ref<Node> RecruitedTextBGObj;
    Ref<Node> CaughtTextBGObj;
    Ref<TText> RecruitedTextObj;
    Ref<Node> LeaderIcon;
    Ref<Node> LeaderIconPos_1;
    Ref<Node> LeaderIconPos_2;
    Ref<Node> m_Panel;
    Ref<Node> m_LitCard;
    Ref<Image> m_FlatBG;
    Ref<Node> m_FlatPortraitMask;
    Ref<Image> m_FlatPortrait;
    Ref<Image> m_FlatBox;
    Ref<TText> m_FlatName;
    Ref<Node> m_FlatShips;
    Ref<TText> m_FlatShipsText;
    Ref<TText> m_FlatState;
    Ref<Node> m_FlatSkillPanel;
    List<Ref<Image>> m_FlatSkills;
};

/// On the rarity effect of a card: the highlight and the shake of a top-rarity candidate, which the effect's
/// animation calls.
class OrangeHeroEffControl : public Component {
public:
    static void Describe(Type<OrangeHeroEffControl>& type);

    void ShowOrangeEff();
    void OrangeHeroShake();

private:
    /// The effect plays from the start whenever the card shows it.
    void OnEnable() override {
        ShowOrangeEff();
        OrangeHeroShake();
    }
    Ptr<HeroVO> ParentHero() const;
};

} // namespace zen
