/*
 * Warns before an attack, with one alert at most taken from g_Instance by Show. OnCreate registers
 * the alert there and OnDestroy removes it; OnStart picks the text by weighing OwnStrength against
 * the second RevengePower figure of the current level. Confirming runs the stored action and
 * closes, while the description button opens MonsterInfoView and closes without running it.
 */
#include "mail/views/monster/RevengePiratesAlert.h"

#include "core/LM.h"
#include "core/TExtensionMethods.h"
#include "engine/ui/Label.h"
#include "fleet/model/FleetManageService.h"
#include "login/LoginService.h"
#include "mail/model/MonsterService.h"
#include "mail/tables/MonsterTables.h"
#include "mail/views/monster/MonsterInfoView.h"

namespace zen {
namespace {

/// Shares of the player's strength that split the three warnings.
constexpr double kWeakShare = 0.3;
constexpr double kEvenShare = 0.7;

} // namespace

void RevengePiratesAlert::Describe(Type<RevengePiratesAlert>& type) {
    type.Handler("OnConfirmToAttack", &RevengePiratesAlert::OnConfirmToAttack)
        .Handler("OnGoToDesc", &RevengePiratesAlert::OnGoToDesc);
}

Ref<RevengePiratesAlert> RevengePiratesAlert::Show(const Ptr<ArmyShowInfo>&, const Callback<bool>& okAction,
                                                   bool param) {
    Ref<RevengePiratesAlert> alert = g_Instance ? g_Instance : Instantiate<RevengePiratesAlert>(kTemplate);
    alert->OkAction = okAction;
    alert->acParam = param;
    return alert;
}

// Both limits are cut to whole numbers. With strength 1000 they are 300 and 700: power 300 gives
// the first text, 301 to 699 the second, 700 and above the third. With strength 0 both are 0, so
// any positive power gives the third.
std::string_view RevengePiratesAlert::DescKey(int64_t strength, int64_t revengePower) {
    const auto low = static_cast<int64_t>(static_cast<double>(strength) * kWeakShare);
    const auto high = static_cast<int64_t>(static_cast<double>(strength) * kEvenShare);
    if (revengePower <= low) return "com@RevengePiratesAlertDesc_1";
    if (revengePower < high) return "com@RevengePiratesAlertDesc_2";
    return "com@RevengePiratesAlertDesc_3";
}

int64_t RevengePiratesAlert::OwnStrength() {
    int64_t strength = FleetManageService::GetInstance()->GetMotherPortZhanLi();
    for (const Ptr<ArmyInfo>& fleet : LoginService::GetInstance()->Home()->army_info->out_army_list) {
        // Fleets away from home are left out: a port of 500 with fleets of 200 at home and 300
        // away makes 700.
        if (fleet && fleet->show_info && fleet->show_info->status == FleetManageService::kAtHome)
            strength += fleet->show_info->power;
    }
    return strength;
}

void RevengePiratesAlert::OnCreate() {
    BaseCanvas::OnCreate();
    g_Instance = this;
    m_Desc = TExtensionMethods::GetTUI<Label>(this, "Panel/Panel/Text");
}

void RevengePiratesAlert::OnStart() {
    BaseCanvas::OnStart();
    const Ptr<MonsterRevengeVO> level =
        MonsterRevengeConfProxy::GetInstance()->FindDataVO(MonsterService::GetInstance()->MonsterHatredLevel());
    // Without a level there is nothing to compare: the strongest warning is the safe one.
    const int64_t power = level && level->RevengePower.Count() >= 2 ? level->RevengePower[1] : INT64_MAX;
    if (m_Desc) m_Desc->SetText(LM::GetText(DescKey(OwnStrength(), power)));
}

void RevengePiratesAlert::OnDestroy() {
    // Clears the shared reference only if it still points here, so a later alert that has taken
    // the place stays registered.
    if (g_Instance == Ref<RevengePiratesAlert>(this)) g_Instance = {};
    BaseCanvas::OnDestroy();
}

void RevengePiratesAlert::OnConfirmToAttack() {
    // The action may be empty, in which case confirming just closes the alert.
    if (OkAction) OkAction(acParam);
    DestroyCanvas();
}

void RevengePiratesAlert::OnGoToDesc() {
    MonsterInfoView::Create();
    DestroyCanvas();
}

} // namespace zen
