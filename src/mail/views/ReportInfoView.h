#pragma once

#include "mail/views/ReportInfoVO.h"
#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;
class Picture;
class SimpleVList;

/// The details of a fight: its result and place, the power of both sides, and the participants of the player's side
/// on the left and of the enemy on the right, each unfolding into its ships.
class ReportInfoView : public Component {
public:
    static void Describe(Type<ReportInfoView>& type);
    static constexpr char kTemplate[] = "ui/mail/content/ReportInfoView";

    static Ref<ReportInfoView> Create();

    /// The second argument is not used.
    void initView(const Ptr<FightData>& pFightData, const Ref<Node>& pPreView = {});
    void refreshView();

    const List<Ptr<MailFightResult>>& leftResultList() const { return m_LeftResultList; }
    const List<Ptr<MailFightResult>>& rightResultList() const { return m_RightResultList; }

private:
    void FillWithinServer();
    void FetchSummaries();
    void OnUserSummary(int walk, const Ptr<UserSimpleInfo>& pInfo);
    void OnUnionSummary(int walk, const Ptr<UnionSimpleInfo>& pInfo);
    void FillAcrossServers();
    void AddTo(bool bIsOurs, const Ptr<MailFightResult>& pResult);
    void AddParticipant(bool bIsOurs, const Ptr<MailFightResult>& pResult, bool& bBuildingShown);

    Ptr<FightData> _FightData;
    Ptr<PowerContrastVO> pcvo;
    List<Ptr<MailFightResult>> m_LeftResultList;
    List<Ptr<MailFightResult>> m_RightResultList;
    OrderedMap<int64_t, Ptr<ReportInfoVO>> dic;
    int32_t GetAllUSI = 0;
    /// Which walk over the participants the awaited summaries belong to.
    int m_SummaryWalk = 0;
    int64_t m_LeftPower = 0;
    int64_t m_RightPower = 0;
    Ref<Label> resultText;
    Ref<Label> posText;
    Ref<Label> leftPowerText;
    Ref<SimpleVList> leftVList;
    Ref<Label> rightPowerText;
    Ref<SimpleVList> rightVList;
};

/// One line under a participant: a stack of ships or a building.
struct ReportInfoSubVO : Object {
    bool isGuai = false;
    Ptr<ArmyResult> ar;
    bool isUnionBuilding = false;
    bool isSelf = false;
};

/// A participant of a fight, with its portrait and name; a tap folds its lines in or out.
class ReportInfoRender : public ARender {
public:
    static void Describe(Type<ReportInfoRender>& type);

    void OnSelect() override;
    void OnDisSelect() override;
    void completeUSI(const Ptr<UserSimpleInfo>& pInfo);
    void completeUnionSI(const Ptr<UnionSimpleInfo>& pInfo);
    bool IsContentPanelShown() const { return m_bIsContentPanelShown; }

    void OnCreate() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    void ApplyFold();

    Ref<Image> PlayerIcon;
    Ref<Label> PlayerName;
    Ref<Node> m_pContentPanel;
    Ref<Node> FoldArrowTransform;
    Ref<Node> m_Back;
    Ref<Node> m_Pressed;
    Ptr<MailFightResult> m_pResult;
    bool m_bIsContentPanelShown = false;
};

/// A line under a participant.
class ReportInfoSubRender : public ARender {
public:
    static void Describe(Type<ReportInfoSubRender>& type);
    void RefreshView() override;

private:
    Ptr<Picture> guaiS;
};

} // namespace zen
