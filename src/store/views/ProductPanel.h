#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace zen {

class FadeGroup;
class Image;
class ProductCountDown;
class TEvent;
class TText;
struct ProductVO;

/// The main screen's gift pack button: the recommended pack, its short name and its countdown. It is in use only
/// on the player's own server once the store is ready; there it drops expired purchase limits once a second,
/// reloads with the store's and the events' changes, and queues the pack pop-up the first time it finds a pack.
class ProductPanel : public Component {
public:
    static void Describe(Type<ProductPanel>& type);

    static constexpr float kReloadDelay = 0.15f;
    static constexpr float kFade = 0.6f;

    /// The pack that the button shows, kept after the button has gone.
    static const Ptr<ProductVO>& CurrentProductVO() { return g_CurrentProductVO; }
    /// Whether a pack may be the recommended one: not a gift pack whose purchases of this cycle are used up.
    static bool IsProductValid(const Ptr<ProductVO>& product);
    /// The first pack on sale in the order of the priority list that may be recommended; none if none.
    static Ptr<ProductVO> ChooseRecommended();
    /// The priority list: the remote one when it has ids, else the parameter's.
    static List<int> PriorityList();
    /// Drops the limit records whose cycle has ended; true if it dropped any.
    static bool DropExpiredLimits();

    void LoadProduct();
    void OnClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Reload();
    void TakeState();
    void OnLoadProduct();
    Task ExpireLimits();
    void ShowAtOnce(bool shown);

    static inline Ptr<ProductVO> g_CurrentProductVO;

    Ref<FadeGroup> m_CanvasGroup;
    Ref<ProductCountDown> m_ProductCountDown;
    Ref<Image> m_Image;
    Ref<TText> m_Text;
    bool m_Enabled = false;
    bool m_HasSendABPackPopup = false;
    TaskHandle m_Expiry;
};

} // namespace zen
