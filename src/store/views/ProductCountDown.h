#pragma once

#include "core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class TText;
struct ProductVO;

/// The time left in a pack's sale window, once a second from the server's clock, for packs that show it. When the
/// window runs out, `CallBack` runs: its owners add their own handlers to it. A countdown that is not active when it
/// is given a pack keeps the pack and shows nothing.
class ProductCountDown : public Component {
public:
    static void Describe(Type<ProductCountDown>& type);

    static constexpr float kOpenDelay = 0.15f;

    void SetProduct(const Ptr<ProductVO>& product);
    Multicast<void()>& CallBack() { return m_CallBack; }
    const Ptr<ProductVO>& Product() const { return m_ProductVO; }
    bool IsCounting() const { return m_Coroutine.IsRunning(); }

private:
    void OnOpen();
    Task Count();
    void Hide();

    Ref<Node> m_Graphic;
    Ref<TText> m_Text;
    Ptr<ProductVO> m_ProductVO;
    Multicast<void()> m_CallBack;
    TaskHandle m_Coroutine;
    int64_t m_EndTime = 0;
};

} // namespace zen
