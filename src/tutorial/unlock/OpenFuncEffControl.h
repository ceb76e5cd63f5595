#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Sits on a main-screen button and marks it, once, as newly unlocked: a short effect from "bundle_ui" replaces the
/// objects of `HideObjList` for a moment.
class OpenFuncEffControl : public Component {
public:
    static void Describe(Type<OpenFuncEffControl>& type);

    static constexpr char kBundle[] = "bundle_ui";

    void ShowEff();

    std::string m_EffectName;
    List<Ref<Node>> HideObjList;
    float ShowEffTime = 1;
    float CloseEffTime = 2;
    /// The effect of the latest call, while it exists.
    Ref<Node> m_Effect;

private:
    void OnStart() override;
    void SetHiddenShown(bool shown);
};

} // namespace zen
