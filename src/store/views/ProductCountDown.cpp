/*
 * Runs a pack's countdown in three steps: SetProduct stores the pack and schedules OnOpen, which
 * starts the Count task if time is left, and Count calls the owners' handlers when it reaches
 * zero.
 */
#include "store/views/ProductCountDown.h"

#include "core/TimeUtil.h"
#include "store/tables/ProductConfProxy.h"
#include "ui/text/TText.h"

namespace zen {

void ProductCountDown::Describe(Type<ProductCountDown>& type) {
    type.Field("m_Graphic", &ProductCountDown::m_Graphic).Field("m_Text", &ProductCountDown::m_Text);
}

void ProductCountDown::SetProduct(const Ptr<ProductVO>& product) {
    m_ProductVO = product;
    if (!IsActiveAndEnabled()) return;
    // The pending opening and the running count both belong to the previous pack; left alone, they
    // could run beside the new one.
    CancelCall(&ProductCountDown::OnOpen);
    m_Coroutine.Stop();
    if (product && product->IsShowTime) {
        m_Graphic->SetActive(true);
        CallLater(kOpenDelay, &ProductCountDown::OnOpen);
    } else {
        Hide();
    }
}

void ProductCountDown::Hide() {
    m_Text->SetText("");
    m_Graphic->SetActive(false);
}

void ProductCountDown::OnOpen() {
    m_EndTime = m_ProductVO ? m_ProductVO->GetCountDown() : 0;
    // A window already closed at this point only hides the display; the handlers are not called.
    if (m_EndTime == 0) return Hide();
    m_Coroutine = StartTask(Count());
}

Task ProductCountDown::Count() {
    while (true) {
        // The time is read afresh on each pass instead of being counted down, so late ticks do not
        // add up to an error.
        m_EndTime = m_ProductVO->GetCountDown();
        if (m_EndTime == 0) break;
        m_Text->SetText(TimeUtil::GetTimeString(m_EndTime));
        co_await Wait::Seconds(1);
    }
    // Cleared before the handlers run, so that one which calls SetProduct does not try to stop the
    // very task it is called from.
    m_Coroutine = {};
    m_CallBack();
}

} // namespace zen
