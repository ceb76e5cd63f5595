#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The back key: it closes the topmost view, or with none open asks whether to quit. Each scene has one, on the node
/// tagged "KeyManager".
class KeyManager : public Component {
public:
    /// A view that is in the stack already moves to the top.
    void AddView(const Ref<Node>& pView);
    void RemoveView(const Ref<Node>& pView) { m_pViewOrders.Remove(pView); }
    /// The topmost is last.
    const List<Ref<Node>>& ViewOrders() const { return m_pViewOrders; }

private:
    void OnUpdate() override;
    static void OnQuitGame();

    List<Ref<Node>> m_pViewOrders;
};

} // namespace zen
