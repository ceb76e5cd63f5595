#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class Label;
class SimpleVList;

/// The applications to join, each taken in or turned away.
class UnionApprovalView : public BaseCanvas {
public:
    static void Describe(Type<UnionApprovalView>& type);
    static constexpr char kTemplate[] = "ui/union/approval/UnionApprovalView";

    static Ref<UnionApprovalView> Create();

    void OnCreate() override;
    void OnEnable() override;

private:
    void RefreshView();

    Ref<SimpleVList> m_pSimpleVList;
    Ref<Node> m_pMaskPanel;
};

/// An applicant: portrait, name, level and power, with the buttons to accept and to refuse. Its data is the player id.
class UnionApprovalRender : public ARender {
public:
    static void Describe(Type<UnionApprovalRender>& type);

    void RefreshView() override;
    void OnAgreeBtnClick();
    void OnRejectBtnClick();

protected:
    void OnSetData() override;
    void OnDestroy() override { m_Destroyed = true; }

private:
    void OnSummary(const Ptr<UserSimpleInfo>& info);
    void BlockButtons();

    Ref<Image> m_Portrait;
    Ref<Label> m_NameText;
    Ref<Label> m_LevelText;
    Ref<Label> m_PowerText;
    Ref<Button> m_AgreeButton;
    Ref<Button> m_RejectButton;
    Ptr<UserSimpleInfo> m_UserSimpleInfo;
    bool m_Destroyed = false;
};

} // namespace zen
