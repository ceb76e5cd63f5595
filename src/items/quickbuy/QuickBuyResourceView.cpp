/*
 * Lists the items that give one resource and switches resource by tab. The session only picks the
 * first tab; from then on m_nResourceID follows the tabs, and OnTabChange is the one place that
 * fills the list.
 */
#include "items/quickbuy/QuickBuyResourceView.h"

#include "core/ResourceUtil.h"
#include "core/TEvent.h"
#include "engine/ui/Label.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/quickbuy/QuickBuySession.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

void QuickBuyResourceView::Describe(Type<QuickBuyResourceView>& type) {
    type.Field("m_pSimpleTab", &QuickBuyResourceView::m_pSimpleTab)
        .Field("m_pSimpleVList", &QuickBuyResourceView::m_pSimpleVList)
        .Field("m_pDescText", &QuickBuyResourceView::m_pDescText);
}

void QuickBuyResourceView::OnCreate() {
    BaseCanvas::OnCreate();
    // Hooked up before the default tab is set below, so that no change of tab is missed.
    m_pSimpleTab->OnTabChangeEvent.Add({this, &QuickBuyResourceView::OnTabChange});
    const Ptr<QuickBuySession> session = QuickBuySession::Existing();
    // The kind is checked before Open, so a session of another kind is left without a share taken.
    if (!session || session->QuickBuyType() != QuickBuyType::Resource) return Destroy();
    if (!m_Window.Open(*this, {this, &QuickBuyResourceView::OnSelectChange})) return Destroy();
    m_nResourceID = ResourceUtil::GetResourcIndex(session->ResourceEnum());
    // Resource IDs start at 1 and tabs at 0: ID 3 selects tab 2, and an ID of 0 is raised to the
    // first tab.
    m_pSimpleTab->SetDefaultSelectedIndex(std::max(m_nResourceID - 1, 0));
    m_pDescText->SetKey("ItemView@Hint");
}

void QuickBuyResourceView::OnTabChange(int nIndex) {
    if (!QuickBuySession::HasInstance()) return;
    m_nResourceID = nIndex + 1;
    const auto items = ItemConfProxy::GetInstance()->GetItemVOListByResID(m_nResourceID);
    m_pSimpleVList->SetDataProvider(items);
}

void QuickBuyResourceView::OnSelectChange(const ItemChoice& choice) {
    QuickBuyWindow::Describe(m_pDescText, choice, "ItemView@Hint");
}

void QuickBuyResourceView::OnDestroy() {
    m_Window.Close();
    BaseCanvas::OnDestroy();
}

} // namespace zen
