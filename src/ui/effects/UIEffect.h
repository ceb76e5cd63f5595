#pragma once

#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;

/// Opens a window from a small rectangle: it widens, grows tall, and then its content fades in. When its view closes
/// it shrinks again. The node must be stretched over its anchors and have a FadeGroup.
class UIEffect : public Component {
public:
    static void Describe(Type<UIEffect>& type);

    void show();
    void hide();
    /// The opening alone, from the size it has.
    void playAni();
    /// A negative duration stays as it is.
    void SetTime(float widening, float heightening, float fading);
    /// The size delta that leaves a tenth of that size.
    static Vec2 getMinSizeDelta(Vec2 size) { return size * -0.9f; }

    /// From the start of an opening to that of a closing.
    bool isShow = false;
    /// Whether it has been shrunk for its first opening.
    bool isInit = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { isShow = false; }
    void OnHide();
    void onDelayed();
    void Shrink(bool measure);
    void OnHidden();

    float horTime = 0.2f;
    float verTime = 0.2f;
    float alphaTime = 0.1f;
    float hideTime = 0.2f;
    float hidealphaTime = 0.1f;
    bool autoShow = true;
    bool autoDestroyWhenHide = false;
    /// Its owner shows it again after it has closed, and `hideObj` is off in between.
    bool isAutoEnableShow = false;
    Ref<FadeGroup> content;
    Ref<Node> hideObj;

    Ref<FadeGroup> m_Frame;
    bool isFirst = true;
};

} // namespace zen
