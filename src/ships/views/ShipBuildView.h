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
    void OnBuildingChange(const Ptr<BuildingBaseInfo>& info);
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
    void OnDefaultDesign(int plan);
    void OnTrainingFail();
    void Replace(const Ptr<ShipDesignVO>& pShipDesignVO);

    Ref<Node> m_pRectTransform;
    Ref<Image> m_pIconImage;
    Ref<TText> m_pNameText;
    Ptr<ShipDesignVO> m_Design;
};

} // namespace zen
