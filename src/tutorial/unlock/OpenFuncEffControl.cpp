/*
 * Swaps a button's own objects for an effect and back with two timers per ShowEff call. The
 * objects vanish at once, the effect appears after ShowEffTime, and it goes away after
 * CloseEffTime, when the objects return.
 */
#include "tutorial/unlock/OpenFuncEffControl.h"

#include "base/Log.h"
#include "engine/scene/Template.h"
#include "startup/ABLoader.h"

namespace zen {

void OpenFuncEffControl::Describe(Type<OpenFuncEffControl>& type) {
    type.Field("m_EffectName", &OpenFuncEffControl::m_EffectName)
        .Field("HideObjList", &OpenFuncEffControl::HideObjList)
        .Field("ShowEffTime", &OpenFuncEffControl::ShowEffTime);
    type.Optional({"HideObjList"});
}

// Puts the removal one second after the effect's appearance, whatever ShowEffTime is set to: 1
// gives 2, 2.5 gives 3.5.
void OpenFuncEffControl::OnStart() { CloseEffTime = ShowEffTime + 1; }

void OpenFuncEffControl::SetHiddenShown(bool shown) {
    for (const Ref<Node>& node : HideObjList) {
        if (node) node->SetActive(shown);
    }
}

void OpenFuncEffControl::ShowEff() {
    SetHiddenShown(false);
    // Each call owns its own instance, so that calls overlapping on one button each remove what they made.
    const auto effect = Share(Ref<Node>());
    CallLater(ShowEffTime, {this, [this, effect] {
                                const Ptr<Template> asset = ABLoader::loadAsset<Template>(m_EffectName, kBundle);
                                // With no asset, *effect stays empty; the second timer then has
                                // nothing to destroy but still brings the hidden objects back.
                                if (!asset) return Log::Error("OpenFuncEffControl - {} is missing!", m_EffectName);
                                *effect = asset->Instantiate(GetNode());
                                m_Effect = *effect;
                            }});
    CallLater(CloseEffTime, {this, [this, effect] {
                                 if (*effect) (*effect)->Destroy();
                                 // A later call may have put its own effect here by now, and that
                                 // one must stay recorded.
                                 if (m_Effect == *effect) m_Effect = {};
                                 SetHiddenShown(true);
                             }});
}

} // namespace zen
