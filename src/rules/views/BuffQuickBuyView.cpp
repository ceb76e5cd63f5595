/*
 * Shows a single buff with its countdown or remaining uses, and lists the items that grant it.
 * Create is followed by InitView, which must hand over the buff before OnStart runs, because
 * OnStart fills the window from it and closes the window if there is none. After that Count
 * refreshes the time on each tick, and OnItemChange takes over new records from BuffService. The
 * view also takes part in an item selection and a purchase session, which OnDestroy gives back.
 */
#include "rules/views/BuffQuickBuyView.h"

#include "alliance/views/find/CreateAndJoinUnionView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/QuickBuySession.h"
#include "items/quickbuy/QuickBuyWindow.h"
#include "login/LoginService.h"
#include "login/PlayerRecord.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {

void BuffQuickBuyView::Describe(Type<BuffQuickBuyView>& type) {
    type.Field("m_Text", &BuffQuickBuyView::m_Text)
        .Field("m_ProgressBar", &BuffQuickBuyView::m_ProgressBar)
        .Field("m_ProgressText", &BuffQuickBuyView::m_ProgressText)
        .Field("m_SimpleVList", &BuffQuickBuyView::m_SimpleVList)
        .Field("m_DescText", &BuffQuickBuyView::m_DescText)
        .Field("m_TopPanel", &BuffQuickBuyView::m_TopPanel)
        .Field("m_EmptyNote", &BuffQuickBuyView::m_EmptyNote)
        .Field("m_ShopButton", &BuffQuickBuyView::m_ShopButton)
        .Field("m_Icon", &BuffQuickBuyView::m_Icon)
        .Field("m_Title", &BuffQuickBuyView::m_Title)
        .Handler("OnGotoAllianceShop", &BuffQuickBuyView::OnGotoAllianceShop);
}

Ref<BuffQuickBuyView> BuffQuickBuyView::Create() { return Instantiate<BuffQuickBuyView>(kTemplate); }

void BuffQuickBuyView::OnCreate() {
    BaseCanvas::OnCreate();
    // Begin tells whether this view is the one to end the selection; OnDestroy acts on that
    // answer.
    m_OwnsSelection = ItemSelectSession::Begin();
    ItemSelectSession::GetInstance()->Listen(ItemSelectSession::ON_SELECT_CHANGE,
                                             {this, &BuffQuickBuyView::OnSelectItem});
    BuffService::GetInstance()->Listen(BuffService::ON_BUFF_CHANGE, {this, &BuffQuickBuyView::OnItemChange});
    m_DescText->SetKey("com@FreeAccDesc");
}

void BuffQuickBuyView::InitView(const Ptr<BuffAdvancedVO>& pBuffaVO, const Ref<Node>& pPreView) {
    m_BuffAVO = pBuffaVO;
    SetPreView(pPreView, true);
    const Ptr<ItemBuff> record = m_BuffAVO ? m_BuffAVO->ItemBuff : nullptr;
    // The text is cleared only for a record that an item granted and that ends later than the
    // server's present time.
    if (record && record->buff_id > 0 && record->item_id > 0 && record->end_time != 0 &&
        record->end_time > LoginService::GetInstance()->ServerTimeUInt32()) {
        m_Text->SetText("");
    }
}

void BuffQuickBuyView::OnStart() {
    BaseCanvas::OnStart();
    if (!m_BuffAVO) return DestroyCanvas();
    const Ptr<ItemConfProxy> items = ItemConfProxy::GetInstance();
    const List<Ptr<ItemVO>> granting = items->GetItemVOListByFuncID(m_BuffAVO->BuffVO->ItemFunc);
    if (!granting.Empty()) {
        // The purchase starts with one piece of the first granting item, even if the list below
        // leaves that item out.
        const Ptr<QuickBuySession> session = QuickBuySession::Join();
        m_JoinedPurchase = true;
        session->SetData(New<QuickBuyData>(Share(DBItemInfo{.item_id = granting.First()->ID, .item_num = 1}), true));
    }
    List<Value> rows;
    const Ptr<ItemService> bag = ItemService::GetInstance();
    for (const Ptr<ItemVO>& item : granting) {
        // An item gets a row if it is marked as a product or is in the bag. One that is neither
        // could be neither bought nor used here.
        if (item->IsProduct || bag->GetUserItemCountByID(item->ID) > 0) rows.Add(item);
    }
    m_EmptyNote->SetActive(rows.Empty());
    m_SimpleVList->SetDataProvider(Share(std::move(rows)));
    m_ShopButton->SetActive(m_BuffAVO->BuffVO->IsShowAllianceShop);
    TResources::LoadSprite(m_Icon, m_BuffAVO->BuffVO->Icon(), "png");
    // An unnamed buff keeps the title already in the template.
    if (!m_BuffAVO->BuffVO->Name.empty()) m_Title->SetText(m_BuffAVO->BuffVO->Name);

    StopCounter();
    if (!m_BuffAVO->IsActive()) return ShowTop(false);
    ShowTop(true);
    // Uses do not run down with the clock, so no counter is started.
    if (m_BuffAVO->IsByNum()) return ShowUsesLeft();
    StartCounter();
}

