/*
 * Offers exploration items and shows how many explorations are left. Creat prepares the shared
 * session before it instantiates the template, because OnCreate opens the shared window logic and
 * destroys the view if that fails. After that, detect count events redraw the number, bag events
 * decide whether the window stays, and selection events change the description.
 */
#include "items/quickbuy/QuickBuyDetectedView.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemSelectSession.h"
#include "items/bag/ItemService.h"
#include "items/quickbuy/QuickBuySession.h"
#include "radar/model/DetectService.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

// Which items count as exploration items is set by configuration: every item with the configured
// function id.
List<Ptr<ItemVO>> ExplorationItems() {
    const int function = ParamConfProxy::GetInstance()->GetParam<int>("detected_item_func");
    return ItemConfProxy::GetInstance()->GetItemVOListByFuncID(function);
}

} // namespace

void QuickBuyDetectedView::Describe(Type<QuickBuyDetectedView>& type) {
    type.Field("m_Sprites", &QuickBuyDetectedView::m_Sprites)
        .Field("m_pImage", &QuickBuyDetectedView::m_pImage)
        .Field("m_pText", &QuickBuyDetectedView::m_pText)
        .Field("m_pSimpleVList", &QuickBuyDetectedView::m_pSimpleVList)
        .Field("m_pDescText", &QuickBuyDetectedView::m_pDescText)
        .Field("CurrentNum", &QuickBuyDetectedView::CurrentNum);
}

Ref<QuickBuyDetectedView> QuickBuyDetectedView::Creat(const List<Ptr<ItemVO>>& items) {
    const Ptr<QuickBuySession> session = QuickBuySession::GetInstance();
    if (!session->IsInit()) session->Initialize();
    const List<Ptr<ItemVO>> offered = ExplorationItems();
    if (!offered.Empty()) {
        // The session gets a request for one piece of the first configured item, whatever list the
        // caller passed in; the rows come from that list.
        session->SetData(New<QuickBuyData>(Share(DBItemInfo{.item_id = offered.First()->ID, .item_num = 1}), true));
    }
    _view = Instantiate<QuickBuyDetectedView>(kTemplate);
    // The list is set after instantiation, so OnCreate must not rely on it; OnStart hands it to
    // the rows.
    _view->ItemList = items;
    return _view;
}

void QuickBuyDetectedView::OnCreate() {
    BaseCanvas::OnCreate();
    if (!m_Window.Open(*this, {this, &QuickBuyDetectedView::OnSelectChange})) return Destroy();
    if (!m_Sprites.Empty()) m_pImage->SetPicture(m_Sprites.First());
    m_pText->SetKey("com@tansuocishu");
    m_pDescText->SetKey("com@FreeAccDesc");
    DetectService::GetInstance()->Listen(DetectService::ON_DETECT_COUNT_CHANGE,
                                         {this, &QuickBuyDetectedView::ShowCount});
    ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &QuickBuyDetectedView::OnPackChange});
}

void QuickBuyDetectedView::OnStart() {
    BaseCanvas::OnStart();
    m_pSimpleVList->SetDataProvider(ItemList);
    ShowCount();
}

void QuickBuyDetectedView::ShowCount() {
    const int64_t count = DetectService::GetInstance()->DetectCount();
    CurrentNum->SetText(LM::GetText("com@dangqiantansuocishu") + std::to_string(count));
}

void QuickBuyDetectedView::OnPackChange() {
    const auto items = ItemService::GetInstance();
    // All configured exploration items are checked, not just the ones listed here, so holding one
    // that is not on display keeps the window open.
    const bool holds =
        ExplorationItems().Any([&](const Ptr<ItemVO>& item) { return items->GetUserItemCountByID(item->ID) > 0; });
    if (!holds) Destroy();
}

void QuickBuyDetectedView::OnSelectChange(const ItemChoice& choice) {
    QuickBuyWindow::Describe(m_pDescText, choice, "com@FreeAccDesc");
}

void QuickBuyDetectedView::OnDestroy() {
    m_Window.Close();
    // Only the current window clears the shared reference; an older one destroyed late must not
    // wipe out its successor.
    if (_view == this) _view = nullptr;
    BaseCanvas::OnDestroy();
}

} // namespace zen
