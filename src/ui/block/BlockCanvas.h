#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Swallows all pointer input for a while, as views open and close. The first scene that holds one keeps it for good.
class BlockCanvas : public Component {
public:
    static Ref<BlockCanvas> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// For that long from now, even if an earlier block would have lasted longer.
    void Show(float fTime);
    void Hide();

private:
    void OnCreate() override;
    void OnLevelLoaded();

    static inline Ref<BlockCanvas> g_Instance;

    Ref<Node> m_BlockBG;
};

} // namespace zen
