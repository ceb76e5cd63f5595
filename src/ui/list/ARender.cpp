/*
 * Carries a row from receiving its data to drawing it, and from a tap to its selection. SetData
 * only marks the row as stale, and the next OnUpdate redraws it, so several changes in one frame
 * cost one redraw.
 */
#include "ui/list/ARender.h"

#include "core/CP.h"
#include "ui/list/DisableRender.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/DynamicFontSize.h"

namespace zen {
namespace {
constexpr char kOverlayName[] = "DisableRender";
}

void ARender::Describe(Type<ARender>& type) { type.Field("m_UpdateSelectRender", &ARender::m_UpdateSelectRender); }

void ARender::SetData(const Value& data) {
    m_pData = data;
    // Runs for the row's first data only; reuse skips it.
    if (!std::exchange(_haveSetFontSize, true)) DynamicFontSize::setSize(*GetNode());
    OnSetData();
}

void ARender::OnUpdate() {
    // Cleared before the call, so that RefreshView can ask for another redraw.
    if (std::exchange(m_bInvalidate, false)) RefreshView();
}

bool ARender::disableRender() const { return bool(GetNode()->Find(kOverlayName)); }

void ARender::SetDisableRender(bool value) {
    Ref<Node> overlay = GetNode()->Find(kOverlayName);
    if (!value) {
        if (overlay) overlay->Destroy();
        return;
    }
    if (!overlay) {
        overlay = Instantiate("ui/DisableRender", GetNode());
        overlay->SetName(kOverlayName);
    }
    // An overlay that is already there is kept, and its time starts anew.
    overlay->GetComponent<DisableRender>()->SetDuration(m_fDisableRenderDuration);
}

void ARender::Recycle() {
    const auto list = GetComponentInParent<SimpleVList>();
    list && list->reuseRenders ? list->RecycleRender(GetNode()) : GetNode()->Destroy();
}

void ARender::OnPointerClick(const PointerEvent& event) {
    if (disableRender()) return;
    OnClickRender({event.position, 0});
    CP::Record(GetNode(), std::to_string(m_nRenderOrder), m_pData ? m_pData.ToString() : "null");

    const Ref<Node> parent = GetNode()->Parent();
    // Selection needs the list on the direct parent, whereas Recycle also finds one further up.
    const auto list = m_UpdateSelectRender && parent ? parent->GetComponent<SimpleVList>() : nullptr;
    if (list) list->refreshSelectedRender(GetNode());
}

} // namespace zen
