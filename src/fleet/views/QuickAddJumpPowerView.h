#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Slider;
class SimpleVList;
struct ItemChoice;
class TProgressBar;
class TText;

/// The jump power the player has against its maximum and against one jump, and the items that add to it, to use or to
/// buy on the spot. It follows every change of resources and of the bag.
class QuickAddJumpPowerView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/item/QuickAddJumpPowerView";

    static void Describe(Type<QuickAddJumpPowerView>& type);

    static Ref<QuickAddJumpPowerView> create();

    void OnItemChange();
    void OnSelectItem(const ItemChoice& choice);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    float MAX_POWER = 0;
    float CAN_MOVE_POWER = 0;
    Ref<TText> m_pText;
    Ref<TProgressBar> m_pTotalProgressBar;
    Ref<TProgressBar> m_pHalfProgressBar;
    Ref<Slider> m_pSlider;
    Ref<SimpleVList> m_pSimpleVList;
    Ref<TText> m_pDescText;
    bool m_OwnsSelection = false;
    bool m_JoinedPurchase = false;
};

} // namespace zen
