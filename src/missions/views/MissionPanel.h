#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace zen {

class Image;
class TEvent;
class TText;
struct CurrentSpecialMissionVO;
struct InstanceMissionVO;

/// The objective line over the main screen's mission button: the tracked goal, the running emergency, or the
/// instance's goal; green with a glow once a reward waits.
class MissionPanelTextEffect : public Component {
public:
    static void Describe(Type<MissionPanelTextEffect>& type);

    /// Longer objectives are cut to this many characters and "...".
    static constexpr int kMaxLength = 20;

    void Show(const Ptr<CurrentSpecialMissionVO>& mission);
    void Show(const Ptr<InstanceMissionVO>& mission);
    void RefreshView();
    void SetFinishMission();
    /// Set together, then redrawn on the next frame.
    void SetMissions(const Ptr<CurrentSpecialMissionVO>& special, const Ptr<InstanceMissionVO>& instance);

    static std::string Shortened(const std::string& text);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// The objective in the look's own colours, which read well on the panel: plain, or green once it is reached.
    void SetTexts(const std::string& text, const Color& color);

    Ref<Node> m_EffectParent;
    Ref<Node> m_NormalPanel;
    Ref<Node> m_InstancePanel;
    Ref<Node> m_NewMissionPanel;
    Ref<Node> m_AwardPanel;
    Ref<TText> m_NewMissionText;
    Ref<TText> m_NewMissionText_2;
    Ref<TText> m_AwardText;
    Ref<TText> m_AwardText_2;
    Ref<Node> m_FinishEffect;
    Ptr<CurrentSpecialMissionVO> m_SpecialMissionVO;
    Ptr<InstanceMissionVO> m_InstanceMissionVO;
    bool m_Invalidate = false;
};

/// The main screen's mission button: it shows the objective, claims a finished goal with one touch and lets the
/// rewards fly out of it, and opens the mission list otherwise. During an emergency it leads to the emergency and
/// tints the station's light by its stage.
class MissionPanel : public Component {
public:
    static void Describe(Type<MissionPanel>& type);

    /// Seconds between two fly-outs, and how long one lives.
    static constexpr float kFlyStep = 0.1f;
    static constexpr float kFlyLife = 2;
    static constexpr float kPollSeconds = 5;
    static constexpr int kLastStage = 14;

    void OnEvent();
    void OnGetAward(const Ptr<CmdRspMissionGift>& reply);
    void OnClick();
    void SetStationLightColor(const Ptr<CurrentSpecialMissionVO>& mission);
    /// The colour that a stage gives the light.
    static Color StageColor(int stage);
    void CloseSpecialMissionCoroutine();
    /// The rewards that wait to fly out.
    int WaitingAwards() const { return m_AwardInfoList.Count(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    Task SetProgressPercent();
    void StartAwardFlights();
    Task OnCoroutine();
    Ptr<InstanceMissionVO> ChooseInstanceMission() const;
    static bool InSpecialMission();

    List<Ref<Node>> m_EffectPositionDelegate;
    Ref<MissionPanelTextEffect> m_MissionPanelTextEffect;
    List<Ptr<AwardInfo>> m_AwardInfoList;
    TaskHandle m_Coroutine;
    uint32_t m_TransIndex = 0;
    Ptr<Template> m_AwardEffect;
    Ref<Node> m_SpecialStationLight;
    TaskHandle m_SpecialMissionCoroutine;
    Ref<Image> m_ButtonImage;
    Ref<Node> m_SpecialMissionButtonEffect;
    Ref<Node> m_MissionInstanceBtnEffect;
    bool m_InStationScene = false;
};

/// Four marks on the main screen, one for each resource that an emergency is holding back.
class MainMenuSpecialMissionPanel : public Component {
public:
    static void Describe(Type<MainMenuSpecialMissionPanel>& type);
    void SetResIcon();
    void OnBuffChange();

protected:
    void OnCreate() override;
    void OnStart() override { SetResIcon(); }

private:
    Ref<Node> m_SpecialImage1;
    Ref<Node> m_SpecialImage2;
    Ref<Node> m_SpecialImage3;
    Ref<Node> m_SpecialImage4;
};

} // namespace zen
