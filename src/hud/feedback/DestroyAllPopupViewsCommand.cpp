/*
 * Collects the open views from the KeyManager node and passes them to a delayed call that destroys
 * them.
 */
#include "hud/feedback/DestroyAllPopupViewsCommand.h"

#include "core/DelayCall.h"
#include "engine/scene/Scene.h"
#include "station/scene/StationManager.h"
#include "ui/view/Alert.h"
#include "ui/view/KeyManager.h"

namespace zen {

void DestroyAllPopupViewsCommand::Excute(const Value& /*pParam*/) {
    if (const Ref<Node> keys = Scene::FindWithTag("KeyManager")) {
        List<Ref<Node>> views;
        for (const Ref<Node>& view : keys->GetComponent<KeyManager>()->ViewOrders()) {
            const auto alert = view ? view->GetComponent<Alert>() : Ref<Alert>();
            if (!alert || !alert->CantDestroy()) views.Add(view);
        }
        // DestroyView is static and the list travels as its argument, so the command object need
        // not outlive the delay.
        DelayCall::Call(&DestroyAllPopupViewsCommand::DestroyView, kDelay, Value(std::move(views)));
    }
    if (StationManager::HasInstance()) StationManager::GetInstance()->Reset();
}

void DestroyAllPopupViewsCommand::DestroyView(const Value& views) {
    const auto list = views.As<List<Ref<Node>>>();
    if (!list) return;
    for (const Ref<Node>& view : *list) {
        // A view may have closed during the delay, leaving an empty reference.
        if (view) view->Destroy();
    }
}

} // namespace zen
