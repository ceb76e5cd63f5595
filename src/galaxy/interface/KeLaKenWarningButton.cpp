/*
 * Decides once, at start, whether the penalty notice applies to the galaxy being shown, and
 * removes the button if it does not. When it applies, the button acts as if clicked: the alert
 * opens at once, the button turns transparent and a timer brings it back. The alert runs on its
 * own and destroys itself after its time.
 */
#include "galaxy/interface/KeLaKenWarningButton.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "events/model/PvPService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

/// The ring of the battle map round the gate, where the penalty applies.
constexpr int kFirstRing = 1;
constexpr float kNoticeSeconds = 5;

} // namespace

void KeLaKenWarningButton::Describe(Type<KeLaKenWarningButton>& type) {
    type.Field("Dtime", &KeLaKenWarningButton::Dtime).Handler("OnBtnClick", &KeLaKenWarningButton::OnBtnClick);
}

void KeLaKenWarningButton::OnStart() {
    const auto login = LoginService::GetInstance();
    if (login->IsInTutoGalaxy()) return GetNode()->Destroy();
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxyScene) && InfluenceService::HasInstance() &&
        PvPService::HasInstance() && GalaxyCreator::currentStarNode()) {
        const auto record = InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S());
        const auto cloud = NodeProxy::getProxyByK(NodeProxy::K());
        if (record && cloud && PvPService::GetInstance()->isUnionOccupyShuNiu() &&
            record->union_id != login->UnionID() && cloud->getPvPNodeRing(GalaxyCreator::S()) == kFirstRing)
            return OnBtnClick();
    }
    // Reached when a condition failed, such as a galaxy held by the player's own alliance or a
    // ring other than the first.
    GetNode()->Destroy();
}

void KeLaKenWarningButton::OnBtnClick() {
    KeLaKenDeBuffAlert::create();
    HideBtn();
    // Dropping the pending call restarts the wait: with Dtime 5, calls at seconds 0 and 3 show the
    // button at 8, not at 5.
    CancelCall(&KeLaKenWarningButton::ShowBtn);
    CallLater(Dtime, &KeLaKenWarningButton::ShowBtn);
}

void KeLaKenWarningButton::ShowBtn() {
    if (const auto group = GetComponent<FadeGroup>()) group->SetAlpha(1);
}

void KeLaKenWarningButton::HideBtn() {
    // Only the alpha changes; the node stays active.
    if (const auto group = GetComponent<FadeGroup>()) group->SetAlpha(0);
}

void KeLaKenDeBuffAlert::Describe(Type<KeLaKenDeBuffAlert>& type) { type.Field("m_Text", &KeLaKenDeBuffAlert::m_Text); }

Ref<KeLaKenDeBuffAlert> KeLaKenDeBuffAlert::create() { return Instantiate<KeLaKenDeBuffAlert>(kTemplate); }

void KeLaKenDeBuffAlert::OnStart() {
    m_Text->SetText(LM::Replace(LMForConf::GetText("ka_debuff_text")));
    CallLater(kNoticeSeconds, [this] { GetNode()->Destroy(); });
}

} // namespace zen
