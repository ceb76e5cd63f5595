#pragma once

#include "core/Callback.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Label;

/// The warning before an attack on a pirate fleet once the pirates' hatred has filled its level: how the revenge
/// pirates' power compares with the player's own strength. Attacking goes on through the caller's action.
class RevengePiratesAlert : public BaseCanvas {
public:
    static void Describe(Type<RevengePiratesAlert>& type);
    static constexpr char kTemplate[] = "ui/RevengePiratesAlert";

    /// The open alert takes the new action and argument, and keeps its text; or a new alert opens. `asi` is the
    /// fleet to be attacked.
    static Ref<RevengePiratesAlert> Show(const Ptr<ArmyShowInfo>& asi, const Callback<bool>& okAction, bool param);
    static bool HasInstnace() { return bool(g_Instance); }
    static const Ref<RevengePiratesAlert>& GetInstance() { return g_Instance; }

    /// Which of the three warnings suits the player's strength against the level's strongest revenge pirates.
    static std::string_view DescKey(int64_t strength, int64_t revengePower);
    /// The power of the ships docked at the station and of the fleets at home.
    static int64_t OwnStrength();

    void OnConfirmToAttack();
    void OnGoToDesc();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Label> m_Desc;
    Callback<bool> OkAction;
    bool acParam = false;

    static inline Ref<RevengePiratesAlert> g_Instance;
};

} // namespace zen
