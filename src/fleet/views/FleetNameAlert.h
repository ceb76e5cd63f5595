#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Button;
class InputField;

/// The box in which the player names a fleet. A confirmed name goes to the dock screen's session, whose
/// FLEET_MANAGE_CHANGE the fleet editor answers; the box sends nothing itself.
class FleetNameAlert : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/fleet/FleetNameAlert";
    /// Longest name, in UTF-16 units.
    static constexpr int kMaxName = 7;

    static void Describe(Type<FleetNameAlert>& type);

    static Ref<FleetNameAlert> Create();
    void initView(std::string name) { SetfName(std::move(name)); }
    const std::string& fName() const { return m_fName; }
    void SetfName(std::string value);
    void refreshView();
    void FleetNameInputEnd();
    void okbtn();

    void OnStart() override;

private:
    std::string m_fName;
    Ref<InputField> m_Input;
    Ref<Node> m_EmptyNote;
    Ref<Node> m_LongNote;
    Ref<Button> m_OkButton;
};

} // namespace zen
