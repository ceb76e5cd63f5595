#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class InputField;
class Label;
class TEvent;

/// What a member may do to another: write to them, change their rank below one's own, or banish them.
class UnionMemberManagerView : public BaseCanvas {
public:
    static void Describe(Type<UnionMemberManagerView>& type);
    static constexpr char kTemplate[] = "ui/union/member/UnionMemberManagerView";

    static Ref<UnionMemberManagerView> Create(const Ptr<DBUnionUser>& member);

    void OnGiftBtnClick();
    void OnMailBtnClick();
    void OnLevelBtnClick();
    void OnChangeLevelBtnClick(int nLevel);
    void OnBanishBtnClick();

    void OnCreate() override;
    void OnStart() override;

private:
    void OnMemberChange(const Ptr<DBUnionUser>& record);
    /// A level is offered when it is below one's own and not the member's present one.
    void RefreshLevelButtons();

    Ptr<DBUnionUser> m_DBUnionUser;
    Ref<Node> m_Panel;
    Ref<Node> m_LevelPanel;
    Ref<Node> m_GiftButton;
    Ref<Button> m_LevelButton;
    Ref<Button> m_BanishButton;
    Ref<Label> m_TitleText;
    /// Position k holds the button of rank k + 1.
    List<Ref<Button>> m_LevelButtons;
};

/// Banishes a member, with a reason that the member is told.
class UnionBanishView : public BaseCanvas {
public:
    static void Describe(Type<UnionBanishView>& type);
    static constexpr char kTemplate[] = "ui/union/member/UnionBanishView";
    static constexpr int kReasonLimit = 150;

    static Ref<UnionBanishView> Create(const Ptr<DBUnionUser>& member);

    void OnTextChange();
    void OnBanishBtnClick();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RefreshView();
    void OnMemberChange(const Ptr<DBUnionUser>& record);
    void OnSummary(const Ptr<UserSimpleInfo>& info);

    Ptr<DBUnionUser> m_pDBUnionUser;
    Ref<Label> m_TitleText;
    Ref<InputField> m_InputField;
    Ref<Label> m_NumText;
    bool m_Destroyed = false;
};

} // namespace zen
