#pragma once

#include "engine/anim/Tween.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class ScrollView;

/// The help of the PvP zone, or of the shared zone when that one runs: pages one above the other that snap into
/// place when the player lets go, with a page up and a page down.
class EventHelpView : public BaseCanvas {
public:
    static void Describe(Type<EventHelpView>& type);

    static Ref<EventHelpView> Create();

    void OnPointerDown();
    void OnPointerUp();
    void MoveUp() { MoveToIndex(m_CurrentIndex - 1); }
    void MoveDown() { MoveToIndex(m_CurrentIndex + 1); }
    void MoveToIndex(int index);

    int CurrentIndex() const { return m_CurrentIndex; }
    const List<float>& PagePlaces() const { return m_ChildCenter; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task Snap();

    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_ContentTransform;
    List<Ref<Image>> m_ArrowImage;
    List<float> m_ChildCenter;
    bool m_DidUpdate = false;
    int m_CurrentIndex = 0;
    TaskHandle m_Coroutine;
    Tween m_Move;
};

} // namespace zen
