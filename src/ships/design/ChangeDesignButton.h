#pragma once

#include "engine/scene/Component.h"

namespace zen {

class ShipDesignVO;

/// The shipyard's way to the design list of the class it shows, to choose that class's default design. Hidden while
/// the station has no Design Bureau.
class ChangeDesignButton : public Component {
public:
    static void Describe(Type<ChangeDesignButton>& type);

    void OnEvent();
    void OnGoToChangeDefaultDesign();

private:
    void OnCreate() override;

    Ptr<ShipDesignVO> m_ShipDesignVO;
};

} // namespace zen
