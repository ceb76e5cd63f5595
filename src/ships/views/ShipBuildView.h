#pragma once

#include "ui/list/ARender.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class Button;
class Image;
class ShipDesignVO;
class SimpleVList;
class SlideAlign;
class TEvent;
class TText;
class UIEffect;
struct ProgressInfo;

/// The window of one shipyard: its designs to choose from, the chosen one's costs and time, the order, and the
/// shipyard's queue place by place and as a whole. What is chosen lives in the ship build session.
class ShipBuildView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipbuild/ShipBuildView";

    static void Describe(Type<ShipBuildView>& type);

    static Ref<ShipBuildView> Create(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO);

    /// For the design rows: makes a design the chosen one.
    void SetSelectSDVO(const Ptr<ShipDesignVO>& pShipDesignVO);
    void OnShowDesignBtnClick();
    /// Buys the resource of that number: 1 energy, 2 mineral, 3 crystal, 4 alloy, 5 premium currency.
    void OnGetBtnClick(int nIndex);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowView();
    void OnBuildingChange(const TEvent& event);
    void OnChangeDesign();
    /// The centred design of the list is the chosen one.
    void OnChange();
    /// Centres the list where the player left it in this shipyard.
    Task PlaceList();
    std::string PlayerPrefsKey() const;

    Ref<TText> m_TitleText;
    Ref<Node> m_DesignPanel;
    Ref<SimpleVList> m_DesignSimpleVList;
    Ref<SlideAlign> m_DesignSlideAlign;
    Ref<Node> m_QueuePanel;
    Ref<Button> m_ShowDesignButton;
    Ptr<ShipDesignVO> m_SelectShipDesignVO;
    Ref<Node> m_BGInstance;
    /// The station's building model, put away while this window shows the ship model in its place.
    Ref<Node> m_HiddenBuildingModel;
};

/// A design in the shipyard's list; the chosen one stands out.
class ShipBuildDesignRender : public ARender {
public:
    static void Describe(Type<ShipBuildDesignRender>& type);

    void OnClick();
    void RefreshView() override;

protected:
    void OnSetData() override;

private:
    void OnCreate() override;
    void OnChangeDesign();
    void OnDefaultDesign(const TEvent& event);
    void OnTrainingFail();
    void Replace(const Ptr<ShipDesignVO>& pShipDesignVO);

    Ref<Node> m_pRectTransform;
    Ref<Image> m_pIconImage;
    Ref<TText> m_pNameText;
    Ptr<ShipDesignVO> m_Design;
};

/// One place of the shipyard's queue: the ship there, with its progress in the first place, or a free place, or one
/// that the shipyard's level does not have.
class ShipBuildRender : public Component {
public:
    static void Describe(Type<ShipBuildRender>& type);

    void OnBtnClick();

private:
    void OnStart() override;
    void Fill();
    void OnTrainingChange(const TEvent& event);
    void OnProgressUpdate();
    void ShowProgress();
    void UpdateProgress();
    void UpdateButton();

    int m_Index = 0;
    int m_nShipyardInst = 0;
    Ptr<ShipDesignVO> m_pShipDesignVO;
    Ptr<ProgressInfo> m_pProgressInfo;
    bool m_bNeedShowEffect = false;
    Ref<Button> m_pButtonPanel;
    Ref<Node> m_pNullPanel;
    Ref<Image> m_pImage;
    Ref<TText> m_pText;
    Ref<Node> m_pEffPanel;
    Ref<Node> m_pProgressPanel;
    Ref<Image> m_pProgressSlider;
    Ref<TText> m_pProgressText;
    Ref<TText> m_pProgressPercentText;
};

/// The progress and time left of the shipyard's whole queue, and the way to speed it up.
class ShipBuildProgressPanel : public Component {
public:
    static void Describe(Type<ShipBuildProgressPanel>& type);

    void OnAccBtnClick();

private:
    void OnStart() override;
    void Refresh();
    void Tick();

    Ref<Node> m_pPanel;
    Ref<Image> m_pProgressBar;
    Ref<TText> m_pProgressText;
    Ptr<ProgressInfo> m_pProgressInfo;
    uint32_t m_uLeftTime = 0;
};

/// The chosen design's name, build time and costs, with the order, cancel and get buttons.
class ShipBuildSimpleInfoPanel : public Component {
public:
    static void Describe(Type<ShipBuildSimpleInfoPanel>& type);

    void OnBtnClick();
    void OnGetBtnClick();
    void OnDetailBtnClick();

protected:
    virtual void Refresh();
    virtual void OnEvent(const TEvent& pTEvent);
    void OnResourceUpdate();
    /// Shown, it refreshes; coming into view, it plays its opening effect.
    void ShowWhile(bool bShown);
    void OnStart() override;
    void OnEnable() override;

    Ref<UIEffect> m_pUIEffect;

private:
    void DoCancel();
    void OnBuilt();
    void OnCancelled();

    Ref<TText> m_pNameText;
    Ref<TText> m_pTimeText;
    Ref<Node> m_pEnergyPanel;
    Ref<TText> m_pEnergyText;
    Ref<Node> m_pMineralPanel;
    Ref<TText> m_pMineralText;
    Ref<Node> m_pCrystalPanel;
    Ref<TText> m_pCrystalText;
    Ref<Node> m_pAlloyPanel;
    Ref<TText> m_pAlloyText;
    Ref<Button> m_pBuildButton;
    Ref<Button> m_pCancelButton;
    Ref<Button> m_pGetButton;
    int m_nNeedResource = 0;
    Ptr<ShipDesignVO> m_Cancelled;
};

} // namespace zen
