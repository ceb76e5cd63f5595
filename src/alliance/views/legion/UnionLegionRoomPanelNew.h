#pragma once

#include "engine/scene/Task.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Label;
class Image;
class LegionDetailPanel;
class MissionDetailPanel;
class SimpleVList;
class TEvent;
class UnionMissionVO;
class ZoomControlerDis;

/// The second page of the legion tab: one legion, one free mission or an empty form for founding a legion. Above, the
/// legion form or the mission's detail; below, the state line with its countdown, the members and the actions.
class UnionLegionRoomPanelNew : public Component {
public:
    static void Describe(Type<UnionLegionRoomPanelNew>& type);
    /// How much narrower the leave button is beside the start button of a mission legion.
    static constexpr float kMissionLeaveWidthOffset = -40;

    /// A legion, a mission that no legion has taken, or nothing for the founding form; anything else is ignored.
    void Initialize(const Value& info);

    void OnLegionListBtnClick();
    /// Joins the legion shown, or founds a legion for the free mission shown.
    void OnAddLegionBtnClick();
    /// Leaves; the founder's press disbands.
    void OnEixtBtnClick();
    void OnBegainMissionBtnClick();
    void OnMissionShareBtnClick();

    const Ptr<UnionGroupInfo>& ShownLegion() const { return m_pUnionGroupInfo; }
    const Ptr<UnionMissionInfo>& ShownMission() const { return missionInfo; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitState();
    void InitButtons();
    void UpdatePerPoint();
    void StartTimer();
    Task StateTimer(int64_t lEnd);
    void OnLegionChange(const Ptr<UnionGroupInfo>& legion);
    /// Empty for the whole list, which leaves the mission shown to be looked up again.
    void OnMissionChange(Ptr<UnionMissionInfo> mission);
    void OnMissionsChange();
    bool IsOwnLegion() const;
    bool IsCreator() const;
    void SetButtonShown(const Ref<Button>& button, bool shown);

    Ref<Label> m_MemberNumText;
    Ref<Label> m_StateText;
    Ref<Label> m_TimeText;
    Ref<Label> m_PerPointText;
    Ref<Button> m_ExitBtn;
    Ref<Label> m_ExitBtnText;
    Ref<Button> m_BegainBtn;
    Ref<Button> m_AddBtn;
    Ref<Button> m_CreatBtn;
    Ref<Button> m_ShareBtn;
    Ref<LegionDetailPanel> m_LegionDetailPanel;
    Ref<MissionDetailPanel> m_MissionDetailPanel;
    Ref<SimpleVList> m_MemberList;

    Ptr<UnionGroupInfo> m_pUnionGroupInfo;
    Ptr<UnionMissionInfo> missionInfo;
    Ptr<UnionMissionVO> missionVO;
    TaskHandle Timer;
    float m_ExitBtnWidth = 0;
};

/// One member of the legion in the room: rank, name, level, power, and the founder's settings button.
class LegionMemberRender : public ARender {
public:
    static void Describe(Type<LegionMemberRender>& type);
    static constexpr Color kOwnNameColor = Color::FromBytes(91, 135, 77);
    static constexpr Color kNameColor = Color::FromBytes(150, 150, 150);

    void OnSettingBtnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnSetData() override;

private:
    int MemberID() const;

    Ref<Image> m_RankIcon;
    Ref<Label> m_NameText;
    Ref<Label> m_LevelText;
    Ref<Label> m_PowerText;
    Ref<Button> m_SettingBtn;
    Ptr<UnionGroupInfo> m_Legion;
    bool m_bDestroyed = true;
};

/// The founder's pop-up for one member of the legion: write a mail, or remove the member.
class UnionLegionMemberManagerView : public BaseCanvas {
public:
    static void Describe(Type<UnionLegionMemberManagerView>& type);
    static constexpr char kTemplate[] = "ui/union/legionNew/UnionLegionMemberManagerView";

    static Ref<UnionLegionMemberManagerView> Create(const Ptr<UnionGroupInfo>& pDBUnionInfo, int userID);

    void OnMailBtnClick();
    void OnKickBtnClick();
    void OnMaskClick() { DestroyCanvas(); }

protected:
    void OnStart() override;

private:
    Ref<Node> m_KickBtn;
    Ptr<UnionGroupInfo> m_Legion;
    int m_UserID = 0;
};

/// The marker of the player's legion target on the galaxy map. With `isScale` on, its effect shrinks as the camera
/// draws back, down to 0.3 of its size.
class LegionTarget : public Component {
public:
    static void Describe(Type<LegionTarget>& type);
    static constexpr char kTemplate[] = "ui/union/legionNew/LegionTarget";
    static constexpr float kSmallest = 0.3f;

    /// The scale of the effect at a zoom progress from 0 (near) to 1 (far).
    static float EffectScale(float fProgress);
    /// Where the galaxy scene keeps the markers: under its map objects, where the camera looks for them.
    static Ref<Node> MarkerRoot(const Ref<Node>& fallback);
    /// Puts a marker at the player's legion target when it lies in galaxy `s`; nothing outside a legion.
    static void Place(const Ref<Node>& root, int s);
    static void RemoveAll(const Ref<Node>& root);
    /// Also the inactive ones.
    static void ShowAll(const Ref<Node>& root, bool bShow);

    bool isScale = false;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<ZoomControlerDis> m_Zoom;
    Ref<Node> m_Effect;
};

/// A row of a legion's go-to list that shows nothing of its own.
class LegionMissionGotoRender : public ARender {
public:
    static void Describe(Type<LegionMissionGotoRender>& type) {}
};

} // namespace zen
