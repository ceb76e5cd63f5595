// The design chosen in the fleet editor: its figures, the slider for its number, the leadership hint, and sending
// its wounded ships home.

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "fleet/model/FleetArmyVO.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/FleetPanel.h"
#include "fleet/views/ShipFigures.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/model/HeroVO.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/Codec.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "tutorial/help/HelpSystemProxy.h"
#include "tutorial/help/HelpSystemView.h"
#include "ui/block/ButtonLoading.h"
#include "ui/helpers/TRadarChart.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::SetText;
using view_parts::Show;

// The resting colour of the power and leadership texts, then the ones for a gain and a loss. The
// two after them are where a flash behind those texts starts and ends.
constexpr Color ZhanLiTextColor_1 = Color::FromBytes(220, 220, 220);
constexpr Color ZhanLiTextColor_2 = Color::FromBytes(108, 195, 61);
constexpr Color ZhanLiTextColor_R = Color::FromBytes(255, 53, 53);
constexpr Color ZhanLiBGColor_1 = Color::FromBytes(238, 248, 233);
constexpr Color ZhanLiBGColor_2 = Color::FromBytes(66, 135, 215);

// Looks a design up by instance ID, which is what soldier_type holds throughout these methods.
Ptr<ShipDesignVO> DesignOf(int nInstID) { return ShipDesignService::GetInstance()->GetDesignVOByInstID(nInstID); }

} // namespace

// Its figures and the number slider.

void FleetPanel::SetSingleShipData(const Ptr<FleetArmyVO>& faVO) {
    if (const auto screen = Screen()) screen->SetRepairPanelData(false, faVO->soldier_type(), false);
    // Comes before the slider's value is set below: it puts the slider's maximum in place for this
    // design and makes this the row that chooseNumSliderChange reads.
    SetclickedBottomFleetArmyVO(faVO);
    const auto design = DesignOf(faVO->soldier_type());
    const auto& skills = heroVO()->_skillVOList;
    // F counts the healthy ships of this design in the fleet and K those waiting in dock; wounded
    // ships are in neither.
    const int F = faVO->fleetedArmyDesc->full_soldier;
    const int K = faVO->inPortArmyDesc->full_soldier;
    SetText(ShipLeadCostText, std::to_string(design->BaseShipVO->leadCost));
    SetText(descHaveText, ShipFigures::N0(F));
    chooseNumSlider->SetValue(static_cast<float>(F));
    // Reads the number back from the slider, so both texts agree with what the slider took. With F
    // 3 and K 5, a slider at 3 leaves 5.
    SetText(descLeftText, ShipFigures::N0(K + F - chooseNumSlider->GetValue()));
    // Only the damage depends on this test. The other figures take the skills of heroVO(), which
    // is the zero captain when the fleet has none.
    const bool captain = _armyInfo && _armyInfo->hero_inst_id > 0;
    const double damage = captain ? design->Damage() : design->DamageWitho32();
    const int64_t hull = design->GetGainHP(skills);
    const int64_t shield = design->GetGainShieldPoint(skills);
    const int64_t armour = design->GetGainArmorClass(skills);
    const int64_t evasion = design->GetGainEvade(skills);
    // The chart gets shifted values while the texts below get the plain ones: a hull of 100 enters
    // the chart as 5. Its hit rate also leaves out the captain's skills, which the text includes.
    radarDesc->SetValues(ShipFigures::Radar({.damage = damage,
                                             .armour = double(armour + 1),
                                             .evasion = double(evasion + 1),
                                             .shield = double(shield + 1),
                                             .hitRate = double(design->AttackRate() - 47),
                                             .hull = double(hull - 95)}));
    // The order must match the texts in m_Figures, which are filled by index. The loop runs over
    // the texts, so there must be at least as many entries here.
    const double figures[] = {damage,
                              double(hull),
                              double(shield),
                              double(design->GetGainAttackRate(skills)),
                              double(armour),
                              double(evasion),
                              double(design->GetGainFTLSpeed(skills)),
                              double(design->GetGainSOLSpeed(skills))};
    for (int i = 0; i < m_Figures.Count(); ++i) SetText(m_Figures[i], ShipFigures::N0(figures[i]));
    SetText(m_DesignName, design->nameStr());
    SetText(ShipUpKeepText_1, ShipFigures::N0(double(design->GainPowerUpkeep())));
    SetText(ShipUpKeepText_2, ShipFigures::N0(double(design->GainMineUpkeep())));
    // soldier_num counts healthy and wounded ships together, so 10 ships with 7 healthy give 3
    // wounded.
    const int wounded = faVO->fleetedArmyDesc->soldier_num - faVO->fleetedArmyDesc->full_soldier;
    const bool showWounded = faVO->fleetedArmyDesc->soldier_type >= 1 && wounded != 0;
    if (showWounded) SetText(wnumText, ShipFigures::N0(wounded));
    Show(wnumText, showWounded);
    Show(m_WoundedLabel, showWounded);
    Show(m_WoundedButton, showWounded);
    Show(m_OverViewPanel, false);
    Show(m_ArmyDescPanel, true);
}

