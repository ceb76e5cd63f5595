#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

class DesignPowerPartGroupVO;
class DesignPowerPartVO;
class DesignWeaponGroupVO;
class DesignWeaponVO;
class Image;
class Picture;
class ShipDesignSubStepView;
struct SlotFixedVO;
struct SlotOriginalVO;

/// One place of the design editor where a weapon or a power part of one size fits. A part group dragged from the
/// editor's lists is dropped on it, the part is dragged off it to take it out, and a tap shows the part's details.
/// It keeps the editor's record of unique parts and sets up to date, and recounts the editor's figures.
class Slot : public Component, public ClickHandler, public DragHandler, public DropHandler {
public:
    static void Describe(Type<Slot>& type);

    const Ptr<SlotFixedVO>& slotFixedVO() const { return m_slotFixedVO; }
    void SetslotFixedVO(const Ptr<SlotFixedVO>& value) { SetFixedData(value); }
    void SetFixedData(const Ptr<SlotFixedVO>& value);
    /// Loads what the plan has in this place, without recounting.
    void SetSlotOriginalData(const Ptr<SlotOriginalVO>& pSlotOriginalVO);

    /// Taking a group fits its variant of this slot's size.
    const Ptr<DesignWeaponGroupVO>& dwgVO() const { return m_dwgVO; }
    void SetdwgVO(const Ptr<DesignWeaponGroupVO>& value);
    const Ptr<DesignPowerPartGroupVO>& dppgVO() const { return m_dppgVO; }
    void SetdppgVO(const Ptr<DesignPowerPartGroupVO>& value);
    /// Empty, or id 0, for no part.
    const Ptr<DesignWeaponVO>& WeaponVO() const { return m_dwVO; }
    void SetWeaponVO(const Ptr<DesignWeaponVO>& value);
    const Ptr<DesignPowerPartVO>& PowerPartVO() const { return m_dppVO; }
    void SetPowerPartVO(const Ptr<DesignPowerPartVO>& value);

    /// 1 without a place.
    int SlotSize() const;
    bool isWeaponSlot() const;
    bool isDrag() const { return m_isDrag; }

    void refreshSlotByWeapon(int needRefreshData);
    void refreshSlotByPowerPart(int needRefreshData);
    void resetSlot();

    void drop();
    void OnSlotBeginDrag();
    void dragToRemove();
    void clickSlot();
    void voDragging() {}

    void OnPointerClick(const PointerEvent&) override { clickSlot(); }
    void OnBeginDrag(const PointerEvent&) override { OnSlotBeginDrag(); }
    void OnEndDrag(const PointerEvent&) override { dragToRemove(); }
    void OnDrop(const PointerEvent&) override { drop(); }

private:
    void OnStart() override;
    void SetSlotFixedAttribute();
    void OpenDetail(const Value& group);
    Ref<ShipDesignSubStepView> Editor() const;
    /// Takes a fitted power part out of the editor's record.
    void ReleasePowerPart();
    void ShowPart(const std::string& strIcon);
    void ShowSuit(int nSuitID);
    void DestroySuit();

    Ptr<SlotFixedVO> m_slotFixedVO;
    Ptr<DesignWeaponGroupVO> m_dwgVO;
    Ptr<DesignPowerPartGroupVO> m_dppgVO;
    Ptr<DesignWeaponVO> m_dwVO;
    Ptr<DesignPowerPartVO> m_dppVO;
    bool m_isDrag = false;
    int SlotPos = 0;
    List<Ptr<Picture>> boxBGList;
    Ref<Image> m_Frame;
    Ref<Image> m_Icon;
    Ref<Image> m_MoveIcon;
};

/// The mark of a set on a slot, coloured by how many part classes of that set the ship carries.
class SlotSuit : public Component {
public:
    static constexpr char kTemplate[] = "ui/shipdesign/SlotSuit";

    static void Describe(Type<SlotSuit>& type);

    int SuitID() const { return m_SuitID; }
    /// Shows after a short delay, so that a burst of changes draws once.
    void SetSuitID(int value);
    void SetData();
    void OnCheckSuit() { SetData(); }

private:
    void OnCreate() override;

    Ref<Image> m_Image;
    Ref<Image> m_Glow;
    int m_SuitID = 0;
};

} // namespace zen
