/*
 * Fills the row from an army stack, whose `soldier_type` is the instance id of a ship plan. A row
 * with other data keeps what it showed, and a missing text node is skipped.
 */
#include "ships/design/TwoWordsRender.h"

#include "core/LM.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ui/text/TText.h"

namespace zen {

void TwoWordsRender::RefreshView() {
    const auto stack = data().As<ArmyDesc>();
    if (!stack) return;
    const Ptr<ShipDesignVO> design = ShipDesignService::GetInstance()->GetDesignVOByInstID(stack->soldier_type);
    if (const Ref<Node> name = GetNode()->Find("nameText"))
        name->GetComponent<TText>()->SetText(design ? design->nameStr() : "");
    if (const Ref<Node> count = GetNode()->Find("valueText"))
        count->GetComponent<TText>()->SetText(LM::GetFormat(stack->soldier_num));
}

} // namespace zen
