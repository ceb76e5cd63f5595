#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Button;
class Image;
class Label;
class SimpleVList;
class TEvent;

/// The members tab: every member in the member order, and the way to recruit for officers. The list is rebuilt only
/// when the number of members changes; a member whose rank or power changes is redrawn by its own row.
class UnionMemberPanel : public Component {
public:
    static void Describe(Type<UnionMemberPanel>& type);
    static constexpr int kRecruitFromRank = 3;

    void RefreshView();
    void OnRecruitBtnClick();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_RecruitButton;
};

/// A member: rank, name, level, power and when last seen. Its data is a DBUnionUser; the rest comes from the summary.
class UnionMemberSimpleRender : public ARender {
public:
    static void Describe(Type<UnionMemberSimpleRender>& type);

    void RefreshView() override;

protected:
    void OnSetData() override;
    void OnDestroy() override { m_Destroyed = true; }
    /// When the member was last seen, in a colour by how long ago.
    virtual void ShowLastLogin(const UserSimpleInfo& info);

    Ptr<DBUnionUser> Member() const { return data().As<DBUnionUser>(); }

    Ref<Label> m_TimeText;

private:
    void OnSummary(const Ptr<UserSimpleInfo>& info);

    Ref<Image> m_RankImage;
    Ref<Label> m_NameText;
    Ref<Label> m_LevelText;
    Ref<Label> m_PowerText;
    Ptr<UserSimpleInfo> m_UserSimpleInfo;
    bool m_Destroyed = false;
};

/// A row of the members tab, with the button to act on the member; it follows the member's changes.
class UnionMemberRender : public UnionMemberSimpleRender {
public:
    static void Describe(Type<UnionMemberRender>& type);

    void OnSettingBtnClick();

protected:
    void OnSetData() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMemberChange(const Ptr<DBUnionUser>& record);

    Ref<Button> m_Button;
    Ptr<DBUnionUser> m_DBUnionUser;
};

} // namespace zen
