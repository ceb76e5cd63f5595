/*
 * Holds an action and its parameter until the store has started. OnCreate subscribes to both
 * outcomes before OnStart begins the initialisation, so a result that comes at once is still
 * heard. Either outcome leads to OnInit, which ends the view.
 */
#include "store/views/ProductInitView.h"

#include "core/LM.h"
#include "engine/scene/Template.h"
#include "store/model/PurchasingManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {

Ref<ProductInitView> ProductInitView::Create(const Callback<Value>& successAction, const Value& param) {
    const auto view = Instantiate<ProductInitView>(kTemplate);
    view->m_SuccessAction = successAction;
    view->m_Param = param;
    return view;
}

void ProductInitView::OpenWhenReady(const Callback<Value>& action, const Value& param) {
    const auto store = PurchasingManager::Existing();
    if (store && store->IsInit()) return action(param);
    Create(action, param);
}

void ProductInitView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const Ref<Node> text = GetNode()->Find("Panel/Panel/Text")) m_Text = text->GetComponent<TText>();
    const auto store = PurchasingManager::GetInstance();
    store->Listen(PurchasingManager::ON_INIT_COMPLETE, {this, [this] { OnInit(true); }});
    store->Listen(PurchasingManager::ON_INIT_FAIL, {this, [this] { OnInit(false); }});
    m_Message = LM::GetText("ShopInitView@Text");
}

void ProductInitView::OnStart() {
    BaseCanvas::OnStart();
    PurchasingManager::GetInstance()->Initialize();
    StartTask(Wait());
}

Task ProductInitView::Wait() {
    while (true) {
        // The count runs 1, 2, 3, 4 and, on reaching 5, goes back to 1, so the message carries one
        // to four dots.
        if (m_CommaNum > kMostDots) m_CommaNum = 1;
        if (m_Text) m_Text->SetText(m_Message + std::string(m_CommaNum, '.'));
        ++m_CommaNum;
        co_await Wait::Seconds(1);
    }
}

void ProductInitView::OnInit(bool bReady) {
    if (bReady) {
        // The action is moved out of the member before it runs, so a second completion event would
        // find it empty and not run it again.
        if (const Callback<Value> action = std::exchange(m_SuccessAction, {})) action(m_Param);
    } else {
        Alert::Show(nullptr, LM::GetText("com@PurchasingInitFail"));
    }
    GetNode()->Destroy();
}

} // namespace zen
