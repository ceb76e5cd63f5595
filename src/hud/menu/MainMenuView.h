#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "ui/widgets/NumPanel.h"

namespace zen {

class Button;
class FadeGroup;
class Image;
class Label;
class Material;
class UISlideUtil;

/// The heads-up display of the main scenes: the player panel, the resource area, the scene buttons and the top
/// buttons. Other screens hide it with a process-wide counter: every Hide needs a Show, and the menu is visible only
/// at 0. The counter lives apart from any menu, so calls made between scenes still count.
class MainMenuView : public Component {
public:
    static void Describe(Type<MainMenuView>& type);

    static Ref<MainMenuView> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }
    /// False while no menu exists, whatever the counter says.
    static bool IsHide() { return g_Instance && g_HideCallCount > 0; }
    static void Hide();
    /// Never takes the counter below 0; at 0 it fades the menu in, also when it is already visible.
    static void Show();
    static void SetActive(bool bActive) { bActive ? Show() : Hide(); }
    static int HideCallCount() { return g_HideCallCount; }

    void OnStationBtnClick();
    void OnGalaxyBtnClick();
    void OnStarCloudBtnClick();
    void OnUnionBtnClick();
    void OnItemBtnClick();
    void OnMailBtnClick();
    void OnMotherPortBtnClick();
    void OnMoreBtnClick();
    void OnBackGalaxyBtnClick();
    void OnSwitchRightPanel();
    void OnQuitBtnClick();
    void OnInstanceStarCloudBtnClick();

    /// Which scene buttons show, by the scene, the tutorial and the galaxy on screen.
    void OnSetButtonActive();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnSetActive(bool bActive);
    void OnBaseKChange();
    void OnSwitchPvpGalaxyChange();
    /// The player's panel steps aside in the near view of the galaxy.
    void OnZoomChange();
    void QuitMission();
    void DoQuitMission();
    void SendRegistrationEvent();
    void QueueElectedLeader();
    bool IsTutorialLocked() const;
    /// Puts a button effect of the interface bundle under the node; false if the bundle lacks it.
    bool PlaceEffect(const Ref<Node>& pButton, std::string_view strName);

    /// Hides counted by a test or a scene outlive the menu itself; a test starts again from none.
    friend struct MainMenuViewReset;
    static inline Ref<MainMenuView> g_Instance;
    static inline int g_HideCallCount = 0;

    Ref<FadeGroup> m_CanvasGroup;
    Ref<UISlideUtil> m_ResourceUISlideUtil;
    Ref<UISlideUtil> m_RightUISlideUtil;
    Ref<Node> m_StationButton;
    Ref<Node> m_GalaxyButton;
    Ref<Node> m_StarCloudButton;
    Ref<Node> m_QuitMissionBtn;
    Ref<Node> m_InstanceMissionCloudBtn;
    Ref<Node> m_UserInfoPanel;
    Ref<Node> m_UnionButton;
    Ref<Node> m_MailButton;
    Ref<Node> m_BackGalaxyBtn;
    Tween m_Tweener;
};

/// The player's portrait, name and membership cards on the main menu. A tap opens the player's own profile.
class UserInfoPanel : public Component {
public:
    static void Describe(Type<UserInfoPanel>& type);

    void OnClick();
    void Invalidate() { m_Invalidate = true; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void RefreshView();

    Ref<Image> m_HeadImage;
    Ref<Image> m_Card1Image;
    Ref<Image> m_Card2Image;
    Ref<Image> m_Card3Image;
    Ref<Label> m_TitleText;
    Ref<Label> m_NameText;
    bool m_Invalidate = true;
    Ptr<Material> m_InActiveMaterial;
};

/// Switches the galaxy between its 3D view and the 2D command map. In the 3D view it watches the frame rate once a
/// process, and offers the 2D map if the device cannot keep up.
class CommandPanel : public Component {
public:
    static void Describe(Type<CommandPanel>& type);

    void OnClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OfferCommandMap();

    static inline bool g_ChenkEnable = true;

    Ref<Label> m_Text;
    float m_TotalTime = 0;
    double m_PassTime = 0;
    int m_TotalCount = 0;
    int m_Count = 0;
    bool m_IsGalaxyScene = false;

    static constexpr int kSolidMap = 0;
    static constexpr int kFlatMap = 1;
    /// Loads the galaxy in that presentation.
    static void ShowGalaxyAs(int type);

    friend struct CommandPanelReset;
};

/// The count on the items button: new pieces, new chests and free chests.
class ItemNumPanel : public NumPanel {
public:
    void Recount();

private:
    void OnStart() override;
};

/// The count on the more button: unread help-desk messages and achievements to claim.
class MoreNumPanel : public NumPanel {
public:
    void Recount();

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Marks the name plate of the player panel; it has no behaviour.
class NameIconPanel : public Component {};

} // namespace zen
