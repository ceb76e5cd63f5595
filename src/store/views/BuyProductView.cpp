/*
 * Fills a paged list with the gift packs and cards on sale and brings it to rest on one page.
 * OnStart loads the list, and the store's purchase and product events load it again; the first
 * load may also start a task that jumps to the pack given to Create. LayOut, run from OnUpdate,
 * makes each row a page high and in a later frame stores the rows' positions in m_ChildCenterList.
 * The arrows, the opening jump and the snap after a drag all move by those positions.
 */
#include "store/views/BuyProductView.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/ScrollView.h"
#include "login/LoginService.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void BuyProductView::Describe(Type<BuyProductView>& type) {
    type.Handler("MoveUp", &BuyProductView::MoveUp)
        .Handler("MoveDown", &BuyProductView::MoveDown)
        .Handler("OnPointerDown", &BuyProductView::OnPointerDown)
        .Handler("OnPointerUp", &BuyProductView::OnPointerUp)
        .Handler("LoadProduct", &BuyProductView::LoadProduct);
}

Ref<BuyProductView> BuyProductView::Create(const Ptr<ProductVO>& product) {
    const auto view = Instantiate<BuyProductView>(kTemplate);
    // Has to be set before OnStart, whose first LoadProduct looks the pack up.
    view->m_ProductVO = product;
    return view;
}

void BuyProductView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const Ref<Node> scroll = GetNode()->Find("Panel/Scroll View"))
        m_ScrollRect = scroll->GetComponent<ScrollView>();
    m_ContentTransform = GetNode()->Find("Panel/Scroll View/Viewport/Content");
    if (m_ContentTransform) m_SimpleVList = m_ContentTransform->GetComponent<SimpleVList>();
}

void BuyProductView::OnStart() {
    BaseCanvas::OnStart();
    if (const auto store = PurchasingManager::Existing()) {
        store->Listen(PurchasingManager::ON_PURCHASE_SUCCESS, {this, &BuyProductView::OnEvent});
        store->Listen(PurchasingManager::ON_PRODUCT_CHANGE, {this, &BuyProductView::OnEvent});
    }
    if (const auto help = HelpSystemManager::GetInstance()) help->OnJustHideBtn();
    LoadProduct(true);
}

void BuyProductView::OnDestroy() {
    HelpSystemManager::ShowAgain();
    BaseCanvas::OnDestroy();
}

void BuyProductView::OnEvent() { LoadProduct(false); }

List<Ptr<ProductVO>> BuyProductView::ListedPacks(int productID, int& index) {
    index = -1;
    List<Ptr<ProductVO>> packs;
    const auto store = PurchasingManager::Existing();
    if (!store || !store->IsInit()) return packs;
    const bool review = LoginService::IsVerifyVersion();
    for (const Ptr<ProductVO>& pack : ProductConfProxy::GetInstance()->GetAvailableDataVOList()) {
        // Currency packs are left to the other shop. Of packs with types 1, 2 and 4 this lists 2
        // and 4, and during a store review just 2.
        const bool listed = review ? pack->Type == ProductVO::kGift
                                   : pack->Type >= ProductVO::kGift && pack->Type <= ProductVO::kPlatinumCard;
        if (!listed) continue;
        // Taken before the pack is added, so the count is its place in the filtered list: behind
        // one currency pack and one gift pack it gets 1.
        if (pack->ID == productID) index = packs.Count();
        packs.Add(pack);
    }
    return packs;
}

void BuyProductView::LoadProduct(bool bForce) {
    if (!m_SimpleVList) return;
    const List<Ptr<ProductVO>> packs = ListedPacks(m_ProductVO ? m_ProductVO->ID : 0, m_MoveToIndex);
    const auto shown = m_SimpleVList->dataProvider();
    // Read before the new list goes in, so only a load into an empty list can start the opening
    // jump.
    const bool hasData = shown && !shown->Empty();
    // Even with as many packs as before every row is drawn again: a purchase changes what its row shows (its limit,
    // its waiting button) without changing the count. The rows are reused, so the paging layout stays as it is.
    if (!hasData && m_MoveToIndex != -1) StartTask(OpenOnPack());
    m_SimpleVList->SetDataProvider(packs);
    // The wish to open on a pack is used up by the first load; later reloads search for id 0
    // instead.
    m_ProductVO = nullptr;
}

