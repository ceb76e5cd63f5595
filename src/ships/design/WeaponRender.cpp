/*
 * Draws the part rows of the ship design editor and the hull section rows with their sliding slot
 * menus. A part row picks up the editor's floating picture and its own list in OnStart; the drag
 * events then either go on to that list or lift the part, and OnLateUpdate moves the picture. The
 * lifted group reaches a drop target through `dragdwgVO` or `dragdppgVO` of the session, which the
 * end of the drag clears. A section row switches its surrounding list off while its menu opens and
 * has canRoll switch it on again.
 */
#include "ships/design/WeaponRender.h"

#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/tables/DesignPartGroupVO.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

constexpr float kPressedTime = 0.3f;
constexpr float kRollPause = 0.1f;

std::string ModulePicture(int resID) { return fmt::format("icon/shipdesign/{}", resID); }

} // namespace

void WeaponRender::Describe(Type<WeaponRender>& type) {
    type.Field("m_BG", &WeaponRender::m_BG)
        .Field("m_PressBG", &WeaponRender::m_PressBG)
        .Field("m_Pictures", &WeaponRender::m_Pictures)
        .Field("m_Captions", &WeaponRender::m_Captions)
        .Field("m_SuitMarks", &WeaponRender::m_SuitMarks)
        .Handler("resetBG", &WeaponRender::resetBG);
}

void WeaponRender::OnStart() {
    // The editor holds the lifted part's picture and the lists; a row standing alone only reports taps.
    if (const Ref<ShipDesignSubStepView> editor = GetComponentInParent<ShipDesignSubStepView>()) {
        trans = editor->MoveImage();
        // The list is chosen only here, by the kind of data the row holds at its start. A special
        // part gets none, so its sideways drags scroll nothing.
        if (m_pData.As<DesignWeaponGroupVO>()) {
            sdsr = editor->WeaponMask();
        } else if (m_pData.As<DesignPowerPartGroupVO>()) {
            sdsr = editor->PowerMask();
        }
    }
    dragPosIndex = 0;
}

// The resting look's picture, which gives a lifted part its image and its starting place. The list
// of pictures must therefore not be empty.
Ref<Image> WeaponRender::PartImage() const { return m_Pictures[0]; }

void WeaponRender::ShowLook(std::string_view strIcon, std::string_view strCaption) {
    for (const Ref<Image>& picture : m_Pictures) TResources::LoadSprite(picture, strIcon, "png");
    for (const Ref<TText>& caption : m_Captions) caption->SetText(strCaption);
}

void WeaponRender::RefreshView() {
    if (const auto weapons = m_pData.As<DesignWeaponGroupVO>()) {
        // The first variant stands for the whole group, so the group must have one.
        ShowLook(weapons->dwVO_1->iconStr(), weapons->dwVO_1->className);
    } else if (const auto parts = m_pData.As<DesignPowerPartGroupVO>()) {
        ShowLook(parts->dppVO_1->iconStr(), parts->dppVO_1->className);
        // A `SuitID` below 1 means no set. An id that the table doesn't know also gives null, and
        // both cases hide the marks below.
        const auto suit =
            parts->dppVO_1->SuitID >= 1 ? SuitProxy::GetInstance()->FindDataVO(parts->dppVO_1->SuitID) : Ptr<SuitVO>();
        for (const Ref<Image>& mark : m_SuitMarks) {
            mark->GetNode()->SetActive(suit != nullptr);
            if (suit) TResources::LoadSprite(mark, suit->IconStr(), "png");
        }
    } else if (const auto special = m_pData.As<DesignSpecialPartVO>()) {
        ShowLook(ModulePicture(special->resID), std::to_string(special->type));
    }
}

void WeaponRender::OnClickRender(const Vec3&) {
    // From OnBeginDrag to OnEndDrag a tap is ignored, so that dragging a part doesn't also select
    // it.
    if (isDrag) return;
    const auto session = ShipDesignSession::GetInstance();
    const auto weapons = m_pData.As<DesignWeaponGroupVO>();
    const auto parts = m_pData.As<DesignPowerPartGroupVO>();
    const auto special = m_pData.As<DesignSpecialPartVO>();
    if (!weapons && !parts && !special) return;
    m_PressBG->SetActive(true);
    m_BG->SetActive(false);
    Reschedule(kPressedTime, &WeaponRender::resetBG);
    if (weapons)
        session->SetselectedWeaponGroupVO(weapons);
    else if (parts)
        session->SetselectedPowerPartGroupVO(parts);
    else
        session->SetselectedSpecialPartVO(special);
}