int64_t FleetPanel::leftLead() const {
    const int64_t used =
        _armyInfo ? FleetManageService::getThisArmyDescCostLeadHowManyByArmyDescList(_armyInfo->army_desc) : 0;
    const int64_t left = heroVO()->fleetLimitTotal() - used;
    // The fleet can cost more than its captain allows. Returning 0 keeps the slider from going
    // above the present number, while ships can still be taken out.
    if (left < 0) {
        Log::Error("当前舰队领导力大余英雄");
        return 0;
    }
    return left;
}

void FleetPanel::SetclickedBottomFleetArmyVO(const Ptr<FleetArmyVO>& value) {
    _clickedBottomFleetArmyVO = value;
    // Clearing the row stops here, before anything is looked up; the slider's maximum and the
    // starting number stay as they were.
    if (!value || value->soldier_type() < 1) return;
    const auto design = DesignOf(value->soldier_type());
    const int F = value->fleetedArmyDesc->full_soldier;
    const int K = value->inPortArmyDesc->full_soldier;
    const int cost = design->BaseShipVO->leadCost;
    // A design that costs no leadership is held back by the ships at hand alone.
    const int64_t room = cost > 0 ? leftLead() / cost : K;
    // The F ships already aboard are paid for in leftLead(), so the free leadership only buys
    // ships beyond them. With F 4, K 10, cost 20 and 65 leadership left, room is 3 and the maximum
    // is min(14, 7) = 7.
    chooseNumSlider->SetMax(static_cast<float>(std::min<int64_t>(K + F, F + room)));
    // Drags are measured from this number, not from the slider's last position.
    ClickShipOriginalNum = static_cast<float>(F);
    int64_t power = design->warShipPlanningInfo->power;
    // A captain scales the power of one ship; the fraction is dropped, but the result stays at
    // least 1. A power of 10 with a factor of 1.25 gives 12.
    if (heroVO()->heroInfo->hero_id > 0)
        power = std::max<int64_t>(1, static_cast<int64_t>(static_cast<float>(power) * heroVO()->ZhanLiBuff()));
    ClickedShipZhanLiWithHero = static_cast<int>(power);
}

void FleetPanel::chooseNumSliderChange(float value) {
    if (!_clickedBottomFleetArmyVO) return;
    const int F = _clickedBottomFleetArmyVO->fleetedArmyDesc->full_soldier;
    const int K = _clickedBottomFleetArmyVO->inPortArmyDesc->full_soldier;
    const int64_t fleetPower = _armyInfo && _armyInfo->show_info ? _armyInfo->show_info->power : 0;
    // The power is previewed only while the player drags. Nothing is sent from here;
    // chooseNumSliderChangeEnd does that on release.
    if (IsSliderDragIng) {
        // Only whole ships count towards the preview. Starting from 4 with 12 power a ship, a
        // slider at 6.5 gives d = 2.5 and adds 24.
        const float d = value - ClickShipOriginalNum;
        if (d >= 1) {
            SetText(m_PowerText,
                    ShipFigures::N0(double(fleetPower + int64_t(std::trunc(d)) * ClickedShipZhanLiWithHero)));
            m_PowerText->SetColor(ZhanLiTextColor_2);
            m_LeadText->SetColor(ZhanLiTextColor_2);
        } else if (d <= -1) {
            SetText(m_PowerText,
                    ShipFigures::N0(double(fleetPower - int64_t(std::trunc(-d)) * ClickedShipZhanLiWithHero)));
            m_PowerText->SetColor(ZhanLiTextColor_R);
            m_LeadText->SetColor(ZhanLiTextColor_R);
        } else {
            SetText(m_PowerText, ShipFigures::N0(double(fleetPower)));
        }
        const float top = chooseNumSlider->Max();
        // The slider is at its end while ships still wait in dock, so leadership is what holds it
        // back. With F 4, K 10 and a maximum of 7, seven ships are left over and the hint shows;
        // with a maximum of 14 none are. The flag keeps a running hint from starting again.
        if (std::trunc(value) == std::trunc(top) && K >= 1 && K + F - std::trunc(value) > 0 && !IsLeaderShipHelpShow)
            ShowLeaderShipHelp();
    }
    SetText(descHaveText, ShipFigures::N0(value));
    SetText(descLeftText, K < 1 ? "0" : ShipFigures::N0(K + F - value));
    const int cost = DesignOf(_clickedBottomFleetArmyVO->soldier_type())->BaseShipVO->leadCost;
    // m_leadCurrent already includes the F ships aboard, so only the difference is added: going
    // from 4 to 6 at cost 20 adds 40.
    ShowLeadership(m_leadCurrent + int64_t{cost} * (int64_t(std::trunc(value)) - F));
    // The sound follows the number as shown, so small moves that leave the text unchanged stay
    // silent. The thousands commas have to go first, as std::stoi would read "1,234" as 1.
    std::string left = descLeftText->Text();
    std::erase(left, ',');
    const int leftNum = left.empty() ? 0 : std::stoi(left);
    if (leftNum != _lastLeftNum) {
        SoundManager::PlaySound(&SoundSlots::m_SliderChange);
        _lastLeftNum = leftNum;
    }
}

