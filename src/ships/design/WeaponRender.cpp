#include "ships/design/WeaponRender.h"

#include "core/TResources.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/tables/DesignPartGroupVO.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "ui/text/TText.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

constexpr float kPressedTime = 0.3f;
constexpr float kRollPause = 0.1f;
constexpr std::array kLooks = {"BG", "PressBG"};

std::string ModulePicture(int resID) { return fmt::format("icon/shipdesign/{}", resID); }

} // namespace

void WeaponRender::Describe(Type<WeaponRender>& type) { type.Handler("resetBG", &WeaponRender::resetBG); }

void WeaponRender::OnStart() {
    const Ref<Node> root = GetNode()->Root();
    trans = root->Find("Panel/moveImg");
    if (m_pData.As<DesignWeaponGroupVO>()) {
        if (const Ref<Node> list = root->Find("Panel/tab_weapon/mask")) sdsr = list->GetComponent<ScrollView>();
    } else if (m_pData.As<DesignPowerPartGroupVO>()) {
        if (const Ref<Node> list = root->Find("Panel/tab_power/mask")) sdsr = list->GetComponent<ScrollView>();
    }
    dragPosIndex = 0;
}

Ref<Image> WeaponRender::PartImage() const { return GetNode()->Find("BG/Image")->GetComponent<Image>(); }

void WeaponRender::ShowLook(std::string_view strIcon, std::string_view strCaption) {
    for (const char* look : kLooks) {
        const Ref<Node> node = GetNode()->Find(look);
        TResources::LoadSprite(node->Find("Image")->GetComponent<Image>(), strIcon, "png");
        node->Find("Text/Text")->GetComponent<TText>()->SetText(strCaption);
    }
}

void WeaponRender::RefreshView() {
    if (const auto weapons = m_pData.As<DesignWeaponGroupVO>()) {
        ShowLook(weapons->dwVO_1->iconStr(), weapons->dwVO_1->className);
    } else if (const auto parts = m_pData.As<DesignPowerPartGroupVO>()) {
        ShowLook(parts->dppVO_1->iconStr(), parts->dppVO_1->className);
        const auto suit =
            parts->dppVO_1->SuitID >= 1 ? SuitProxy::GetInstance()->FindDataVO(parts->dppVO_1->SuitID) : Ptr<SuitVO>();
        for (const char* look : kLooks) {
            const Ref<Node> mark = GetNode()->Find(fmt::format("{}/Text/Image", look));
            mark->SetActive(suit != nullptr);
            if (suit) TResources::LoadSprite(mark->GetComponent<Image>(), suit->IconStr(), "png");
        }
    } else if (const auto special = m_pData.As<DesignSpecialPartVO>()) {
        ShowLook(ModulePicture(special->resID), std::to_string(special->type));
    }
}

void WeaponRender::OnClickRender(const Vec3&) {
    if (isDrag) return;
    const auto session = ShipDesignSession::GetInstance();
    const auto weapons = m_pData.As<DesignWeaponGroupVO>();
    const auto parts = m_pData.As<DesignPowerPartGroupVO>();
    const auto special = m_pData.As<DesignSpecialPartVO>();
    if (!weapons && !parts && !special) return;
    Show(GetNode()->Find("PressBG"), true);
    Show(GetNode()->Find("BG"), false);
    Reschedule(kPressedTime, &WeaponRender::resetBG);
    if (weapons)
        session->SetselectedWeaponGroupVO(weapons);
    else if (parts)
        session->SetselectedPowerPartGroupVO(parts);
    else
        session->SetselectedSpecialPartVO(special);
}

void WeaponRender::resetBG() {
    Show(GetNode()->Find("PressBG"), false);
    Show(GetNode()->Find("BG"), true);
}

void WeaponRender::PassToList(void (ScrollView::*handler)(const PointerEvent&), const PointerEvent& event) {
    if (sdsr) (sdsr.Get()->*handler)(event);
}

void WeaponRender::OnBeginDrag(const PointerEvent& event) {
    PassToList(&ScrollView::OnBeginDrag, event);
    isDrag = true;
}