void WeaponRender::resetBG() {
    m_PressBG->SetActive(false);
    m_BG->SetActive(true);
}

// Takes the list's handler as a member pointer, so that one null check serves all three drag
// events.
void WeaponRender::PassToList(void (ScrollView::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (sdsr) (sdsr.Get()->*handler)(event);
}

void WeaponRender::OnBeginDrag(const PointerEvent& event) {
    // The direction is still unknown, so the list is told of every drag's start; OnEndDrag gives
    // it the matching end even if the part was lifted instead.
    PassToList(&ScrollView::OnBeginDrag, event);
    isDrag = true;
}

void WeaponRender::OnDrag(const PointerEvent& event) {
    // Once either flag is set, the later movements of this drag keep to that choice, wherever the
    // pointer goes.
    if (isHorDragging) return PassToList(&ScrollView::OnDrag, event);
    if (isDraggingS) return drag();
    if (dragPosIndex == 1) {
        // With `pos1` at (100, 100), a second movement at (108, 95) gives 8 against 5 and scrolls,
        // while (103, 110) gives 3 against 10 and lifts the part. Equal distances scroll.
        if (std::abs(pos1.x - event.position.x) >= std::abs(pos1.y - event.position.y)) {
            isHorDragging = true;
            PassToList(&ScrollView::OnDrag, event);
        } else {
            isDraggingS = true;
            drag();
        }
        return;
    }
    dragPosIndex = 1;
    pos1 = event.position;
}

// Runs again for each movement of a lifted part. It sets the picture back on the row's icon each
// time, and OnLateUpdate then brings it to the pointer.
void WeaponRender::drag() {
    if (trans) {
        const Ref<Image> image = PartImage();
        trans->SetPosition(image->GetNode()->Position());
        if (const Ref<Image> moving = trans->GetComponent<Image>()) moving->SetPicture(image->GetPicture());
        trans->SetActive(true);
    }
    const auto session = ShipDesignSession::GetInstance();
    if (const auto weapons = m_pData.As<DesignWeaponGroupVO>()) {
        // dragEnd clears `dragdwgVO` and `dragdppgVO`, but not the values handed to these two
        // setters.
        session->SetdraggingdwgVO(weapons);
        session->dragdwgVO = weapons;
    } else if (const auto parts = m_pData.As<DesignPowerPartGroupVO>()) {
        session->SetdraggingdppgVO(parts);
        session->dragdppgVO = parts;
    }
    touchthis = true;
}

void WeaponRender::OnEndDrag(const PointerEvent& event) {
    PassToList(&ScrollView::OnEndDrag, event);
    // The flags and the stored point must be reset here, or the next drag would keep this one's
    // direction.
    isHorDragging = false;
    isDraggingS = false;
    dragEnd();
    isDrag = false;
    dragPosIndex = 0;
    pos1 = {};
}

void WeaponRender::dragEnd() {
    // Must be cleared before the picture is hidden for good, since OnLateUpdate shows an inactive
    // picture again as long as this is set.
    touchthis = false;
    // A slot that took the part has had it by now; one dropped anywhere else must not fit it later.
    if (const auto session = ShipDesignSession::Existing()) {
        session->dragdwgVO = nullptr;
        session->dragdppgVO = nullptr;
    }
    if (!trans) return;
    trans->SetPosition(PartImage()->GetNode()->Position());
    trans->SetActive(false);
}

void WeaponRender::OnLateUpdate() {
    if (!touchthis || !trans) return;
    if (!trans->IsActive()) trans->SetActive(true);
    // The screen point is turned into the picture's own space and back to world space with z 0,
    // which keeps the picture in its plane. Without a hit it stays where it is.
    if (const auto local = HitTest::ScreenToLocal(*trans, Input::PointerPosition()))
        trans->SetPosition(trans->ToWorld({*local, 0}));
}

// A hull section.

void ModRender::Describe(Type<ModRender>& type) {
    type.Field("animationTime", &ModRender::animationTime)
        .Field("m_BG", &ModRender::m_BG)
        .Field("m_PressBG", &ModRender::m_PressBG)
        .Field("m_NameText", &ModRender::m_NameText)
        .Field("m_Picture", &ModRender::m_Picture)
        .Field("m_OpenPlace", &ModRender::m_OpenPlace)
        .Field("m_ClosedPlace", &ModRender::m_ClosedPlace)
        .Field("m_SlotMenu", &ModRender::m_SlotMenu)
        .Field("m_WeaponSlots", &ModRender::m_WeaponSlots)
        .Field("m_PowerSlots", &ModRender::m_PowerSlots)
        .Handler("canRoll", &ModRender::canRoll);
}

void ModRender::RefreshView() {
    const auto module = m_pData.As<DesignModVO>();
    if (!module) return;
    m_NameText->SetText(module->name);
    TResources::LoadSprite(m_Picture, ModulePicture(module->resID), "png");
    // One entry for each slot size, from the smallest.
    const auto show = [](const List<Ref<Node>>& entries, const List<int>& codes, int base) {
        for (int size = 1; size <= entries.Count(); ++size) {
            const Ref<Node>& entry = entries[size - 1];
            // A slot's code is a base plus its size. With base 20, the codes 21, 21 and 23 show 2
            // for size 1, hide size 2 and show 1 for size 3.
            const int count = static_cast<int>(std::ranges::count(codes, base + size));
            entry->SetActive(count > 0);
            entry->Find("Text")->GetComponent<TText>()->SetText(std::to_string(count));
        }
    };
    show(m_WeaponSlots, module->weaponTypeSlotList, 20);
    show(m_PowerSlots, module->powerPartTypeSlotList, 10);
}

// The list of sections that the row scrolls in, when it sits in a window that has one.
Ref<ScrollView> ModRender::ModList() const {
    return view_parts::Part<ScrollView>(GetNode()->Root(), "Panel/chooseModPanel/mask");
}

void ModRender::SlideTo(const Ref<Node>& end) {
    const Ref<Node> image = m_Picture->GetNode();
    Vec3 position = image->Position();
    // Only x comes from the target, so the picture slides sideways and keeps its height.
    position.x = end->Position().x;
    Tween::Move(image, position, animationTime);
}

void ModRender::OnSelect() {
    // The list must not scroll while the menu opens. canRoll enables it again after
    // `animationTime` and a pause, 0.25 + 0.1 = 0.35 seconds by default.
    if (const auto list = ModList()) list->SetEnabled(false);
    m_SlotMenu->SetActive(true);
    SlideTo(m_OpenPlace);
    FadeOpenMenu(m_SlotMenu, animationTime);
    m_PressBG->SetActive(true);
    m_BG->SetActive(false);
    Reschedule(animationTime + kRollPause, &ModRender::canRoll);
}

// Leaves the list alone: if it is still off, the call that OnSelect scheduled switches it on.
void ModRender::OnDisSelect() {
    m_SlotMenu->SetActive(false);
    SlideTo(m_ClosedPlace);
    FadeCloseMenu(m_SlotMenu, animationTime);
    m_PressBG->SetActive(false);
    m_BG->SetActive(true);
}

void ModRender::canRoll() {
    if (const auto list = ModList()) list->SetEnabled(true);
}

void ModRender::FadeOpenMenu(const Ref<Node>& target, float time) {
    // Each widget under the menu is faded by itself, and in real time, so a changed game speed
    // doesn't stretch the fade.
    for (const Ref<Widget>& graphic : target->GetComponentsInChildren<Widget>())
        Tween::Fade(graphic, 1, time).SetRealTime();
}

void ModRender::FadeCloseMenu(const Ref<Node>& target, float time) {
    for (const Ref<Widget>& graphic : target->GetComponentsInChildren<Widget>())
        Tween::Fade(graphic, 0, time).SetRealTime();
}

} // namespace zen
