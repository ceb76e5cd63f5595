#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class ShipArmorPanel;
class ShipDesignVO;
class SimpleVList;
class TText;
class UIEffect;

/// The design list of one ship class: its plans by stock design and version, the chosen design's costs and figures
/// (the table values summed, without the player's bonuses), and the ways to edit, delete or make a plan the default.
/// The chosen design is the design session's; the plan rows choose it.
class ShipDesignView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipdesign/ShipDesignView";

    static void Describe(Type<ShipDesignView>& type);

    static Ref<ShipDesignView> create();
    /// From the shipyard, the shipyard keeps the model viewer and its background.
    void initView(int ChoosedType, const Ref<Node>& preView, bool isShipBuild);

    const Ptr<ShipDesignVO>& shipDesignVO() const { return m_shipDesignVO; }
    void SetshipDesignVO(const Ptr<ShipDesignVO>& value);
    int OnChoosedType() const { return m_OnChoosedType; }
    bool isInByShipBuild() const { return m_isInByShipBuild; }

    void refreshView();
    void refreshShipDesc();
    void changeShipDesignList();
    void changeCurrentDesign(const Ptr<ShipDesignVO>& design);
    void clickPartVO(const Value& part);
    void editDesign();
    void deleteDesign();
    void deleteConfirmFunc(const Value& param);
    void SetDesignToDefault();
    void closeView();
    void closeDesignTuto();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowList();

    Ptr<Template> BGGameObject;
    Ref<Node> NeedDestoryBGGameObject;
    Ref<TText> shipNameText;
    List<Ref<TText>> descCost;
    List<Ref<TText>> descBase;
    Ref<ShipArmorPanel> pShipArmorPanel;
    Ref<Node> maskPanel;
    Ref<SimpleVList> designSVList;
    Ref<Node> m_DeleteButton;
    Ref<Node> m_TutoPanel;
    Ref<UIEffect> m_Effect;
    int m_OnChoosedType = 1;
    Ptr<ShipDesignVO> m_shipDesignVO;
    bool m_isInByShipBuild = false;
    bool m_bHidBuildingModel = false;
};

/// The background of the design windows; the others find it by its name.
class ShipDesignBG : public Component {
public:
    static constexpr char kTemplate[] = "ui/shipdesign/ShipDesignBG";
    static Ref<ShipDesignBG> create();
};

} // namespace zen
