#pragma once

#include "engine/scene/Component.h"

namespace zen {

class ScrollView;
class SimpleVList;

/// Set up beside a list in a template: asked for an item, it glides the list until that item sits in the middle of
/// the scroll view, or as near as the list's ends allow, so that a lesson's pointer on the item can be seen.
class TutoMoveToRender : public Component {
public:
    static void Describe(Type<TutoMoveToRender>& type);

    /// The item asked for last.
    int currentRenderDex() const { return _currentRenderDex; }
    /// Starts centring that item, clamped to the list's items; nothing while the list is empty.
    void SetcurrentRenderDex(int index);

    Ref<ScrollView> _scrollRect;
    Ref<SimpleVList> list;

private:
    void OnUpdate() override;

    bool _needDamp = false;
    Vec2 _targetPos{};
    int _currentRenderDex = 0;
};

} // namespace zen
