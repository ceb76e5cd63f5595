#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Offers the platinum card until the player holds one; a tap shows its pack, ready to buy.
class BuyPlatinumCard : public Component {
public:
    static void Describe(Type<BuyPlatinumCard>&) {}

    void OnClick();
    /// Shown while the store can sell and no platinum card runs.
    void Refresh();

protected:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace zen
