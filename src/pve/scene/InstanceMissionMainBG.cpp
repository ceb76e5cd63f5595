/*
 * Fills the gate's label with its localised text at start and binds the fields and the click
 * handler by name; a click is passed on through OnEnterEvent.
 */
#include "pve/scene/InstanceMissionMainBG.h"

#include "core/LM.h"
#include "engine/ui/Label.h"

namespace zen {

void InstanceMissionMainBG::Describe(Type<InstanceMissionMainBG>& type) {
    type.Field("m_Text", &InstanceMissionMainBG::m_Text)
        .Field("m_EnterObject", &InstanceMissionMainBG::m_EnterObject)
        .Handler("OnEnterClick", &InstanceMissionMainBG::OnEnterClick);
}

void InstanceMissionMainBG::OnStart() { m_Text->SetText(LM::GetText("com@MissionEnter")); }

} // namespace zen
