/*
 * Takes a fleet name from a text box and hands a confirmed one to the dock session. Ending an edit
 * just updates the two notes and the OK button; pressing OK measures the text again before it
 * stores the name and destroys the box. Lengths are counted in UTF-16 units, so a character
 * outside the basic plane uses two of the seven.
 */
#include "fleet/views/FleetNameAlert.h"

#include "base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "fleet/views/MotherPortSession.h"

namespace zen {

void FleetNameAlert::Describe(Type<FleetNameAlert>& type) {
    type.Field("m_Input", &FleetNameAlert::m_Input)
        .Field("m_EmptyNote", &FleetNameAlert::m_EmptyNote)
        .Field("m_LongNote", &FleetNameAlert::m_LongNote)
        .Field("m_OkButton", &FleetNameAlert::m_OkButton)
        .Handler("FleetNameInputEnd", &FleetNameAlert::FleetNameInputEnd)
        .Handler("okbtn", &FleetNameAlert::okbtn);
}

Ref<FleetNameAlert> FleetNameAlert::Create() { return Instantiate<FleetNameAlert>(kTemplate); }

void FleetNameAlert::OnStart() {
    BaseCanvas::OnStart();
    m_EmptyNote->SetActive(false);
}

void FleetNameAlert::SetfName(std::string value) {
    m_fName = std::move(value);
    refreshView();
}

void FleetNameAlert::refreshView() { m_Input->SetText(m_fName); }

void FleetNameAlert::FleetNameInputEnd() {
    const int length = Utf16Length(m_Input->Text());
    m_EmptyNote->SetActive(length == 0);
    m_LongNote->SetActive(length > kMaxName);
    // Seven units enable the button, while eight or none disable it with the matching note shown.
    m_OkButton->SetInteractable(length >= 1 && length <= kMaxName);
}

void FleetNameAlert::okbtn() {
    const std::string name = m_Input->Text();
    if (name.empty()) {
        m_EmptyNote->SetActive(true);
        return;
    }
    // A long name typed without ending the edit is refused here too.
    if (Utf16Length(name) > kMaxName) {
        m_LongNote->SetActive(true);
        return;
    }
    MotherPortSession::GetInstance()->SetcurrentFleetName(name);
    GetNode()->Destroy();
}

} // namespace zen
