/*
 * Runs the two folding lists of the chest view and keeps a row chosen. A toggle's handler records
 * in the parent TreasureChestView which list is open, redraws the header and then starts a task
 * that waits for the list's rows and chooses the first. The task reads the view's chestSelectIndex
 * to pick the list, so the index has to be set before the task starts. Bag changes refresh the
 * held list, while the sale list is filled at the start and whenever RefreshSaleList is called.
 */
#include "items/chests/ChestPanel.h"

#include "core/FontColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemService.h"
#include "items/chests/ChestForSaleConfProxy.h"
#include "items/chests/ChestRenders.h"
#include "items/chests/ChestUsePanel.h"
#include "items/chests/TreasureChestView.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/widgets/NumPanel.h"

namespace zen {
namespace {

constexpr float kOpenArrow = -90;

Ref<TreasureChestView> ViewOf(const Component& part) { return part.GetComponentInParent<TreasureChestView>(); }

} // namespace

void ChestPanel::Describe(Type<ChestPanel>& type) {
    type.Field("m_UseToggle", &ChestPanel::m_UseToggle)
        .Field("m_SaleToggle", &ChestPanel::m_SaleToggle)
        .Field("m_UseList", &ChestPanel::m_UseList)
        .Field("m_SaleList", &ChestPanel::m_SaleList)
        .Field("m_UseScroll", &ChestPanel::m_UseScroll)
        .Field("m_SaleScroll", &ChestPanel::m_SaleScroll)
        .Field("m_SaleListPanel", &ChestPanel::m_SaleListPanel)
        .Field("m_Badge", &ChestPanel::m_Badge)
        .Handler("OnUseBtnValueChange", &ChestPanel::OnUseBtnValueChange)
        .Handler("OnSaleBtnValueChange", &ChestPanel::OnSaleBtnValueChange);
}

void ChestPanel::OnCreate() {
    ItemService::GetInstance()->Listen(ItemService::ON_USER_PACK_CHANGE, {this, &ChestPanel::RefreshHeldList});
}

void ChestPanel::OnStart() {
    RefreshSaleList();
    RefreshHeldList();
    m_Badge->SetValue(ItemService::GetInstance()->ChestCount());
    const bool onSale = m_SaleList->hasData();
    m_SaleListPanel->SetActive(onSale);
    // Both lists start folded; the one switched on below opens.
    Look(m_UseToggle, m_UseScroll, m_UseToggle && m_UseToggle->IsOn());
    Look(m_SaleToggle, m_SaleScroll, m_SaleToggle && m_SaleToggle->IsOn());
    // With nothing on sale the sale section is hidden, so the held list opens instead.
    if (onSale) return m_SaleToggle->SetOn(true);
    m_UseToggle->SetOn(true);
}

bool ChestPanel::IsListHasData() const { return (m_UseList->hasData()) || (m_SaleList->hasData()); }

void ChestPanel::RefreshSaleList() {
    const Ptr<ChestForSaleConfProxy::Offers> offers = ChestForSaleConfProxy::GetInstance()->CacheChestList();
    if (!offers) return;
    // This sorts the cached list itself, so the views that share it get the new order too.
    offers->Sort([](const Ptr<ChestForSaleVO>& a, const Ptr<ChestForSaleVO>& b) { return a->ShowID > b->ShowID; });
    // Sold-out offers go last. The order by ShowID, largest first, survives inside each group only
    // if Sort is stable.
    offers->Sort(
        [](const Ptr<ChestForSaleVO>& a, const Ptr<ChestForSaleVO>& b) { return !a->IsSoldOut() && b->IsSoldOut(); });
    m_SaleList->SetDataProvider(*offers);
}

void ChestPanel::RefreshHeldList() {
    const auto items = ItemService::GetInstance();
    const List<Ptr<ItemVO>> held = ItemConfProxy::GetInstance()->GetSortedList().Where([&](const Ptr<ItemVO>& item) {
        return item->IsChest() && bool(items->GetUserPackDBItemList().FindBy(&DBItemInfo::item_id, item->ID));
    });
    const Ptr<List<Value>> shown = m_UseList->dataProvider();
    // Rows are rebuilt only when the number of chest kinds changes or none is shown. A changed
    // count needs no rebuild, because a ChestItemRender redraws itself on the same event.
    if (shown && !shown->Empty() && shown->Count() == held.Count()) return;
    m_UseList->SetDataProvider(held);
}

void ChestPanel::OnUseBtnValueChange(bool isOn) {
    const Ref<TreasureChestView> view = ViewOf(*this);
    if (!view) return;
    if (isOn) {
        view->chestSelectIndex = TreasureChestView::kHeld;
        const auto items = ItemService::GetInstance();
        // Opening this list counts as looking at the new chests, so the count and the badge go
        // back to 0.
        if (items->ChestCount() != 0) {
            items->SetChestCount(0);
            m_Badge->SetValue(0);
        }
    } else if (!m_SaleToggle || !m_SaleToggle->IsOn()) {
        // While the sale list is on, the index stays: its handler may have run first and set
        // kOnSale already.
        view->chestSelectIndex = TreasureChestView::kNeither;
    }
    Look(m_UseToggle, m_UseScroll, isOn);
    DefaultChooseRender();
}

void ChestPanel::OnSaleBtnValueChange(bool isOn) {
    const Ref<TreasureChestView> view = ViewOf(*this);
    if (!view) return;
    if (isOn) {
        view->chestSelectIndex = TreasureChestView::kOnSale;
    } else if (!m_UseToggle || !m_UseToggle->IsOn()) {
        view->chestSelectIndex = TreasureChestView::kNeither;
    }
    Look(m_SaleToggle, m_SaleScroll, isOn);
    DefaultChooseRender();
}

void ChestPanel::Look(const Ref<Toggle>& toggle, const Ref<Node>& scroll, bool isOn) {
    if (scroll) scroll->SetActive(isOn);
    if (!toggle) return;
    const Ref<Node> node = toggle->GetNode();
    if (const Ref<Node> choice = node->Find("panelchoice")) choice->SetActive(isOn);
    if (const Ref<Node> normal = node->Find("panelnormal")) normal->SetActive(!isOn);
    if (const Ref<Node> text = node->Find("Text")) {
        if (const auto label = text->GetComponent<TText>())
            label->SetFontColor(isOn ? FontColor::BLACK : FontColor::WHITE);
    }
    if (const Ref<Node> arrow = node->Find("icon")) {
        const Vec3 angles = arrow->LocalEuler();
        // Only the turn about z changes: -90 degrees when open, 0 when folded.
        arrow->SetLocalEuler({angles.x, angles.y, isOn ? kOpenArrow : 0});
    }
}

void ChestPanel::DefaultChooseRender() {
    // Switching lists can call both handlers, so an earlier task is stopped and only the latest
    // one chooses.
    m_Choosing.Stop();
    m_Choosing = StartTask(ChooseDefault());
}

Task ChestPanel::ChooseDefault() {
    const Ref<TreasureChestView> view = ViewOf(*this);
    if (!view) co_return;
    // kNeither also leads to the held list here; the check of the toggles below then shows the
    // empty chest.
    const Ref<SimpleVList> list = view->chestSelectIndex == TreasureChestView::kOnSale ? m_SaleList : m_UseList;
    while (list && list->hasData() && !list->hasDoneRefresh()) co_await Wait::EndOfFrame();
    const bool anyOn = (m_UseToggle->IsOn()) || (m_SaleToggle->IsOn());
    const List<Ref<ARender>> rows = list ? list->Rows() : List<Ref<ARender>>();
    if (!list || !list->hasData() || !anyOn || rows.Empty()) {
        view->ShowEmptyChest();
        co_return;
    }
    // Held chests are chosen through the shared ItemSelectSession, which a click on the row
    // informs; offers are chosen through their list.
    if (list == m_UseList) {
        if (const auto held = rows.First()->GetNode()->GetComponent<ChestItemRender>()) held->OnRenderClick();
    } else {
        list->refreshSelectedRender(rows.First()->GetNode());
    }
    if (const auto scroll = list->GetComponentInParent<ScrollView>()) scroll->SetNormalizedPosition({0, 1});
}

} // namespace zen
