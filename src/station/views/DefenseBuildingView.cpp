/*
 * Shows the weapons and power parts fitted to one defense building, with its four combined
 * figures. initView finds the DefenceInfo with the building's instance id, and OnStart schedules
 * refreshView, so initView has to run before that delay ends. refreshView turns each slot into a
 * DefenseBuildingRenderVO, which looks up the design, hands it to a DefenseBuildingRender to draw,
 * and then updates the figures. Without defence info the rows and figures are left untouched.
 */
#include "station/views/DefenseBuildingView.h"

#include "core/LM.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "login/LoginService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/tables/DefenseBuildingConfProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/SourceConfig.h"
#include "ui/text/TText.h"

namespace zen {

// Copies what the row needs from the design, so the render does no lookup itself. The lambda is
// generic because weapons and power parts are different types with the same members. Without a
// slot or a known design, the fields keep their defaults.
DefenseBuildingRenderVO::DefenseBuildingRenderVO(int nType, Ptr<DefenceSlots> pSlots)
    : type(nType), ds(std::move(pSlots)) {
    if (!ds) return;
    const auto take = [this](const auto& fitting) {
        if (!fitting) return;
        size = fitting->size;
        iconStr = fitting->iconStr();
        sizeIcon = fitting->sizeIcon();
        name = fitting->name;
    };
    if (type == kPowerPart) take(ShipDesignProxy::GetInstance()->getDesignPowerPartVOByid(ds->id));
    if (type == kWeapon && ds->id != 0) take(ShipDesignProxy::GetInstance()->getDesignWeaponVOByid(ds->id));
}

// Returns hit points, attack, armor and shield in that order, which countFourAttribute relies on.
// Weapons give only attack and power parts the other three. The row id must exist in the defense
// building table, as its row is read directly.
std::array<int64_t, 4> DefenseBuildingView::FourAttributes(const DefenceInfo& info, int nBuildingRowID) {
    int64_t hp = 0;
    int64_t attack = 0;
    int64_t armor = 0;
    int64_t shield = 0;
    for (const auto& slot : info.w_slot_list) {
        if (slot->id == 0) continue;
        // The quotient is cut to a whole number per weapon before adding: damage 25 at fireSpeed 2
        // gives 12, and two such weapons give 24, not 25. The test on fireSpeed also prevents a
        // division by zero.
        const Ptr<DesignWeaponVO> weapon = ShipDesignProxy::GetInstance()->getDesignWeaponVOByid(slot->id);
        // A weapon that never fires adds nothing.
        if (weapon && weapon->fireSpeed > 0) attack += static_cast<int64_t>(weapon->damage() / weapon->fireSpeed);
    }
    for (const auto& slot : info.p_slot_list) {
        const Ptr<DesignPowerPartVO> part = ShipDesignProxy::GetInstance()->getDesignPowerPartVOByid(slot->id);
        if (!part) continue;
        hp += part->hp();
        armor += part->ac();
        shield += part->shield();
    }
    const auto level = DefenseBuildingConfProxy::GetInstance()->GetDataVOByID(nBuildingRowID);
    // The building's own level adds hit points and armor only; attack and shield come from the
    // fittings alone.
    hp += level->HP;
    armor += level->Armor;
    return {hp, attack, armor, shield};
}

void DefenseBuildingView::Describe(Type<DefenseBuildingView>& type) {
    type.Field("HpText", &DefenseBuildingView::HpText)
        .Field("AttackText", &DefenseBuildingView::AttackText)
        .Field("ArmorText", &DefenseBuildingView::ArmorText)
        .Field("ShieldText", &DefenseBuildingView::ShieldText);
}

Ref<DefenseBuildingView> DefenseBuildingView::create() { return Instantiate<DefenseBuildingView>(kTemplate); }

// A null building or absent defence state returns early, and refreshView then finds no
// pDefenceInfo and does nothing.
void DefenseBuildingView::initView(const Ptr<AdvancedBuildingVO>& pBuilding, const Ref<Node>& pPreView) {
    pAdvancedBuildingVO = pBuilding;
    SetPreView(pPreView, true);
    if (!pBuilding) return;
    const auto& state = LoginService::GetInstance()->Home()->db_defence;
    if (!state) return;
    const int inst = pBuilding->BuildingBaseInfo->inst;
    // Matched by instance id and not by position, so the entry belongs to this very building.
    pDefenceInfo = state->defence_info.GetOr(
        state->defence_info.FindIndex([&](const auto& entry) { return entry->inst_id == inst; }));
}

void DefenseBuildingView::OnCreate() {
    BaseCanvas::OnCreate();
    HelpSystemManager::Announce(24);
}

void DefenseBuildingView::OnStart() {
    BaseCanvas::OnStart();
    GetNode()->Find("ViewTopUI/Panel/NamePanel/Name/Text")->GetComponent<TText>()->SetLangID("com@DefenseSystem");
    Reschedule(SHOW_VIEW_DELAY, &DefenseBuildingView::refreshView);
}

void DefenseBuildingView::OnDestroy() {
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

// Goes through the fixed rows of the template, not through the slots. A row past the end of the
// list, or one whose slot has an id or pos below 1, receives an empty VO, which clears whatever it
// showed before. Row nodes that the template lacks are skipped.
void DefenseBuildingView::Fill(const List<Ptr<DefenceSlots>>& slots, std::string_view listPath, int nType) {
    for (int row = 0; row < kRows; ++row) {
        const Ref<Node> node = GetNode()->Find(fmt::format("{}{}", listPath, row));
        if (!node) continue;
        const Ptr<DefenceSlots> slot = slots.GetOr(row);
        const bool isFitted = slot && slot->id >= 1 && slot->pos >= 1;
        node->GetComponent<ARender>()->SetData(isFitted ? Share(DefenseBuildingRenderVO(nType, slot))
                                                        : Share(DefenseBuildingRenderVO()));
    }
}

void DefenseBuildingView::refreshView() {
    if (!pDefenceInfo) return;
    // Weapons belong to the list under mask_1 and power parts to mask_2. The type passed along
    // decides which design table the VO searches.
    Fill(pDefenceInfo->w_slot_list, "Panel/contentPanel/mask_1/list/DefenseBuildingRender_",
         DefenseBuildingRenderVO::kWeapon);
    Fill(pDefenceInfo->p_slot_list, "Panel/contentPanel/mask_2/list/DefenseBuildingRender_",
         DefenseBuildingRenderVO::kPowerPart);
    countFourAttribute();
}

void DefenseBuildingView::countFourAttribute() {
    // The building is needed as well as its defence info, because its current row supplies the
    // base values.
    if (!pDefenceInfo || !pAdvancedBuildingVO) return;
    const auto figures = FourAttributes(*pDefenceInfo, pAdvancedBuildingVO->BuildingVO()->ID);
    HpText->SetText(LM::GetFormat(figures[0]));
    AttackText->SetText(LM::GetFormat(figures[1]));
    ArmorText->SetText(LM::GetFormat(figures[2]));
    ShieldText->SetText(LM::GetFormat(figures[3]));
}

void DefenseBuildingRender::Describe(Type<DefenseBuildingRender>& type) {
    type.Field("SlotList", &DefenseBuildingRender::SlotList)
        .Field("icon", &DefenseBuildingRender::icon)
        .Field("slotSizeIcon", &DefenseBuildingRender::slotSizeIcon)
        .Field("slotSizeIconColor", &DefenseBuildingRender::slotSizeIconColor)
        .Field("NeedHideObj_1", &DefenseBuildingRender::NeedHideObj_1)
        .Field("NeedHideObj_2", &DefenseBuildingRender::NeedHideObj_2)
        .Field("NeedHideObj_3", &DefenseBuildingRender::NeedHideObj_3)
        .Field("m_Name", &DefenseBuildingRender::m_Name);
}

// Sizes 1 to 5 map to frames 0 to 4, so size 3 uses frame 2. An empty row and a size outside that
// range, such as 0 or 6, fall back to frame 0.
int DefenseBuildingRender::FrameIndex(const DefenseBuildingRenderVO& vo) {
    if (vo.type == DefenseBuildingRenderVO::kEmpty) return 0;
    const int index = vo.size - 1;
    return index >= 0 && index <= 4 ? index : 0;
}

void DefenseBuildingRender::OnSetData() {
    dbrVO = m_pData.As<DefenseBuildingRenderVO>();
    if (!dbrVO) return;
    const int frame = FrameIndex(*dbrVO);
    // Set before the early return below, so an empty row gets its frame too.
    slotSizeIconColor->SetPicture(SlotList.GetOr(frame));
    // A type alone is not enough: a slot whose design gave no positive size is drawn as empty. The
    // nodes are switched in both directions, so a row can go from fitted to empty and back.
    const bool isFitted = dbrVO->type != DefenseBuildingRenderVO::kEmpty && dbrVO->size > 0;
    for (const auto& node : {NeedHideObj_1, NeedHideObj_2, NeedHideObj_3}) node->SetActive(isFitted);
    m_Name->GetNode()->SetActive(isFitted);
    if (!isFitted) return;
    TResources::LoadSprite(icon, dbrVO->iconStr, "png");
    TResources::LoadSprite(slotSizeIcon, dbrVO->sizeIcon, "png");
    m_Name->SetText(dbrVO->name);
    slotSizeIconColor->SetColor(SourceConfig::getWeaponSizeColorBySize(dbrVO->size));
}

} // namespace zen