void FleetPanel::ChooseNumSliderBeginDrag() {
    IsSliderDragIng = true;
    const Vec2 pointer = Input::PointerPosition();
    BeginDragMousePosition = Vec3(pointer.x, pointer.y, 0);
    m_PowerText->SetColor(ZhanLiTextColor_2);
    m_LeadText->SetColor(ZhanLiTextColor_2);
}

void FleetPanel::ChooseNumSliderDraging() {
    // A slider whose maximum is 0 cannot move, so no value change would bring up the hint. This
    // watches the pointer instead: pulling right with ships in dock shows it, once per drag until
    // ChooseNumSliderEndDrag clears the flag.
    if (IsMaxValue0ShowZhanLiHelp || !_clickedBottomFleetArmyVO || chooseNumSlider->Max() != 0) return;
    if (_clickedBottomFleetArmyVO->inPortArmyDesc->full_soldier < 1) return;
    if (Input::PointerPosition().x <= BeginDragMousePosition.x) return;
    IsMaxValue0ShowZhanLiHelp = true;
    if (!IsSliderDragIng) return;
    const int64_t fleetPower = _armyInfo && _armyInfo->show_info ? _armyInfo->show_info->power : 0;
    SetText(m_PowerText, ShipFigures::N0(double(fleetPower)));
    if (!IsLeaderShipHelpShow) ShowLeaderShipHelp();
}

void FleetPanel::ChooseNumSliderEndDrag() { IsMaxValue0ShowZhanLiHelp = false; }

void FleetPanel::chooseNumSliderChangeEnd() {
    // Cleared before the slider is snapped below, so a value change that follows from it is not
    // taken for dragging.
    IsSliderDragIng = false;
    if (!_clickedBottomFleetArmyVO) return;
    const int F = _clickedBottomFleetArmyVO->fleetedArmyDesc->full_soldier;
    const float raw = chooseNumSlider->GetValue();
    if (raw != static_cast<float>(F)) {
        FlashPower(int64_t{ClickedShipZhanLiWithHero} * (int64_t(std::trunc(raw)) - F));
    } else {
        m_PowerText->SetColor(ZhanLiTextColor_1);
        m_LeadText->SetColor(ZhanLiTextColor_1);
    }
    // Snaps the slider to a whole number of ships. If that is the number already aboard, no
    // request goes out.
    chooseNumSlider->SetValue(std::round(raw));
    const int v = static_cast<int>(chooseNumSlider->GetValue());
    if (v == F) return;
    const int design = _clickedBottomFleetArmyVO->soldier_type();
    if (_armyInfo && !_armyInfo->army_desc.Empty()) {
        List<Ptr<ArmyDesc>> stacks;
        // The request carries all stacks of the fleet, not just the changed one. They are cloned
        // so that the shown fleet stays as it is until the reply arrives.
        for (const Ptr<ArmyDesc>& stack : _armyInfo->army_desc) stacks.Add(Clone(*stack));
        if (const auto stack = stacks.FindBy(&ArmyDesc::soldier_type, design)) {
            // Taking the last healthy ships out of the only stack, with no wounded left in it,
            // would leave an empty fleet, so the fleet is deleted instead.
            if (v == 0 && stacks.Count() == 1 && stack->full_soldier == stack->soldier_num) {
                FleetManageService::GetInstance()->ReqDelFleet(ShownInst());
                return;
            }
            // The total must be updated first, as it needs the old healthy count. This keeps the
            // wounded: 10 ships with 7 healthy, set to 9, become 12 with 9 healthy, still 3
            // wounded.
            stack->soldier_num = stack->soldier_num + v - stack->full_soldier;
            stack->full_soldier = v;
        } else {
            if (v <= 0) return;
            if (stacks.Count() >= kMaxStacks) {
                Alert::Show(nullptr, LMForConf::GetText("errortips_more_ship_infleet"));
                // The design has no stack in this fleet, so 0 is its present number.
                chooseNumSlider->SetValue(0);
                return;
            }
            stacks.Add(Share(ArmyDesc{.soldier_type = design, .soldier_num = v, .full_soldier = v}));
        }
        Send(stacks, ShownInst(), heroVO()->instID);
        return;
    }
    if (v <= 0) return;
    // Fleet 0 asks for a new fleet, formed with its first stack and the captain chosen so far.
    Send({Share(ArmyDesc{.soldier_type = design, .soldier_num = v})}, 0, heroVO()->instID);
}

