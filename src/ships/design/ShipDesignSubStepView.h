#pragma once

#include "base/OrderedMap.h"
#include "engine/math/Color.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class DesignPowerPartVO;
class DesignSpecialPartVO;
class DesignWeaponVO;
class FadeGroup;
class InputField;
class ShipArmorPanel;
class ShipDesignVO;
class ScrollView;
class SimpleVList;
class Slot;
class TText;
class WarShipPlanningInfo;
struct SlotOriginalVO;

/// The design editor: the slots of a plan's hull sections, lists of the weapons and power parts that fit them, the
/// ship's costs and figures counted again at every change, and saving the slots as a new own plan. Opened over the
/// design list to edit, or by itself to show a design that may not be changed.
///
/// It also keeps which unique part classes, and which classes of each set, are fitted; the slots keep that record up
/// to date and other windows read it.
class ShipDesignSubStepView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/shipdesign/ShipDesignSubStepView";
    /// Slot objects of each tab.
    static constexpr int kSlotsPerTab = 18;

    static void Describe(Type<ShipDesignSubStepView>& type);

    static Ref<ShipDesignSubStepView> create();
    /// With a covered view the window edits; JustShow, or a start ship that may not be edited, only shows.
    void initView(const Ptr<ShipDesignVO>& design, const Ref<Node>& preView, bool JustShow);

    const Ptr<ShipDesignVO>& shipDesignVO() const { return m_shipDesignVO; }
    void SetshipDesignVO(const Ptr<ShipDesignVO>& value);
    bool isJustShow = false;
    bool isFromShipDesignView() const { return m_isFromShipDesignView; }

    void refreshView();
    void IniteDataList();
    void MatchSlotAndOData();
    void SetSlotOData();
    static Ptr<SlotOriginalVO> getSlotFixedVOByTypeAndSize(int code, bool isPowerPart, int modID);
    void iniSuit(const Ptr<ShipDesignVO>& design);
    /// Counts the ship's costs and figures from what the slots hold, and shows them.
    void RefreshData();
    /// The power left over at the last count; below 0 the ship cannot be saved.
    int64_t DesingShipPowerCost() const { return m_DesingShipPowerCost; }
    int thisShipHasHowManyMods() const;

    void OnShowSavePanelBtn();
    void CloseSavePanelBtn();
    void OnSaveBtnClick();
    void comfirmToSave(const Value& plan);
    void RspSavePlan();
    void ViewBGPointDown();
    void ViewBGPointUp();

    void setSuit(int suitID, int classID, bool isAdd);
    /// Whether a slot other than `except` holds a part of that set and class.
    bool IsFittedElsewhere(int suitID, int classID, const Slot* except) const;
    int ActiveSuitNumByID(int suitID) const;
    void setPartsUniqueTypeList(int classID, bool isAdd);
    const List<int>& PartsUniqueTypeList() const { return m_PartsUniqueTypeList; }
    const OrderedMap<int, List<int>>& SuitDic() const { return m_SuitDic; }

    const List<Ptr<SlotOriginalVO>>& WeaponSlotOriginalVOList() const { return m_WeaponSlotOriginalVOList; }
    const List<Ptr<SlotOriginalVO>>& PowerPartSlotOriginalVOList() const { return m_PowerPartSlotOriginalVOList; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The picture that follows the pointer while a part is dragged, and the lists the parts scroll in.
    const Ref<Node>& MoveImage() const { return m_MoveImage; }
    const Ref<ScrollView>& WeaponMask() const { return m_WeaponMask; }
    const Ref<ScrollView>& PowerMask() const { return m_PowerMask; }

private:
    Ref<Slot> SlotAt(bool bWeapon, int nIndex) const;
    /// The plan that a save sends, from what the slots hold; the count of weapons fitted and of weapon slots.
    Ptr<WarShipPlanningInfo> BuildPlan(const std::string& strName, int& nPlaced, int& nSlots) const;
    void Refuse(std::string_view strKey);
    void SetText(const Ref<TText>& text, int64_t value);

    Ptr<ShipDesignVO> m_shipDesignVO;
    bool m_isFromShipDesignView = false;
    List<Ptr<SlotOriginalVO>> m_WeaponSlotOriginalVOList;
    List<Ptr<SlotOriginalVO>> m_PowerPartSlotOriginalVOList;
    List<int> WeaponSizeList;
    List<int> PowerPartSizeList;
    List<Ptr<DesignWeaponVO>> OriginalWeaponVOList;
    List<Ptr<DesignPowerPartVO>> OriginalPowerPartVOList;
    List<Ptr<DesignSpecialPartVO>> SpecialPartVOList;
    OrderedMap<int, List<int>> m_SuitDic;
    List<int> m_PartsUniqueTypeList;
    int64_t m_DesingShipPowerCost = 0;
    Ptr<Template> m_BGTemplate;
    Ref<Node> m_BGInstance;
    Color newAmbientColor{1, 1, 1, 0};
    Color orgAmbientColor;
    bool isNoShipDesignChooseTypeView = false;

    Ref<TText> m_NameText;
    Ref<Node> m_WeaponTab;
    Ref<Node> m_PowerTab;
    Ref<ScrollView> m_WeaponMask;
    Ref<ScrollView> m_PowerMask;
    Ref<Node> m_MoveImage;
    List<Ref<Slot>> m_WeaponSlots;
    List<Ref<Slot>> m_PowerSlots;
    Ref<FadeGroup> m_PanelFade;
    Ref<SimpleVList> m_WeaponList;
    Ref<SimpleVList> m_PowerList;
    Ref<TText> m_NumText_1;
    Ref<TText> m_NumText_2;
    Ref<ShipArmorPanel> m_ArmorPanel;
    Ref<Node> m_SavePanel;
    Ref<InputField> m_NameInput;
    Ref<TText> m_WarningText;
    Ref<Node> m_SaveButton;
    Ref<Node> m_PanelSaveButton;
    Ref<TText> descCost_E, descCost_M, descCost_C, descCost_A, descCost_Time, descUpK_E, descUpK_M;
    Ref<TText> descBase_Hp, descBase_Shield, descBase_HuJia, descBase_MingZhong, descBase_ShanBi, descBase_FTL,
        descBase_SOL, descBase_Demage;
    Ref<TText> DesingShipPowerCostText;
};

} // namespace zen