void BuyProductView::OnUpdate() {
    BaseCanvas::OnUpdate();
    LayOut();
}

void BuyProductView::LayOut() {
    if ((m_HasSetChildSize && m_HasSetChildCenter) || !m_ContentTransform || !m_ScrollRect) return;
    if (m_ContentTransform->ChildCount() == 0) return;
    if (!m_HasSetChildSize) {
        const float page = m_ScrollRect->GetNode()->Find("Viewport")->Size().y;
        for (const Ptr<Node>& row : m_ContentTransform->Children())
            row->GetOrAddComponent<LayoutItem>()->SetPreferredHeight(page);
        m_HasSetChildSize = true;
        // The new heights need a layout pass before the rows have their final places; measuring in
        // the same call would read the old ones.
        return;
    }
    m_ChildCenterList.Clear();
    // Turns a row's place into the content offset that shows it. With pages 800 high, a row at y
    // -1200 gives 1200 - 400 = 800, and the one above it at -400 gives 0.
    for (const Ptr<Node>& row : m_ContentTransform->Children())
        m_ChildCenterList.Add(std::abs(row->LocalPosition().y) + row->Size().y * -0.5f);
    m_HasSetChildCenter = true;
}

// Waits for both flags because no row has a stored position until LayOut has measured them.
Task BuyProductView::OpenOnPack() {
    while (!(m_HasSetChildSize && m_HasSetChildCenter)) co_await Wait::EndOfFrame();
    MoveToIndexInstant(m_MoveToIndex);
}

// With three rows, -1 becomes 0 and 3 becomes 2, so the arrows stop at the ends. The inner max
// keeps the upper bound at 0 for an empty list, since std::clamp needs bounds in order.
int BuyProductView::Clamp(int index) const { return std::clamp(index, 0, std::max(0, m_ChildCenterList.Count() - 1)); }

void BuyProductView::MoveToIndex(int index) {
    if (m_ChildCenterList.Empty() || !m_ContentTransform) return;
    m_CurrentIndex = Clamp(index);
    const Vec2 at = m_ContentTransform->AnchoredPosition();
    Tween::MoveAnchored(m_ContentTransform, {at.x, m_ChildCenterList[m_CurrentIndex]}, kPageTime).SetEase(Ease::Linear);
}

void BuyProductView::MoveToIndexInstant(int index) {
    if (m_ChildCenterList.Empty() || !m_ContentTransform) return;
    m_CurrentIndex = Clamp(index);
    m_ContentTransform->SetAnchoredPosition({0, m_ChildCenterList[m_CurrentIndex]});
}

// A new touch cancels the waiting snap, which would otherwise start to page while the player
// drags.
void BuyProductView::OnPointerDown() { m_Coroutine.Stop(); }

void BuyProductView::OnPointerUp() {
    m_Coroutine.Stop();
    m_Coroutine = StartTask(Snap());
}

int BuyProductView::NearestIndex(const List<float>& positions, float at) {
    int nearest = 0;
    // The strict comparison keeps the earlier row on a tie: with positions 0, 800 and 1600, 400
    // gives row 0 and 1100 gives row 1.
    for (int index = 1; index < positions.Count(); ++index)
        if (std::abs(positions[index] - at) < std::abs(positions[nearest] - at)) nearest = index;
    return nearest;
}

Task BuyProductView::Snap() {
    while (true) {
        co_await Wait::EndOfFrame();
        // While the list still coasts, look again next frame. Once it is slow enough, the
        // remaining movement is stopped so that it does not pull against the tween.
        if (!m_ScrollRect || glm::length(m_ScrollRect->Velocity()) >= kSettledSpeed) continue;
        m_ScrollRect->StopMovement();
        if (m_ChildCenterList.Empty()) co_return;
        MoveToIndex(NearestIndex(m_ChildCenterList, m_ContentTransform->LocalPosition().y));
        co_return;
    }
}

} // namespace zen
