/*
 * Runs one slot of the ship editor: it takes a dragged weapon or power part, shows its icon, and
 * keeps the editor's records and the weapon on the 3D model in step with it. drop takes the
 * dragged group from the design session, picks the variant of the slot's size and passes it on to
 * the refresh methods, which redraw the slot and have the editor refresh its data. The fixed data
 * of the slot decides between the weapon and the power-part path, so it must be set first.
 * SlotSuit is the mark on a power part that belongs to a set, coloured by how many of the set are
 * fitted.
 */
#include "ships/design/Slot.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "ships/design/ShipDesignWeaponAlert.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/tables/DesignPartGroupVO.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// Wait between SetSuitID and the drawing of the mark in SetData.
constexpr float kSuitDelay = 0.085f;
constexpr Color kShown{1, 1, 1, 1};
constexpr Color kCleared{1, 1, 1, 0};

Ptr<ShipDesignSession> Session() { return ShipDesignSession::GetInstance(); }

// An empty place may be null or a part with an id below 1; both count as nothing fitted.
bool Holds(const Ptr<DesignPowerPartVO>& part) { return part && part->id >= 1; }

} // namespace

void Slot::Describe(Type<Slot>& type) {
    type.Field("SlotPos", &Slot::SlotPos)
        .Field("boxBGList", &Slot::boxBGList)
        .Field("m_Frame", &Slot::m_Frame)
        .Field("m_Icon", &Slot::m_Icon)
        .Field("m_MoveIcon", &Slot::m_MoveIcon)
        .Handler("drop", &Slot::drop)
        .Handler("OnSlotBeginDrag", &Slot::OnSlotBeginDrag)
        .Handler("dragToRemove", &Slot::dragToRemove)
        .Handler("clickSlot", &Slot::clickSlot);
}

void Slot::OnStart() {
    // Groups set before the start are kept; otherwise empty ones stand in, so that clickSlot has a
    // group to look at.
    if (!m_dwgVO) m_dwgVO = New<DesignWeaponGroupVO>();
    if (!m_dppgVO) m_dppgVO = New<DesignPowerPartGroupVO>();
    Session()->Listen(ShipDesignSession::VO_IS_DRAGGING, {this, &Slot::voDragging});
}

// The editor sits on the root node of the slot's tree. The result is empty when the slot stands in
// another window, so callers test it.
Ref<ShipDesignSubStepView> Slot::Editor() const { return GetNode()->Root()->GetComponent<ShipDesignSubStepView>(); }

int Slot::SlotSize() const { return m_slotFixedVO ? m_slotFixedVO->Size : 1; }

bool Slot::isWeaponSlot() const { return m_slotFixedVO && m_slotFixedVO->isWeaponSlot; }

void Slot::SetFixedData(const Ptr<SlotFixedVO>& value) {
    m_slotFixedVO = value;
    SetSlotFixedAttribute();
}

void Slot::SetSlotFixedAttribute() {
    // A slot without fixed data doesn't exist on this ship and is hidden.
    if (!m_slotFixedVO) {
        GetNode()->SetActive(false);
        return;
    }
    const int size = m_slotFixedVO->Size;
    // Sizes 1 to 5 select frames 0 to 4, so size 3 uses boxBGList[2]. Any other size uses frame 0,
    // and a list that is too short leaves the frame unchanged.
    const int index = size >= 1 && size <= 5 ? size - 1 : 0;
    if (index < boxBGList.Count()) m_Frame->SetPicture(boxBGList[index]);
}

// Fills the slot from a plan. The refresh gets 0 because the part comes from stored data and is no
// change by the player, so a fitted part doesn't make the editor refresh its data.
void Slot::SetSlotOriginalData(const Ptr<SlotOriginalVO>& pSlotOriginalVO) {
    SetFixedData(pSlotOriginalVO ? pSlotOriginalVO->O_SlotFixedVO : nullptr);
    if (!m_slotFixedVO) return;
    if (m_slotFixedVO->isWeaponSlot) {
        m_dwVO = pSlotOriginalVO->O_DesignWeaponVO;
        refreshSlotByWeapon(0);
    } else {
        m_dppVO = pSlotOriginalVO->O_DesignPowerPartVO;
        refreshSlotByPowerPart(0);
    }
}

// Fits the variant of the slot's size from the group. A null group or one with a classID of 0 or
// less is stored, but fits nothing.
void Slot::SetdwgVO(const Ptr<DesignWeaponGroupVO>& value) {
    m_dwgVO = value;
    if (!value || value->classID <= 0) return;
    // A group that lacks this size leaves the slot as it was, so that the picture, the record, the model and the
    // saved plan keep agreeing.
    if (value->hasThisSize(SlotSize())) SetWeaponVO(value->matchSizeVO(SlotSize()));
}

