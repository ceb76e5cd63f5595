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
    if (m_pSimpleTab) m_pSimpleTab->OnTabChangeEvent.Add({this, &QuickBuyResourceView::OnTabChange});
    const Ptr<QuickBuySession> session = QuickBuySession::Existing();
    if (!session || !session->IsInit() || session->QuickBuyType() != QuickBuyType::Resource) return Destroy();
    QuickBuySession::Join();
    m_Joined = true;
    m_OwnsSelection = ItemSelectSession::Begin();
    SetPreView(session->PreView(), true);
    ItemSelectSession::GetInstance()->Listen(ItemSelectSession::ON_SELECT_CHANGE,
                                             {this, &QuickBuyResourceView::OnSelectChange});
    m_nResourceID = ResourceUtil::GetResourcIndex(session->ResourceEnum());
    if (m_pSimpleTab) m_pSimpleTab->SetDefaultSelectedIndex(std::max(m_nResourceID - 1, 0));
    if (m_pDescText) m_pDescText->SetKey("ItemView@Hint");
}

void QuickBuyResourceView::OnTabChange(int nIndex) {
    if (!m_Joined) return;
    m_nResourceID = nIndex + 1;
    const auto items = ItemConfProxy::GetInstance()->GetItemVOListByResID(m_nResourceID);
    if (m_pSimpleVList) m_pSimpleVList->SetDataProvider(items);
}

void QuickBuyResourceView::OnSelectChange(const TEvent& event) {
    if (!m_pDescText) return;
    if (const Ptr<ItemVO> item = event.Data().As<ItemVO>()) return m_pDescText->SetText(item->Desc);
    m_pDescText->SetKey("ItemView@Hint");
}

void QuickBuyResourceView::OnDestroy() {
    if (m_Joined) QuickBuySession::Leave();
    if (m_OwnsSelection) {
        if (const auto selection = ItemSelectSession::Existing()) selection->Dispose();
    }
    BaseCanvas::OnDestroy();
}

} // namespace zen
