#pragma once

#include "core/Callback.h"
#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class Image;
class Picture;
class SimpleVList;
class TProgressBar;
class Toggle;
class TText;
struct ArmyInfo;

/// One of the player's fleets: its captain, name, leadership, hull and power, and its ships by design; it offers to
/// call the fleet home, to open it in the dock, or to show it on the map. It follows the fleet's changes and closes
/// when the fleet is gone.
class FleetInfoView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/fleet/FleetInfoView";

    static void Describe(Type<FleetInfoView>& type);

    static Ref<FleetInfoView> Create(const Ptr<ArmyInfo>& pArmyInfo);

    void OnHomeBtnClick();
    void OnManageBtnClick();
    void OnGotoBtnClick();
    void okBack();
    void comfirmToReqBack();
    void RefreshView();
    void OnEvent(const Ptr<ArmyInfo>& changed);

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowFighting();
    void OnBackRefused(int result, uint32_t transaction);

    Ptr<ArmyInfo> m_pArmyInfo;
    bool m_bCallArmyBack = false;
    /// The recall awaiting its answer; 0 for none.
    uint32_t m_BackTransaction = 0;
    bool inFight = false;
    List<Ptr<Picture>> m_HeroRankSprites;
    Ref<Image> m_pHeroImage;
    Ref<TText> m_pHeroLevelText;
    Ref<TProgressBar> m_pHeroExpBar;
    Ref<Image> m_pHeroRankImage;
    Ref<TText> m_pNameText;
    Ref<TText> m_pCPText;
    Ref<Node> m_pCPLabel;
    Ref<TProgressBar> m_pHPBar;
    Ref<TText> m_pHPText;
    Ref<TText> m_pStrengthText;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<Button> m_pHomeButton;
    Ref<Button> m_pManageButton;
    Ref<Button> m_pGotoButton;
    Ref<TText> m_pAlertText;
};

/// One ship stack of the fleet information: design, ships and damaged ships.
class FleetInfoRender : public ARender {
public:
    static void Describe(Type<FleetInfoRender>& type);

protected:
    void OnSetData() override;

private:
    Ref<Image> m_Icon;
    Ref<TText> m_Name;
    Ref<TText> m_Count;
    Ref<TText> m_Damaged;
};

/// Asks before a docked fleet is filled with ships and a captain on its way out; a toggle skips the question from
/// then on. OK fills, Cancel sends the fleet as it is.
class FleetTipsView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/fleetTipsView/FleetTipsView";
    /// 1: do not ask again.
    static constexpr std::string_view kSkipPreference = "AutoFormationTips";

    static void Describe(Type<FleetTipsView>& type);

    static Ref<FleetTipsView> CreatView(const Callback<>& okCallback, const Callback<>& cancelCallback);
    /// The prompt made last; it may be closed.
    static const Ref<FleetTipsView>& View() { return _view; }

    void OnTipsToggleEvent(bool on);
    void onOkBtnClick();
    void OnCancelBtnClick();

    void OnStart() override;

private:
    static inline Ref<FleetTipsView> _view;

    Ref<Toggle> TipsToggle;
    Callback<> OkCallback;
    Callback<> CancelCallBack;
};

} // namespace zen