void FleetPanel::Send(const List<Ptr<ArmyDesc>>& stacks, int fleet, int captain) {
    const std::string name = m_NameText ? m_NameText->Text() : std::string();
    const uint32_t transaction = FleetManageService::GetInstance()->ReqChangeFleet(fleet, captain, name, stacks);
    // The loading mark is tied to the transaction, so it is shown only when there is one.
    if (transaction != 0) ButtonLoading::Show(transaction, chooseNumSlider);
}

void FleetPanel::FlashPower(int64_t change) {
    if (change < 1) {
        ZhanLiChangeText->SetText(ShipFigures::N0(double(change)));
        ZhanLiChangeText->SetFontColor(FontColor::LIGHTRED);
    } else {
        ZhanLiChangeText->SetText("+ " + ShipFigures::N0(double(change)));
        ZhanLiChangeText->SetFontColor(FontColor::GREEN);
    }
    const Ref<Node> floating = ZhanLiChangeText->GetNode();
    const auto group = floating->GetComponent<FadeGroup>();
    // Earlier tweens must stop before the text is reset, or a second change within the second
    // would go on moving the old one.
    Tween::KillAll(floating);
    if (group) group->SetAlpha(1);
    floating->SetPosition(ZhanLiChangeTextObj_1->Position());
    floating->SetLocalScale(Vec3(1));
    Tween::Move(floating, ZhanLiChangeTextObj_2->Position(), 1);
    if (group) Tween::Fade(group, 0, 1);
    Tween::Scale(floating, 1.5f, 1).OnComplete({this, [floating] { floating->SetLocalScale(Vec3(1)); }});
    // Hides the text and puts it back at its start for the next change.
    CallLater(1, {this, [this, floating, group] {
                      if (group) group->SetAlpha(0);
                      if (ZhanLiChangeTextObj_1) floating->SetPosition(ZhanLiChangeTextObj_1->Position());
                  }});
    m_PowerText->SetColor(ZhanLiTextColor_1);
    m_LeadText->SetColor(ZhanLiTextColor_1);
    const std::pair<Ref<Image>, std::pair<Vec2, Vec2>> flashes[] = {{m_PowerFlash, {ZhanLiBGRT_O_1, ZhanLiBGRT_T_1}},
                                                                    {m_LeadFlash, {ZhanLiBGRT_O_2, ZhanLiBGRT_T_2}}};
    for (const auto& [flash, sizes] : flashes) {
        if (!flash) continue;
        const Ref<Node> node = flash->GetNode();
        const auto group = node->GetComponent<FadeGroup>();
        // Taken from the stored size, not from the node, which a second flash may catch halfway
        // through resizing.
        const Vec2 resting = sizes.first;
        Tween::KillAll(node);
        flash->SetColor(ZhanLiBGColor_1);
        if (group) {
            group->SetAlpha(1);
            Tween::Fade(group, 0, 0.4f);
        }
        Tween::Recolor(flash, ZhanLiBGColor_2, 0.5f);
        // A target size of zero means this flash fades and changes colour without resizing.
        if (sizes.second != Vec2{})
            Tween::Resize(node, sizes.second, 0.4f).OnComplete({this, [node, resting] {
                                                                    node->SetSizeDelta(resting);
                                                                }});
    }
}

// The leadership hint.

