#pragma once

#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class NumPanel;

/// The help button: it shows how many of the alliance's requests the player can help, and helps them all at a press.
/// It fades out while there is nothing to help.
class UnionHelpControl : public Component {
public:
    static void Describe(Type<UnionHelpControl>& type);
    static constexpr float kRefreshDelay = 0.15f;
    static constexpr float kThanksDelay = 0.5f;

    void RefreshView();
    void OnRefreshView();
    void helpAll();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnHelped();
    void ShowThanks();

    Ref<FadeGroup> m_pCanvasGroup;
    Ref<NumPanel> m_pNumPanel;
};

} // namespace zen