void WeaponRender::OnDrag(const PointerEvent& event) {
    if (isHorDragging) return PassToList(&ScrollView::OnDrag, event);
    if (isDraggingS) return drag();
    if (dragPosIndex == 1) {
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

void WeaponRender::drag() {
    if (trans) {
        const Ref<Image> image = PartImage();
        trans->SetPosition(image->GetNode()->Position());
        if (const Ref<Image> moving = trans->GetComponent<Image>()) moving->SetPicture(image->GetPicture());
        trans->SetActive(true);
    }
    const auto session = ShipDesignSession::GetInstance();
    if (const auto weapons = m_pData.As<DesignWeaponGroupVO>()) {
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
    isHorDragging = false;
    isDraggingS = false;
    dragEnd();
    isDrag = false;
    dragPosIndex = 0;
    pos1 = {};
}

void WeaponRender::dragEnd() {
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
    if (const auto local = HitTest::ScreenToLocal(*trans, Input::PointerPosition()))
        trans->SetPosition(trans->ToWorld({*local, 0}));
}

// A hull section.

void ModRender::Describe(Type<ModRender>& type) {
    type.Field("animationTime", &ModRender::animationTime).Handler("canRoll", &ModRender::canRoll);
}

void ModRender::RefreshView() {
    const auto module = m_pData.As<DesignModVO>();
    if (!module) return;
    GetNode()->Find("nameText")->GetComponent<TText>()->SetText(module->name);
    TResources::LoadSprite(GetNode()->Find("Image/Image")->GetComponent<Image>(), ModulePicture(module->resID), "png");
    for (int size = 1; size <= 5; ++size) {
        const auto show = [&](std::string_view kind, const List<int>& codes, int code) {
            const Ref<Node> entry = GetNode()->Find(fmt::format("slotNum/{}/size_{}", kind, size));
            const int count = static_cast<int>(std::ranges::count(codes, code));
            entry->SetActive(count > 0);
            entry->Find("Text")->GetComponent<TText>()->SetText(std::to_string(count));
        };
        show("wNum", module->weaponTypeSlotList, 20 + size);
        show("cNum", module->powerPartTypeSlotList, 10 + size);
    }
}

Ref<ScrollView> ModRender::ModList() const {
    const Ref<Node> list = GetNode()->Root()->Find("Panel/chooseModPanel/mask");
    return list ? list->GetComponent<ScrollView>() : Ref<ScrollView>();
}

void ModRender::SlideTo(std::string_view strEnd) {
    const Ref<Node> image = GetNode()->Find("Image/Image");
    const Ref<Node> end = GetNode()->Find(fmt::format("Image/{}", strEnd));
    Vec3 position = image->Position();
    position.x = end->Position().x;
    Tween::Move(image, position, animationTime);
}

void ModRender::OnSelect() {
    if (const auto list = ModList()) list->SetEnabled(false);
    const Ref<Node> menu = GetNode()->Find("slotNum");
    menu->SetActive(true);
    SlideTo("pos_1");
    FadeOpenMenu(menu, animationTime);
    Show(GetNode()->Find("PressBG"), true);
    Show(GetNode()->Find("BG"), false);
    Reschedule(animationTime + kRollPause, &ModRender::canRoll);
}

void ModRender::OnDisSelect() {
    const Ref<Node> menu = GetNode()->Find("slotNum");
    menu->SetActive(false);
    SlideTo("pos_2");
    FadeCloseMenu(menu, animationTime);
    Show(GetNode()->Find("PressBG"), false);
    Show(GetNode()->Find("BG"), true);
}

void ModRender::canRoll() {
    if (const auto list = ModList()) list->SetEnabled(true);
}

void ModRender::FadeOpenMenu(const Ref<Node>& target, float time) {
    for (const Ref<Widget>& graphic : target->GetComponentsInChildren<Widget>())
        Tween::Fade(graphic, 1, time).SetRealTime();
}

void ModRender::FadeCloseMenu(const Ref<Node>& target, float time) {
    for (const Ref<Widget>& graphic : target->GetComponentsInChildren<Widget>())
        Tween::Fade(graphic, 0, time).SetRealTime();
}

} // namespace zen
