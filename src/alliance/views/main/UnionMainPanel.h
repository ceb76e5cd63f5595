#pragma once

#include "core/ResourceEnum.h"
#include "engine/scene/Component.h"

namespace zen {

class BaseCanvas;
class Button;
class Image;
class Label;
class NumPanel;
class Slider;
class UnionIcon;

/// The overview tab of the alliance screen: emblem, names, leader, members, power, level and experience, the
/// alliance's resource, war or peace, and the ways to approvals, wars, the log, donation and a mail to everyone.
/// Events only mark it; it redraws once in the next update.
class UnionMainPanel : public Component {
public:
    static void Describe(Type<UnionMainPanel>& type);
    /// From this rank on a member sees the approvals and may mail everyone.
    static constexpr int kOfficerRank = 3;
    /// The log badge counts no higher.
    static constexpr int kMostUnread = 99;

    void RefreshView();
    void OnResourceChange();
    void OnApprovalBtnClick();
    void OnWarBtnClick();
    void OnUnionLogBtnClick();
    void OnUnionSourceHelpBtnClick();
    void OnUnionJump();
    void OnSendALLBtnClick();
    void OnCampaignBtnClick() {}

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Invalidate() { m_Invalidate = true; }
    void ReadDonationRule();
    bool CanDonate() const;
    void SetLogBadge();
    void OnLeaderSummaries(const List<Ptr<UserSimpleInfo>>& list, uint32_t uTransDex);
    void OnLeaderSummariesFail(int nResult, uint32_t uTransDex);
    void StopWaitingForLeader();
    Ref<BaseCanvas> Screen() const;

    Ref<UnionIcon> m_UnionIcon;
    Ref<Label> m_NickText;
    Ref<Label> m_NameText;
    Ref<Label> m_LeaderText;
    Ref<Label> m_PopulationText;
    Ref<Label> m_PowerText;
    Ref<Label> m_LevelText;
    Ref<Label> m_ExpText;
    Ref<Slider> m_ExpBar;
    Ref<Image> m_ResourceIcon;
    Ref<Label> m_ResourceText;
    Ref<Button> m_DonationButton;
    Ref<Node> m_WarBanner;
    Ref<Node> m_PeaceBanner;
    Ref<Node> m_ApprovalButton;
    Ref<Node> m_ApprovalDot;
    Ref<Node> m_MailButton;
    Ref<Node> m_JumpButton;
    Ref<Node> m_CampaignButton;
    Ref<NumPanel> m_LogBadge;
    ResourceEnum m_DonationResource = ResourceEnum::None;
    int m_MinDonationValue = 0;
    bool m_Invalidate = false;
    uint32_t m_TransDex = 0;
};

} // namespace zen
