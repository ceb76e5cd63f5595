#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class CardRender;
class HeroVO;
class Image;
class SimpleVList;
class TEvent;
class TText;

/// A captain in detail: the large card, its rarity, its bonuses at its level and its three skills, with the actions
/// that fit it: recruit a candidate, feed experience, assign to or take off the fleet being edited, buy a captive
/// back, or dismiss an idle captain. It closes at once after any of those.
class HeroDetailAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/drawcard/HeroDetailAlert";

    static void Describe(Type<HeroDetailAlert>& type);

    static Ref<HeroDetailAlert> create();
    /// The covered view is not used: the pop-up lies over whatever opened it.
    void initView(const Ptr<HeroVO>& pHero, const Ref<Node>& pPreView = {});
    const Ptr<HeroVO>& heroVO() const { return m_heroVO; }
    void SetheroVO(const Ptr<HeroVO>& value) { m_heroVO = value; }
    void RefreshView();

    void OnRecruitBtnClick();
    void addEXP();
    void sendHero();
    void delBtn();
    void RedeemHero();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetBtn();
    void SetLabel(const Ref<Button>& button, std::string_view key);
    void ShowRansom();
    void ColourRansom();
    void ShowSkillEffects();
    void HideSkillEffects();
    void ShowSkillIcon();
    void JustShowSkillIcon();
    void comfirToDelHero();
    void okCallback();
    /// Rarity, academy level and the three skill ids, for the analytics of recruiting and dismissing.
    void RecordCaptain(std::string_view event) const;
    void OnSingleHeroChange(int instID);
    void OnAddHeroExp(const Ptr<CmdRspAddHeroExp>& reply);
    void Close() { Destroy(); }

    Ref<SimpleVList> SVList;
    Ref<TText> DamageBuffText;
    Ref<TText> DefenceText;
    Ref<Node> BtnObj;
    Ref<Image> HeroRankStartImg;
    Ref<Image> RedeemIMG;
    Ref<TText> RedeemText;
    Ref<Button> RedeemHeroBtn;
    Ref<Button> UpGradeBtn;
    Ref<Button> SendHeroBtn;
    Ref<Button> DeleteHeroBtn;
    Ref<Node> SkillEffObj_1;
    Ref<Node> SkillEffObj_2;
    Ref<Node> SkillEffObj_3;
    Ptr<HeroVO> m_heroVO;
    Ref<CardRender> cardRender;
    bool isUpExp = false;
    bool m_Drawn = false;
    TimedCall m_SkillIconCall;
    TimedCall m_HideEffectsCall;
    TimedCall m_JustShowCall;
};

/// A skill place of the captain's details: its icon, name and description, or the text of an empty place.
class HeroDetailAlertRender : public ARender {
public:
    static void Describe(Type<HeroDetailAlertRender>& type);

    /// Makes the icon pop in.
    void ShowIcon();
    /// Shows the icon at its size.
    void JustShowIcon();

protected:
    void OnSetData() override;

private:
    Ref<Node> IconRT;
    Ref<Node> m_Panel;
    Ref<Node> m_NoSkillText;
    Ref<Image> m_Icon;
    Ref<TText> m_NameText;
    Ref<TText> m_DescText;
};

} // namespace zen
