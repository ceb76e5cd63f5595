/*
 * Writes the name of a design's armour type, or switches the panel off when there is no design.
 */
#include "ships/design/ShipArmorPanel.h"

#include "engine/ui/Image.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "ui/text/TText.h"

namespace zen {

void ShipArmorPanel::Describe(Type<ShipArmorPanel>& type) {
    type.Field("m_Image", &ShipArmorPanel::m_Image).Field("m_Text", &ShipArmorPanel::m_Text);
}

void ShipArmorPanel::SetData(const Ptr<ShipDesignVO>& pShipDesignVO) {
    if (!pShipDesignVO) {
        GetNode()->SetActive(false);
        return;
    }
    // With a design the image is switched off on each call, so only the text remains; a missing
    // armour type gives an empty text.
    m_Image->GetNode()->SetActive(false);
    m_Text->SetText(pShipDesignVO->shipArmorTypeVO ? pShipDesignVO->shipArmorTypeVO->NameStr : "");
}

} // namespace zen
