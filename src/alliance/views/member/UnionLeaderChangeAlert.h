#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class Label;
class SimpleVList;

/// The member the leader picked to take over.
class ChangeLeaderClickVO : public Object {
public:
    int rank = 0;
    Ptr<UserSimpleInfo> usInfo = New<UserSimpleInfo>();
};

/// The leader picks the member who is to lead the alliance.
class UnionLeaderChangeAlert : public BaseCanvas {
public:
    static void Describe(Type<UnionLeaderChangeAlert>& type);
    static constexpr char kTemplate[] = "ui/union/setting/UnionLeaderChangeAlert";

    static Ref<UnionLeaderChangeAlert> create();
    const Ptr<ChangeLeaderClickVO>& clcVO() const { return m_ClcVO; }
    void SetclcVO(const Ptr<ChangeLeaderClickVO>& pick);

    void okBtn();
    void cancelBtn();

    void OnCreate() override;
    void OnStart() override;

private:
    void Fill();

    Ref<SimpleVList> changeSVList;
    Ref<Button> okbtn;
    Ptr<ChangeLeaderClickVO> m_ClcVO;
};

/// A member who could take over: portrait, name, level, rank, power and when last seen. The player's own row goes.
class ChangeLeaderRender : public ARender {
public:
    static void Describe(Type<ChangeLeaderRender>& type);

    void RefreshView() override;
    void OnSelect() override;
    void OnDisSelect() override;

protected:
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;
    void OnDestroy() override { m_Destroyed = true; }

private:
    void OnSummary(const Ptr<UserSimpleInfo>& info);

    Ref<Image> m_Portrait;
    Ref<Label> m_NameText;
    Ref<Label> m_LevelText;
    Ref<Label> m_RankText;
    Ref<Label> m_PowerText;
    Ref<Label> m_TimeText;
    Ptr<UserSimpleInfo> m_UserSimpleInfo;
    bool m_Destroyed = false;
};

/// Tells the player that the alliance is now theirs to lead.
class ElectedUnionLeaderAlert : public Component {
public:
    static void Describe(Type<ElectedUnionLeaderAlert>& type);
    static constexpr char kTemplate[] = "ui/union/ElectedUnionLeaderAlert";

    /// The open one, or a new one.
    static Ref<ElectedUnionLeaderAlert> Create();
    void Onclick();
};

} // namespace zen