void Slot::SetdppgVO(const Ptr<DesignPowerPartGroupVO>& value) {
    m_dppgVO = value;
    if (!value || value->classID <= 0) return;
    if (value->hasThisSize(SlotSize())) SetPowerPartVO(value->matchSizeVO(SlotSize()));
}

// Counts as a change by the player: the flag 1 makes the editor refresh its data. Null is stored
// without a redraw, so clearing a slot takes an empty part and not null.
void Slot::SetWeaponVO(const Ptr<DesignWeaponVO>& value) {
    m_dwVO = value;
    if (value) refreshSlotByWeapon(1);
}

void Slot::SetPowerPartVO(const Ptr<DesignPowerPartVO>& value) {
    m_dppVO = value;
    if (value) refreshSlotByPowerPart(1);
}

void Slot::ShowPart(const std::string& strIcon) {
    const auto picture = TResources::LoadSprite(strIcon, "png");
    m_Icon->SetPicture(picture);
    m_Icon->SetColor(kShown);
    m_Icon->GetNode()->SetActive(true);
    // The icon that follows a drag gets the same picture in advance and stays hidden.
    m_MoveIcon->SetPicture(picture);
    m_MoveIcon->GetNode()->SetActive(false);
}

void Slot::refreshSlotByWeapon(int needRefreshData) {
    // An empty part clears the slot, and resetSlot refreshes the editor's data whatever the flag
    // says.
    if (!m_dwVO || m_dwVO->id < 1) return resetSlot();
    ShowPart(m_dwVO->iconStr());
    const auto editor = Editor();
    if (needRefreshData == 1 && editor) editor->RefreshData();
    const auto design = editor ? editor->shipDesignVO() : nullptr;
    // The weapon is put on the 3D model only for ships whose initial data says that weapons are
    // shown.
    if (design && design->designInitialShipVO && design->designInitialShipVO->IsShowWeapon) {
        if (const auto viewer = ShipModelCamera::GetInstance())
            viewer->loadWeapon(SlotPos, m_dwVO->ModResID, m_dwVO->size);
    }
}

void Slot::refreshSlotByPowerPart(int needRefreshData) {
    if (!Holds(m_dppVO)) return resetSlot();
    ShowPart(m_dppVO->iconStr());
    const auto editor = Editor();
    if (needRefreshData == 1 && editor) editor->RefreshData();
    // A part of a set gets its mark; for any other part, a mark left by the previous one is
    // removed.
    if (m_dppVO->SuitID > 0) {
        ShowSuit(m_dppVO->SuitID);
        Session()->SetCheckSuit(0);
    } else {
        DestroySuit();
    }
}

// Reuses the mark already on the slot, so replacing one set part by another doesn't stack two. A
// new mark joins the slot's tree before SetSuitID, because SetData looks for the editor from the
// root.
void Slot::ShowSuit(int nSuitID) {
    Ref<SlotSuit> suit = GetNode()->GetComponentInChildren<SlotSuit>();
    if (!suit) {
        suit = Instantiate<SlotSuit>(SlotSuit::kTemplate);
        suit->GetNode()->SetParent(GetNode(), Keep::Local);
    }
    suit->SetSuitID(nSuitID);
}

void Slot::DestroySuit() {
    if (const Ref<SlotSuit> suit = GetNode()->GetComponentInChildren<SlotSuit>()) suit->GetNode()->Destroy();
}

void Slot::resetSlot() {
    // Without fixed data the slot is hidden, so there is nothing to clear.
    if (!m_slotFixedVO) return;
    m_Icon->SetPicture(nullptr);
    m_Icon->SetColor(kCleared);
    m_Icon->GetNode()->SetActive(false);
    m_MoveIcon->SetPicture(nullptr);
    m_MoveIcon->GetNode()->SetActive(false);
    if (const auto editor = Editor()) editor->RefreshData();
    m_dwgVO = New<DesignWeaponGroupVO>();
    m_dppgVO = New<DesignPowerPartGroupVO>();
    DestroySuit();
}

// Takes the present part out of the editor's records of unique classes and sets. It reads m_dppVO,
// so it has to run before a new part is stored there.
void Slot::ReleasePowerPart() {
    const auto editor = Editor();
    if (!Holds(m_dppVO) || !editor) return;
    if (m_dppVO->IsUnique) editor->setPartsUniqueTypeList(m_dppVO->classID, false);
    if (m_dppVO->SuitID > 0) {
        // The class still counts while another slot holds a part of it.
        if (!editor->IsFittedElsewhere(m_dppVO->SuitID, m_dppVO->classID, this))
            editor->setSuit(m_dppVO->SuitID, m_dppVO->classID, false);
        Session()->SetCheckSuit(0);
    }
}

