/*
 * Keeps the design that ShipBuildSession holds and, on a click, opens the design view for its
 * type. The session's event renews the kept design; the click fetches one only when none is kept
 * yet. A type outside 1 to kWarshipTypes gets a message instead of the view.
 */
#include "ships/design/ChangeDesignButton.h"

#include "core/LM.h"
#include "engine/ui/Button.h"
#include "ships/design/ShipDesignView.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/views/ShipBuildSession.h"
#include "ui/view/Alert.h"

namespace zen {

void ChangeDesignButton::Describe(Type<ChangeDesignButton>& type) {
    type.Handler("OnGoToChangeDefaultDesign", &ChangeDesignButton::OnGoToChangeDefaultDesign);
}

void ChangeDesignButton::OnCreate() {
    if (const Ref<Button> button = GetComponent<Button>())
        button->onClick.Add({this, &ChangeDesignButton::OnGoToChangeDefaultDesign});
    if (!ShipDesignService::DesignCenter()) {
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    // Without a session at this moment nothing is listened to, and the click's own call to OnEvent
    // is what fetches a design.
    if (ShipBuildSession::HasInstance())
        ShipBuildSession::GetInstance()->Listen(ShipBuildSession::ON_CHANGE_DESIGN,
                                                {this, &ChangeDesignButton::OnEvent});
}

void ChangeDesignButton::OnEvent() {
    if (ShipBuildSession::HasInstance()) m_ShipDesignVO = ShipBuildSession::GetInstance()->ShipDesignVO();
}

void ChangeDesignButton::OnGoToChangeDefaultDesign() {
    // Before any design was announced, the one the builder shows now.
    if (!m_ShipDesignVO) OnEvent();
    // Still null when there is no session or it has no design; the click then does nothing.
    if (!m_ShipDesignVO) return;
    if (m_ShipDesignVO && m_ShipDesignVO->type >= 1 && m_ShipDesignVO->type <= ShipDesignService::kWarshipTypes) {
        ShipDesignView::create()->initView(m_ShipDesignVO->type, GetNode()->Root(), true);
        return;
    }
    Alert::Show(nullptr, LM::GetText("com@ThisDesignCantChangeDefault"));
}

} // namespace zen
