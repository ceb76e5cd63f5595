#pragma once

#include "engine/scene/Component.h"

namespace zen {

class ATuto;

/// The pointer on the target of a step: added to the target, it makes the pointer from its template and removes it
/// again once its lesson leaves that step, stops mattering or ends. Pointers placed outside a lesson (`tuto` none)
/// stay until their placer removes the component. While a dialogue is open every pointer hides.
class TutoIndicator : public Component {
public:
    static constexpr char kVertical[] = "ui/tuto/TutoIndicator";
    static constexpr char kHorizontal[] = "ui/tuto/TutoIndicator_Hor";
    static constexpr char kFinger[] = "p/eff_UI_click/eff_UI_click_1";

    /// The lesson that keeps the pointers to itself, or 0.
    static inline int currentTutoID = 0;
    /// The lessons whose pointers are live, first come first.
    static List<int>& currentTutoIDList();

    Ref<ATuto> tuto;
    Ref<Node> _indicator;
    bool inGlobalCanvas = false;
    int step = 0;
    int ATutoId = 0;
    bool IsHideFinger = false;
    /// For pointers in the interface: their size; -1 is 1.
    float setscale = -1;
    Vec3 offset{};
    /// Degrees about the screen's axis, in the interface.
    float rota = 0;
    bool AnniIsVertical = true;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// The world pointer's size in the scene now open.
    float WorldScale() const;
    bool Stays();
    /// On an interface target, the arrow stands off the target's edge, so that it covers neither the target's label
    /// nor what lies beside it more than it must.
    void StandOff();

    bool m_HadOwner = false;
    /// What carries the arrow, the way it points from, in the pointer's own units, and its least distance.
    Ref<Node> m_Stand;
    Vec2 m_StandAxis;
    float m_StandLeast = 0;
};

} // namespace zen
