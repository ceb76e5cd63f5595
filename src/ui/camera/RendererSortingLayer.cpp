/*
 * Hides drawables by moving their nodes to a layer that is not drawn, and shows them by restoring
 * the layer each had at creation. View messages and the alpha of a fade group above both call
 * SetVisible, so the latest call decides.
 */
#include "ui/camera/RendererSortingLayer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void RendererSortingLayer::Describe(Type<RendererSortingLayer>& type) {
    using Self = RendererSortingLayer;
    // The flag is read when the message arrives, not when the type is described, so each object's
    // own setting counts.
    const auto follow = [](bool Self::*wanted, bool visible) {
        return [=](Self& self) {
            if (self.*wanted) self.SetVisible(visible);
        };
    };
    type.Field("m_HideBehindUI", &Self::m_HideBehindUI)
        .Field("m_ReciveOnShow", &Self::m_ReciveOnShow)
        .Field("m_ReciveOnHide", &Self::m_ReciveOnHide)
        .Handler("OnShowPreView", follow(&Self::m_HideBehindUI, true))
        .Handler("OnHidePreView", follow(&Self::m_HideBehindUI, false))
        .Handler("OnShow", follow(&Self::m_ReciveOnShow, true))
        .Handler("OnHide", follow(&Self::m_ReciveOnHide, false));
}

void RendererSortingLayer::OnCreate() {
    for (const Ref<Drawable>& drawable : GetNode()->GetComponentsInChildren<Drawable>(Search::All)) {
        // Only what exists now is listed; drawables added below the node later are not switched.
        if (!drawable.As<Canvas>()) m_GameObjects.Add({drawable->GetNode(), drawable->GetNode()->Layer()});
    }
    const auto view = GetComponentInParent<BaseCanvas>();
    if (m_ReciveOnShow && view && !view->isShow()) SetVisible(false);

    const auto group = GetComponentInParent<FadeGroup>();
    if (!group) return;
    const Action onFade{this, [this, group] {
                            // Values between the ends change nothing: fading from 1 through 0.5 to
                            // 0 hides the models at 0, and fading back shows them only at 1.
                            if (group->Alpha() == 0 || group->Alpha() == 1) SetVisible(group->Alpha() == 1);
                        }};
    group->onChange.Add(onFade);
    AtDestroy([group, onFade] {
        if (group) group->onChange.Remove(onFade);
    });
}

void RendererSortingLayer::SetVisible(bool bVisible) {
    if (std::exchange(m_Visible, bVisible) == bVisible) return;
    for (const auto& [node, layer] : m_GameObjects) {
        // A listed node may have been destroyed since.
        if (node) node->SetLayer(bVisible ? layer : kHiddenLayer);
    }
}

} // namespace zen
