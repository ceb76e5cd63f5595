#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Image;
class ShipDesignVO;
class TText;

/// Names the armour of a design. Without a design it hides itself, and stays hidden until its window shows it again.
class ShipArmorPanel : public Component {
public:
    static void Describe(Type<ShipArmorPanel>& type);

    void SetData(const Ptr<ShipDesignVO>& pShipDesignVO);

private:
    Ref<Image> m_Image;
    Ref<TText> m_Text;
};

} // namespace zen
