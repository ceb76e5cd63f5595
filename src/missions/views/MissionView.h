#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class Label;
class SimpleVList;
class TButton;
class TText;
class Toggle;
struct MissionVO;

/// The main missions: the goals that wait for their reward first, then the open ones, one of each kind; and the
/// player's instances above them.
class MissionView : public BaseCanvas {
public:
    static void Describe(Type<MissionView>& type);
    static Ref<MissionView> Create();

    void OnOtherMission();
    void OnInstanceMission();
    void OnCheckEmpty();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<SimpleVList> m_InstanceSimpleVList;
    Ref<SimpleVList> m_OtherSimpleVList;
    Ref<Node> m_EmptyPanel;
};

/// A goal of the mission list: what it asks, what it gives, and a button that leads to where it is done.
class MissionRender : public ARender {
public:
    static void Describe(Type<MissionRender>& type);

    void OnEvent();
    void OnGotoBtnClick();

protected:
    void OnCreate() override;
    void OnSetData() override;
    void OnClickRender(const Vec3& position) override;

private:
    Ref<Image> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Label> m_DescText;
    Ref<SimpleVList> m_SimpleVList;
    Ref<TText> m_StatusText;
    Ref<Button> m_GotoButton;
    Ptr<MissionVO> m_MissionVO;
};

/// One goal in full: the claim button once it is done, or else the switch that tracks it on the main screen.
class MissionInfoView : public BaseCanvas {
public:
    static void Describe(Type<MissionInfoView>& type);

    static Ref<MissionInfoView> Create(const Ptr<MissionVO>& pMissionVO);

    void OnToggleChange(bool isOn);
    void OnButtonClick();

protected:
    void OnStart() override;

private:
    Ref<Image> m_pIconImage;
    Ref<Toggle> m_pToggle;
    Ref<Label> m_pNameText;
    Ref<Label> m_pDescText;
    Ref<Label> m_pFuncText;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<Node> m_pTButton;
    Ptr<MissionVO> m_pMissionVO;
    bool m_Listening = false;
};

/// A reward of a goal: its picture, name and amount.
class MissionAwardRender : public ARender {
public:
    static void Describe(Type<MissionAwardRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> m_IconImage;
    Ref<Label> m_NameText;
    Ref<Label> m_NumText;
};

/// Holds an alliance mission's description; it has nothing to do of its own.
class MissionDescriptionPanel : public Component {
public:
    void OnInitialized(const Ptr<UnionMissionInfo>& mission) {}
};

} // namespace zen
