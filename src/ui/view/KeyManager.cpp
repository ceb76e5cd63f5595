/*
 * Passes a released back key to the last view in the stack. One that is disabled or refuses the
 * key uses it up, so the views below are not reached.
 */
#include "ui/view/KeyManager.h"

#include "core/LM.h"
#include "engine/input/Input.h"
#include "ui/block/ClickMask.h"
#include "ui/view/Alert.h"

namespace zen {

void KeyManager::AddView(const Ref<Node>& pView) {
    RemoveView(pView);
    m_pViewOrders.Add(pView);
}

void KeyManager::OnUpdate() {
    if (ClickMask::IsRunning() || !Input::WasKeyReleased(Key::Back)) return;
    if (m_pViewOrders.Empty()) {
        // With no cancel action, the quit alert does not insist on an answer.
        if (!Alert::HasInstance()) Alert::Show(LM::GetText("com@quitGame"), &KeyManager::OnQuitGame, nullptr);
        return;
    }
    const Ref<Node> top = m_pViewOrders.Last();
    const auto view = top ? top->GetComponent<BaseCanvas>() : nullptr;
    if (view && view->IsActiveAndEnabled() && view->destroyWhenBackKey()) view->DestroyCanvas();
}

void KeyManager::OnQuitGame() { Stage::Current().RequestQuit(); }

} // namespace zen
