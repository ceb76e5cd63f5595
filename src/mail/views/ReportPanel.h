#pragma once

#include "mail/views/ReportInfoVO.h"

#include "engine/scene/Component.h"

namespace zen {

class Image;
class Label;
class MailVO;
class Picture;
class RobPanel;
class SimpleVList;
class TEvent;
class TProgressBar;

/// The open report of a fight, a plunder, a gathering, an exploration, a scouting or an alliance mission. It fetches
/// the report's contents and shows the sections that the report has.
class ReportPanel : public Component {
public:
    static void Describe(Type<ReportPanel>& type);

    /// From the contents to the drawing, so that a burst of them draws once.
    static constexpr float kRedrawDelay = 0.2f;
    static constexpr int kMissionReport = 10;
    static constexpr int kLostShipsReport = 11;

    /// `pPreView` is not used; `pCloseView` goes once this panel shows.
    void InitView(const Ptr<MailVO>& pMailVO, const Ref<Node>& pPreView, const Ref<Node>& pCloseView);
    const Ptr<MailDesc>& mailDesc() const { return _mailDesc; }
    void SetMailDesc(const Ptr<MailDesc>& pMailDesc);
    /// The text of a fight: the place and the opponent put into the template.
    std::string MonsterReportMessage() const;
    void setMessageTextForMonster();
    /// Which of the five grade pictures a contribution earns, with `fStep` the contribution of an equal share.
    static int GradeIndex(int nScore, float fStep);

    void OnInfoViewBtnClick();
    void OnDeleteBtnClick();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Redraw();
    void ShowFight(const FightData& pFightData);
    void ShowHeroes(const FightData& pFightData);
    void ShowPowerContrast(const PowerContrastVO& pcvo, bool bKeepNaN);
    void CompareAcrossServers(const FightData& pFightData);
    void OnUserSummary(int walk, const Ptr<UserSimpleInfo>& pInfo);
    void OnUnionSummary(int walk, const Ptr<UnionSimpleInfo>& pInfo);
    void RecomputeAcrossServers();
    void ShowGrade();
    /// What was gathered or plundered.
    void ShowResources(const List<Value>& pRows);
    void ShowAwards(const List<Ptr<AwardInfo>>& pAwards);
    void OnMailDesc(const Ptr<CmdRspGetMailDesc>& reply);
    void CloseReplacedView();
    Ref<Node> Find(std::string_view path) const { return GetNode()->Find(path); }
    template <class T>
    Ref<T> FindComponent(std::string_view path) const;

    Ptr<MailVO> m_pMailVO;
    Ptr<MailDesc> _mailDesc;
    Ref<Node> m_pCloseView;
    Ref<Label> m_pTitleText;
    Ref<Label> m_pMessageText;
    Ref<Image> powerSlider_Self;
    Ref<Image> powerSlider_Enemy;
    Ref<TProgressBar> powerSlider_Self_Left;
    Ref<TProgressBar> powerSlider_Enemy_Left;
    Ref<Label> powerSlider_Self_Text;
    Ref<Label> powerSlider_Self_Left_Text;
    Ref<Label> powerSlider_Enemy_Text;
    Ref<Label> powerSlider_Enemy_Left_Text;
    Ref<SimpleVList> resVlist;
    Ref<SimpleVList> awardInfoVlist;
    Ref<RobPanel> robPanel;
    Ref<Node> PrizeMaterialPanelObj;
    Ref<Node> messagePanelObj;
    Ref<Node> gradePanelObj;
    Ref<Label> gradeMissionNameLb;
    Ref<Label> gradeMessageLb;
    Ref<Image> gradeIcon;
    List<Ptr<Picture>> gradeIcons;
    ReportInfoMap dic;
    int32_t GetAllUSI = 0;
    /// Which walk over the participants the awaited summaries belong to.
    int m_SummaryWalk = 0;
};

} // namespace zen
