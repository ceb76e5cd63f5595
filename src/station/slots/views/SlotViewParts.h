#pragma once

#include "station/slots/model/SlotBuildingService.h"
#include "ui/text/TText.h"

namespace zen::slotviews {

/// The selections that the slot views share. Asked for each time: a session that ends gives way to a new one.
inline Ptr<SlotBuildingSession> Session() { return SlotBuildingSession::GetInstance(); }

/// Either may be missing from a template; then nothing happens.
inline void SetText(const Ref<TText>& text, std::string_view value) {
    if (text) text->SetText(value);
}

inline void Show(const Ref<Node>& node, bool bShow) {
    if (node) node->SetActive(bShow);
}

} // namespace zen::slotviews