void BuffQuickBuyView::ShowTop(bool shown) { m_TopPanel->SetAlpha(shown ? 1 : 0); }

void BuffQuickBuyView::ShowUsesLeft() {
    m_ProgressBar->GetNode()->SetActive(false);
    const Ptr<ItemBuff> record = m_BuffAVO->ItemBuff;
    // For a buff that is used up by count, end_time holds the uses left, not a time.
    if (record) m_ProgressText->SetText(LM::GetText("com@CanBuildNum", LM::GetFormat(record->end_time)));
}

void BuffQuickBuyView::StartCounter() { CallEvery(0, 1, &BuffQuickBuyView::Count); }

void BuffQuickBuyView::StopCounter() { CancelCall(&BuffQuickBuyView::Count); }

// Runs until StopCounter cancels it. A negative remainder means the record has run out, so
// BuffService is asked for the current state.
void BuffQuickBuyView::Count() {
    const Ptr<ItemBuff> record = m_BuffAVO ? m_BuffAVO->ItemBuff : nullptr;
    const int left = ProgressUpdateManager::GetLeftTime(record);
    if (left < 0) BuffService::GetInstance()->ForceUpdate();
    m_ProgressText->SetText(TimeUtil::GetTimeString(left));
    m_ProgressBar->SetFillAmount(ProgressUpdateManager::GetProgress(record));
}

void BuffQuickBuyView::OnItemChange(const Ptr<ItemBuff>& record) {
    if (!record || !m_BuffAVO) return;
    m_BuffAVO->ItemBuff = record;
    m_Text->SetText("");
    const int left = ProgressUpdateManager::GetLeftTime(record);
    if (left < 0) BuffService::GetInstance()->ForceUpdate();
    const Ptr<BuffAdvancedVO> joined = BuffService::GetInstance()->GetBuffAdvancedVOByID(record->buff_id);
    if (!joined) return;
    if (joined->IsByNum()) {
        ShowTop(true);
        return ShowUsesLeft();
    }
    m_ProgressText->SetText(TimeUtil::GetTimeString(left));
    // ShowUsesLeft may have switched the bar off, so a timed buff switches it on again.
    m_ProgressBar->GetNode()->SetActive(true);
    m_ProgressBar->SetFillAmount(ProgressUpdateManager::GetProgress(record));
    ShowTop(true);
    if (joined->IsActive()) {
        // Cancelling first leaves one counter at most, however many changes arrive while it ticks.
        StopCounter();
        StartCounter();
    }
}

void BuffQuickBuyView::OnSelectItem(const ItemChoice& choice) {
    QuickBuyWindow::Describe(m_DescText, choice, "com@FreeAccDesc");
}

void BuffQuickBuyView::OnGotoAllianceShop() {
    // The popups are closed before the next view opens, so that one is not closed along with them.
    // No line after this uses a member.
    New<DestroyAllPopupViewsCommand>()->Excute();
    if (LoginService::GetInstance()->HasUnion()) {
        UnionFiveViewBG::Create(0);
        return;
    }
    Alert::Show(nullptr, LM::GetText("com@youNeedAllianceFirst"));
    CreateAndJoinUnionView::create()->initView({});
}

void BuffQuickBuyView::OnDestroy() {
    // The subscriptions end with this component.
    StopCounter();
    // The flags are cleared as they are read, so each session is given back once at most, and only
    // if this view had taken it.
    if (std::exchange(m_OwnsSelection, false)) {
        if (const auto selection = ItemSelectSession::Existing()) selection->Dispose();
    }
    if (std::exchange(m_JoinedPurchase, false)) QuickBuySession::Leave();
    BaseCanvas::OnDestroy();
}

} // namespace zen
