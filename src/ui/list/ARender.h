#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace zen {

/// The base of a list's rows. A row draws its data in RefreshView, which runs in the next update after the data was
/// set. Its list reuses it for other data, so RefreshView must set everything that differs between rows.
class ARender : public Component, public ClickHandler {
public:
    static void Describe(Type<ARender>& type);

    const Value& data() const { return m_pData; }
    void SetData(const Value& data);
    /// Whether a redraw is due.
    bool invalidate() const { return m_bInvalidate; }
    void SetInvalidate(bool value) { m_bInvalidate = value; }
    /// Its index in the list.
    int renderOrder() const { return m_nRenderOrder; }
    void SetRenderOrder(int value) { m_nRenderOrder = value; }

    /// An overlay under which it takes no taps, and which goes by itself after `disableRenderDuration` seconds.
    bool disableRender() const;
    void SetDisableRender(bool value);
    float disableRenderDuration() const { return m_fDisableRenderDuration; }
    void SetDisableRenderDuration(float value) { m_fDisableRenderDuration = value; }

    /// Goes back to its list's pool, or else is destroyed.
    void Recycle();

    virtual void RefreshView() {}
    virtual void OnSelect() {}
    virtual void OnDisSelect() {}
    void OnPointerClick(const PointerEvent& event) override;
    /// An override calls this one.
    void OnUpdate() override;

protected:
    virtual void OnSetData() { m_bInvalidate = true; }
    /// With the tap's place on the screen.
    virtual void OnClickRender(const Vec3& position) {}

    /// Whether a tap selects it in its list.
    bool m_UpdateSelectRender = false;
    int m_nRenderOrder = 0;
    Value m_pData;
    float m_fDisableRenderDuration = 2;
    bool m_bInvalidate = false;

private:
    bool _haveSetFontSize = false;
};

} // namespace zen
