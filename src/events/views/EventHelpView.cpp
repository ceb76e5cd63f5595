/*
 * Shows help pages in a scroll view and settles on one page after each touch. The first update
 * measures where the pages lie, and paging does nothing until that list is filled. Releasing the
 * pointer starts a task that waits for the scroll to slow down, picks the nearest page and hands
 * it to MoveToIndex, the same method that MoveUp and MoveDown go through. Pressing again stops
 * that task.
 */
#include "events/views/EventHelpView.h"

#include "core/TExtensionMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "events/model/PvPService.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/event/EventHelpView";
constexpr float kSnapSpeed = 50;
constexpr float kArrowFade = 0.2f;
constexpr float kPressedAlpha = 0.5f;
constexpr float kMoveTime = 0.3f;

void FadeArrows(const List<Ref<Image>>& arrows, float alpha) {
    for (const Ref<Image>& arrow : arrows) {
        if (!arrow) continue;
        Color color = arrow->GetColor();
        color.a = alpha;
        Tween::Recolor(arrow, color, kArrowFade);
    }
}

} // namespace

void EventHelpView::Describe(Type<EventHelpView>& type) {
    type.Field("m_ArrowImage", &EventHelpView::m_ArrowImage)
        .Handler("OnPointerDown", &EventHelpView::OnPointerDown)
        .Handler("OnPointerUp", &EventHelpView::OnPointerUp)
        .Handler("MoveUp", &EventHelpView::MoveUp)
        .Handler("MoveDown", &EventHelpView::MoveDown)
        .Handler("MoveToIndex", &EventHelpView::MoveToIndex);
}

Ref<EventHelpView> EventHelpView::Create() { return Instantiate<EventHelpView>(kTemplate); }

void EventHelpView::OnCreate() {
    BaseCanvas::OnCreate();
    m_ScrollRect = TExtensionMethods::GetTScrollRect(this, "Panel/Panel/Scroll View");
    m_ContentTransform = TExtensionMethods::GetTransform(this, "Panel/Panel/Scroll View/Viewport/Content");
    const auto events = PvPService::Existing();
    const bool shared = events && events->IsInit() && events->isServerPvPOpen();
    TExtensionMethods::GetTransform(this, "Panel")->SetActive(!shared);
    TExtensionMethods::GetTransform(this, "ServerPanel")->SetActive(shared);
}

void EventHelpView::OnUpdate() {
    // The places are measured on the first update only, after a layout flush, so that the sizes
    // and positions read below are up to date.
    if (std::exchange(m_DidUpdate, true)) return;
    Layout::Flush();
    // A page 600 high at y -900 is stored as 900 - 300 = 600, the y that MoveToIndex later gives
    // the content.
    for (const Ptr<Node>& page : m_ContentTransform->Children())
        m_ChildCenter.Add(std::abs(page->LocalPosition().y) - page->Size().y / 2);
}

void EventHelpView::OnPointerDown() {
    FadeArrows(m_ArrowImage, kPressedAlpha);
    m_Coroutine.Stop();
    m_Coroutine = {};
}

void EventHelpView::OnPointerUp() {
    FadeArrows(m_ArrowImage, 1);
    m_Coroutine.Stop();
    m_Coroutine = StartTask(Snap());
}

Task EventHelpView::Snap() {
    while (true) {
        co_await Wait::EndOfFrame();
        // Below this speed the scroll counts as settled; it is then stopped so that leftover
        // motion does not pull against the move.
        if (glm::length(m_ScrollRect->Velocity()) >= kSnapSpeed) continue;
        m_ScrollRect->StopMovement();
        const float at = m_ContentTransform->LocalPosition().y;
        int nearest = -1;
        for (int i = 0; i < m_ChildCenter.Count(); ++i) {
            // The comparison is strict, so of two equally near pages the earlier one wins.
            if (nearest < 0 || std::abs(m_ChildCenter[i] - at) < std::abs(m_ChildCenter[nearest] - at)) nearest = i;
        }
        if (nearest >= 0) MoveToIndex(nearest);
        co_return;
    }
}

void EventHelpView::MoveToIndex(int index) {
    // With no measured pages the clamp below would get an upper bound of -1.
    if (m_ChildCenter.Empty()) return;
    m_CurrentIndex = std::clamp(index, 0, m_ChildCenter.Count() - 1);
    m_Move.Kill();
    const Vec2 at = m_ContentTransform->AnchoredPosition();
    m_Move = Tween::MoveAnchored(m_ContentTransform, {at.x, m_ChildCenter[m_CurrentIndex]}, kMoveTime);
}

} // namespace zen
