/*
 * Hides scene objects by path when it starts and remembers the ones it found, so that they alone
 * are shown again.
 */
#include "tutorial/scene/TutoEffectUtil.h"

#include "engine/scene/Scene.h"

namespace zen {
namespace {

void HideAll(const List<std::string>& paths, List<Ref<Node>>& hidden) {
    for (const std::string& path : paths) {
        if (const Ref<Node> found = Scene::Find(path)) {
            found->SetActive(false);
            hidden.Add(found);
        }
    }
}

void ShowAll(const List<Ref<Node>>& hidden) {
    for (const Ref<Node>& node : hidden) {
        // An object may have been destroyed since it was hidden.
        if (node) node->SetActive(true);
    }
}

} // namespace

void TutoEffectUtil::Describe(Type<TutoEffectUtil>& type) {
    type.Field("m_EventDisablePath", &TutoEffectUtil::m_EventDisablePath)
        .Field("m_DisablePath", &TutoEffectUtil::m_DisablePath)
        .Handler("OnEventEnable", &TutoEffectUtil::OnEventEnable);
}

void TutoEffectUtil::OnStart() {
    HideAll(m_EventDisablePath, m_EventDisableList);
    HideAll(m_DisablePath, m_DisableList);
}

// The lists are not emptied, so after OnEventEnable the first one is simply shown a second time.
void TutoEffectUtil::OnDisable() {
    ShowAll(m_EventDisableList);
    ShowAll(m_DisableList);
}

void TutoEffectUtil::OnEventEnable() { ShowAll(m_EventDisableList); }

} // namespace zen