void FleetPanel::ShowLeaderShipHelp() {
    IsLeaderShipHelpShow = true;
    for (const Ref<Node>& node : {LeaderShipHelpRedObj, LeaderShipHelpObj}) {
        if (const auto group = node ? node->GetComponent<FadeGroup>() : Ref<FadeGroup>()) group->SetAlpha(1);
    }
    LeaderShipHelpZhanLiIcon->SetColor(Color::White());
    // Four passes of one second last as long as the eight of half a second below, so the blinking
    // ends together. An even number of Yoyo passes ends on the starting colour.
    Tween::Recolor(LeaderShipHelpZhanLiIcon, LeaderShipHelpRedColor, 1).SetLoops(4, Tween::Loop::Yoyo);
    LeaderShipHelpIcon->SetColor(LeaderShipHelpYellowColor);
    Tween::Recolor(LeaderShipHelpIcon, LeaderShipHelpRedColor, 0.5f).SetLoops(8, Tween::Loop::Yoyo);
    if (const auto red = LeaderShipHelpRedObj->GetComponent<Image>()) {
        red->SetColor(LeaderShipHelpRedColor);
        Tween::Recolor(red, LeaderShipHelpWhiteColor, 0.5f).SetLoops(8, Tween::Loop::Yoyo);
    }
    Reschedule(kHintSeconds, &FleetPanel::HideLeaderShipHelp);
}

void FleetPanel::HideLeaderShipHelp() {
    // The help button can close the hint early; a call left pending would then cut the next hint
    // short.
    CancelCall(&FleetPanel::HideLeaderShipHelp);
    if (const auto group = LeaderShipHelpObj->GetComponent<FadeGroup>()) group->SetAlpha(0);
    if (const auto group = LeaderShipHelpRedObj->GetComponent<FadeGroup>()) group->SetAlpha(0);
    IsLeaderShipHelpShow = false;
}

void FleetPanel::OnLeaderShipHelpBtnClick() {
    HelpSystemView::create()->initView(HelpSystemProxy::GetInstance()->GetDataVOByID(kLeaderShipHelp));
    HideLeaderShipHelp();
}

// Wounded ships home.

void FleetPanel::OnHurtBackBtnClick() {
    if (!_armyInfo || !_clickedBottomFleetArmyVO) return;
    // With one stack and no healthy ships, sending the wounded home would empty the fleet. The
    // player is asked first, and agreeing deletes the fleet.
    if (_armyInfo->army_desc.Count() == 1 && _armyInfo->army_desc[0]->full_soldier == 0) {
        Alert::Show(LM::GetText("com@MoveWoundedWarning"), {this, [this](const Value&) { moveWoundedToRemoveFleet(); }},
                    nullptr);
        return;
    }
    const auto& stack = *_clickedBottomFleetArmyVO->fleetedArmyDesc;
    if (AnalyticsManager::HasInstance()) {
        AnalyticsManager::GetInstance()->CustomEvent("ship_to_dock", DesignOf(stack.soldier_type)->BaseShipVO->id,
                                                     stack.soldier_num - stack.full_soldier);
    }
    FleetManageService::GetInstance()->ReqMovingWounded(ShownInst(), _clickedBottomFleetArmyVO->soldier_type());
}

void FleetPanel::moveWoundedToRemoveFleet() {
    // Checked again because the answer to the alert comes later, when the panel may show no
    // existing fleet.
    if (ShownInst() > 0) FleetManageService::GetInstance()->ReqDelFleet(ShownInst());
}

// The formation guide's questions.

bool FleetPanel::CanTakeShips(const FleetArmyVO& row) const {
    if (row.soldier_type() < 1 || row.inPortNum() < 1) return false;
    const auto design = DesignOf(row.soldier_type());
    if (!design) return false;
    const int cost = design->BaseShipVO->leadCost;
    // The same rule as the slider's bound: a design without cost needs only ships in dock, any
    // other needs leadership for at least one more. With cost 20, 19 left is not enough.
    return cost <= 0 || leftLead() >= cost;
}

bool FleetPanel::IsGuideHero() const {
    // A fleet still to be formed keeps its chosen captain in the view only.
    if (heroVO()->instID > 0 || !DrawCardService::HasInstance()) return false;
    const List<Ptr<HeroVO>> heroes = DrawCardService::GetInstance()->getOwnHeroVOList();
    return heroes.Any([](const Ptr<HeroVO>& hero) { return hero->ServiceFleetID() == 0; });
}

int FleetPanel::IsGuideFormation() const {
    // The captain comes first: no row is offered while one should still be chosen.
    if (IsGuideHero()) return -1;
    for (int i = 0; i < m_ShownRows.Count(); ++i) {
        if (CanTakeShips(*m_ShownRows[i])) return i;
    }
    return -1;
}

bool FleetPanel::IsCurrentFleetFormation() const {
    return _clickedBottomFleetArmyVO && CanTakeShips(*_clickedBottomFleetArmyVO);
}

} // namespace zen
