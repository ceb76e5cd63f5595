#pragma once

#include "engine/scene/Component.h"

namespace zen {

class BuffAdvancedVO;
class Image;
class TText;

/// The shipyard's note of the running ship-building bonus, with its time left; hidden while none runs.
class ShipBuildBuffPanel : public Component {
public:
    /// The bonus that makes ships cheaper to build.
    static constexpr int kShipBuildBuff = 801;

    static void Describe(Type<ShipBuildBuffPanel>& type);

private:
    void OnStart() override;
    void Tick();

    Ref<Image> m_IconImage;
    Ref<TText> m_DescText;
    Ref<TText> m_TimeText;
    Ptr<BuffAdvancedVO> m_BuffAdvancedVO;
};

} // namespace zen
