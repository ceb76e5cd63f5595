/*
 * Shows pirate information in tabs: the view swaps its icon when the tab changes, while each
 * MonsterInfoPanel fills its own description and award list when enabled. The two share no data.
 */
#include "mail/views/monster/MonsterInfoView.h"

#include "core/TExtensionMethods.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "mail/tables/MonsterTables.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

void MonsterInfoView::Describe(Type<MonsterInfoView>& type) {
    type.Field("m_SimpleTab", &MonsterInfoView::m_SimpleTab)
        .Field("m_Icon", &MonsterInfoView::m_Icon)
        .Field("m_IconSprites", &MonsterInfoView::m_IconSprites);
}

Ref<MonsterInfoView> MonsterInfoView::Create() { return Instantiate<MonsterInfoView>(kTemplate); }

void MonsterInfoView::OnCreate() {
    BaseCanvas::OnCreate();
    m_SimpleTab->OnTabChangeEvent.Add({this, &MonsterInfoView::OnTabChange});
}

void MonsterInfoView::OnTabChange(int index) {
    // Guards the lookup, so a tab without a matching sprite leaves the present icon in place.
    if (index >= 0 && index < m_IconSprites.Count()) m_Icon->SetPicture(m_IconSprites[index]);
}

void MonsterInfoPanel::Describe(Type<MonsterInfoPanel>& type) {
    type.Field("m_AwardList", &MonsterInfoPanel::m_AwardList).Field("type", &MonsterInfoPanel::type);
}

// The journeys read the description by this path.
void MonsterInfoPanel::OnCreate() { m_Desc = TExtensionMethods::GetTUI<Label>(this, "Text_Desc"); }

void MonsterInfoPanel::OnEnable() {
    // The first successful lookup is kept for later enables; a failed one is tried again the next
    // time the panel is enabled.
    if (!m_Pirate) {
        const Ptr<ServerVO> server = ServerConfProxy::GetInstance()->FindDataVO(LoginService::GetInstance()->BaseK());
        if (server) {
            const auto pirates = PirateConfProxy::GetInstance();
            // The pirate depends on the server's group, not the server itself. Every type other
            // than kElite takes the standard one.
            m_Pirate = type == kElite ? pirates->GetElitePirateByGroup(server->Group)
                                      : pirates->GetStandardPirateByGroup(server->Group);
        }
    }
    if (m_Desc) m_Desc->SetText(m_Pirate ? m_Pirate->Content : "");
    // Without a pirate the list is given an empty provider, matching the empty description.
    m_AwardList->SetDataProvider(m_Pirate ? m_Pirate->AwardVoList() : List<Ptr<AwardVO>>());
}

} // namespace zen
