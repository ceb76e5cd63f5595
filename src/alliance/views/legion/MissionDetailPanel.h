#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AwardVO;
class Image;
class Label;
class Picture;
class SimpleVList;
class TEvent;
struct UnionMissionTypeVO;

/// An alliance mission in the legion room: its icon, texts, progress, rewards, the alliance resource it yields and
/// the workshop item it hands out. It follows the legion service's updates of that mission.
class MissionDetailPanel : public Component {
public:
    static void Describe(Type<MissionDetailPanel>& type);

    /// What the alliance's level adds to a mission's yield, in 32-bit floating point as the server reckons it.
    static float LevelBonus(int nResPoint);
    /// "1K + (150)": the yield and the level's bonus.
    static std::string ResourceText(const UnionMissionTypeVO& kind);
    /// Shows the mineral or the crystal icon for the kind's resource.
    static void ShowResourceIcon(const UnionMissionTypeVO& kind, const Ref<Node>& mineral, const Ref<Node>& crystal);
    /// The workshop item that a mission hands out; hidden for a kind without one, untouched when a row is missing.
    static void ShowItemLine(const UnionMissionTypeVO& kind, const Ref<Node>& line, const Ref<Image>& icon,
                             const Ref<Label>& text);

    /// Keeps what it showed when given nothing.
    void OnInitialized(const Ptr<UnionMissionInfo>& mission);
    void RefreshView();
    void OnGotoBtnClick() {}

    List<Ptr<Picture>> icons;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnMissionUpdate(const Ptr<UnionMissionInfo>& mission);
    void SetMisionIcon(int nResID);

    Ref<Label> m_DesText;
    Ref<Label> m_TitleText;
    Ref<Image> m_MissionIcon;
    Ref<Label> m_ProgressText;
    Ref<SimpleVList> m_AwardList;
    Ref<Node> m_Tips;
    Ref<Node> m_ResItem;
    Ref<Label> m_ResText;
    Ref<Node> iconmin;
    Ref<Node> iconcry;
    Ref<Node> m_ItemLine;
    Ref<Image> m_ItemIcon;
    Ref<Label> m_ItemText;
    Ptr<UnionMissionInfo> missionInfo;
};

/// One reward of a mission, on a background of its rarity; an item opens what it holds.
class UnionMissionAwardRender : public ARender {
public:
    static void Describe(Type<UnionMissionAwardRender>& type);
    static Color QualityColor(int nQuality);

    void OnItemClick();

protected:
    void OnSetData() override;

private:
    Ref<Label> m_NameText;
    Ref<Label> m_CountText;
    Ref<Image> m_Icon;
    Ref<Image> m_BG;
    Ptr<AwardVO> awardVo;
};

/// The pop-up that reports a finished mission: its title, the player's points with a grade, and the rewards.
class UnionMissionCompleteView : public BaseCanvas {
public:
    static void Describe(Type<UnionMissionCompleteView>& type);
    static constexpr char kTemplate[] = "ui/union/legionNew/UnionMissionCompleteView";

    /// 0 for no points, up to 4 for twice the expected share or more.
    static int Grade(int nScore, int nMaxAttribute, int nMaxPlayer);

    static Ref<UnionMissionCompleteView> Creat();
    void InItView(const Ptr<CmdNoticeUnionScoreChange>& notice);

protected:
    void OnDestroy() override;

private:
    Ref<Label> m_TitleText;
    Ref<Label> m_ScoreText;
    Ref<Image> m_GradeImage;
    Ref<SimpleVList> m_AwardList;
};

} // namespace zen
