/*
 * Writes the row's index into a label below it, if there is one.
 */
#include "ui/list/MyRender.h"

#include "engine/ui/Label.h"

namespace zen {

void MyRender::RefreshView() {
    if (const Ref<Label> label = GetComponentInChildren<Label>(Search::All))
        label->SetText(std::to_string(renderOrder()));
}

} // namespace zen
