#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

class Image;

/// Makes its node draggable, and a place to drop others. It reports up its tree by the messages "onBeginDrag",
/// "onDraging", "onEndDrag", "onDragEnter", "onDragExit" and "onDragDrop".
class Dragable : public Component, public DragHandler, public DropHandler, public HoverHandler {
public:
    /// The one dragged last.
    static inline Ref<Dragable> beginRender;

    /// The receiver of "onBeginDrag" sets these two; the image then follows the pointer.
    Value data;
    Ref<Image> delegateImg;
    bool dropOnSomething = false;

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { Report("endDrag", "onEndDrag"); }
    void OnPointerEnter(const PointerEvent&) override { Report("endEnter", "onDragEnter"); }
    void OnPointerExit(const PointerEvent&) override { Report("onExit", "onDragExit"); }
    void OnDrop(const PointerEvent&) override;

private:
    void Report(std::string_view logged, std::string_view message);
};

/// Above Dragables: lends them its image, and brings that back when a drag ends on nothing.
class DragTarget : public Component {
public:
    static void Describe(Type<DragTarget>& type);

private:
    void OnStart() override;
    void onBeginDrag();
    void onEndDrag();

    Ref<Image> delegateImg;
    Vec3 delegateOrgLocalPos;
};

/// Makes a drag begin after the same distance in millimetres on a dense screen. Outlives scene changes.
class DragThresholdUtil : public Component {
public:
    static void Describe(Type<DragThresholdUtil>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void Apply();

    static inline Ref<DragThresholdUtil> g_Instance;

    float m_PixelDragPreDpi = 160;
    int m_OriginalThreshold = 0;
};

} // namespace zen
