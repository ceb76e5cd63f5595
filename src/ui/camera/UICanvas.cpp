/*
 * Gives the canvas the interface camera on creation, then again in any late update that finds it
 * without one.
 */
#include "ui/camera/UICanvas.h"

#include "engine/ui/Canvas.h"
#include "ui/camera/UICamera.h"

namespace zen {

void UICanvas::OnCreate() {
    m_Canvas = GetComponent<Canvas>();
    Bind();
}

void UICanvas::OnLateUpdate() {
    if (m_Canvas && !m_Canvas->GetCamera()) Bind();
}

void UICanvas::Bind() {
    if (!m_Canvas || !UICamera::HasInstance()) return;
    m_Canvas->SetCamera(UICamera::GetInstance()->camera());
}

} // namespace zen