// Fits the dragged group unless the editor is only showing a design. The session's drag entry is
// cleared once used or refused, so the same drag can't be dropped twice.
void Slot::drop() {
    const auto editor = Editor();
    if (!editor || editor->isJustShow) return;
    const auto session = Session();
    if (isWeaponSlot()) {
        if (!session->dragdwgVO) return;
        SetdwgVO(session->dragdwgVO);
        session->dragdwgVO = nullptr;
        return;
    }
    const Ptr<DesignPowerPartGroupVO> group = session->dragdppgVO;
    if (!group) return;
    // A unique class already in the editor's list is refused before any record changes.
    if (group->IsUnique() && editor->PartsUniqueTypeList().Contains(group->PartsClassID())) {
        Alert::Show(nullptr, LM::GetText("com@EquipmentOnlyOne"));
        session->dragdppgVO = nullptr;
        return;
    }
    // A group without this size changes nothing, not even the record.
    if (group->classID > 0 && group->hasThisSize(SlotSize())) {
        // Release comes before the new entries. If old and new part are of the same class, the
        // other order would strike out the entry just made.
        ReleasePowerPart();
        if (group->IsUnique()) editor->setPartsUniqueTypeList(group->PartsClassID(), true);
        if (group->SuitID() > 0) editor->setSuit(group->SuitID(), group->PartsClassID(), true);
    }
    // SetdppgVO makes the same class and size tests as the block above, so records and fitted part
    // change together or not at all.
    SetdppgVO(group);
    session->dragdppgVO = nullptr;
}

void Slot::OnSlotBeginDrag() { m_isDrag = true; }

// Dragging a part out empties the slot: a weapon also leaves the 3D model, and a power part also
// leaves the records, which must happen while m_dppVO still holds it.
void Slot::dragToRemove() {
    m_isDrag = false;
    const auto editor = Editor();
    if (!editor || editor->isJustShow) return;
    if (isWeaponSlot()) {
        SetWeaponVO(New<DesignWeaponVO>());
        if (const auto viewer = ShipModelCamera::GetInstance()) viewer->DestroyWeapon(SlotPos);
    } else if (Holds(m_dppVO)) {
        ReleasePowerPart();
        SetPowerPartVO(New<DesignPowerPartVO>());
    }
    resetSlot();
}

void Slot::clickSlot() {
    // While a drag is under way, a click doesn't open the details.
    if (m_isDrag || !m_slotFixedVO) return;
    if (isWeaponSlot()) {
        const Ptr<DesignWeaponGroupVO> group = m_dwgVO;
        if (!group || !group->dwVO_1) return;
        // A slot filled from a stored plan has a part but no group. When the first three places
        // all have id 0, the slot's own weapon is put in the first, so that the details have
        // something to show.
        if (group->dwVO_1->id == 0 && group->dwVO_2->id == 0 && group->dwVO_3->id == 0) group->dwVO_1 = m_dwVO;
        if (!group->dwVO_1 || group->dwVO_1->id <= 0) return;
        OpenDetail(group);
        return;
    }
    const Ptr<DesignPowerPartGroupVO> group = m_dppgVO;
    if (!group || !group->dppVO_1) return;
    if (group->dppVO_1->id == 0 && group->dppVO_2->id == 0 && group->dppVO_3->id == 0) group->dppVO_1 = m_dppVO;
    if (!group->dppVO_1 || group->dppVO_1->id <= 0) return;
    OpenDetail(group);
}

void Slot::OpenDetail(const Value& group) { ShipDesignWeaponAlert::create()->initView(group, SlotSize(), Ref<Node>()); }

// The mark of a set.

void SlotSuit::Describe(Type<SlotSuit>& type) {
    type.Field("m_Image", &SlotSuit::m_Image)
        .Field("m_Glow", &SlotSuit::m_Glow)
        .Handler("OnCheckSuit", &SlotSuit::OnCheckSuit);
}

void SlotSuit::OnCreate() {
    ShipDesignSession::GetInstance()->Listen(ShipDesignSession::CHECK_SUIT, {this, &SlotSuit::OnCheckSuit});
}

// The mark is drawn after the delay, so SetData reads the set id and the editor's count as they
// are then.
void SlotSuit::SetSuitID(int value) {
    m_SuitID = value;
    Reschedule(kSuitDelay, &SlotSuit::SetData);
}

void SlotSuit::SetData() {
    const auto row = SuitProxy::GetInstance()->FindDataVO(m_SuitID);
    if (row) TResources::LoadSprite(m_Image, row->IconStr(), "png");
    const auto editor = GetNode()->Root()->GetComponent<ShipDesignSubStepView>();
    // The count comes from the editor, so a mark outside its window removes itself.
    if (!editor) {
        GetNode()->Destroy();
        return;
    }
    const int fitted = editor->ActiveSuitNumByID(m_SuitID);
    // Three or four fitted parts colour the mark blue and five orange; any other count, such as 2,
    // gives white.
    const Color color = fitted == 3 || fitted == 4 ? SuitVO::SuitBlue
                        : fitted == 5              ? SuitVO::SuitOrange
                                                   : SuitVO::SuitWhite;
    m_Image->SetColor(color);
    m_Glow->SetColor(color);
}

} // namespace zen
