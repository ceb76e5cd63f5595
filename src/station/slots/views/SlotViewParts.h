#pragma once

#include "station/slots/model/SlotBuildingService.h"
#include "ui/text/TText.h"

namespace zen::slotviews {

/// The selections that the slot views share.
inline const Ptr<SlotBuildingSession>& Session() {
    static const Ptr<SlotBuildingSession> session = SlotBuildingSession::GetInstance();
    return session;
}

/// Either may be missing from a template; then nothing happens.
inline void SetText(const Ref<TText>& text, std::string_view value) {
    if (text) text->SetText(value);
}

inline void Show(const Ref<Node>& node, bool bShow) {
    if (node) node->SetActive(bShow);
}

} // namespace zen::slotviews
