#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"

namespace zen {

/// A spider chart in its node's rectangle: one axis a value, spread evenly round the centre, each value (0 to 1 as
/// a rule) the distance of its corner along its axis. The axes end on the ellipse that touches the rectangle.
/// Angles are in degrees, counter-clockwise from +x.
class TRadarChart : public Widget {
public:
    static void Describe(Type<TRadarChart>& type);

    /// Fills each sector down to the centre; otherwise draws a ring whose inner edge is at `FillPercent` of each
    /// corner.
    bool IsFill() const { return m_IsFill; }
    void SetIsFill(bool value) { Change(m_IsFill, value); }
    float FillPercent() const { return m_FillPercent; }
    void SetFillPercent(float value) { Change(m_FillPercent, value); }
    const List<float>& Values() const { return m_Values; }
    void SetValues(const List<float>& value) { Change(m_Values, value); }
    float AngleOffset() const { return m_AngleOffset; }
    void SetAngleOffset(float value) { Change(m_AngleOffset, value); }
    /// The axis lines, which reach `LineLength` of the way to the rim whatever the values.
    bool UseStateLine() const { return m_UseStateLine; }
    void SetUseStateLine(bool value) { Change(m_UseStateLine, value); }
    const Color& LineColor() const { return m_LineColor; }
    void SetLineColor(const Color& value) { Change(m_LineColor, value); }
    float LineWidth() const { return m_LineWidth; }
    void SetLineWidth(float value) { Change(m_LineWidth, value); }
    float LineLength() const { return m_LineLength; }
    void SetLineLength(float value) { Change(m_LineLength, value); }

    /// Where axis `index` meets the rim, from the pivot, for a rectangle of half size `half`.
    Vec2 GetPoint(Vec2 half, int index) const;

    void Draw(WidgetPainter& painter) override;

private:
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        Redraw();
    }
    void GetQuad(std::vector<DrawVertex>& vertices, const Vec2 (&corners)[4], const Color& color) const;
    void GetLine(std::vector<DrawVertex>& vertices, Vec2 start, Vec2 end) const;

    bool m_IsFill = true;
    float m_FillPercent = 0.8f;
    List<float> m_Values{1, 1, 1};
    float m_AngleOffset = 0;
    bool m_UseStateLine = true;
    Color m_LineColor{1, 1, 1, 1};
    float m_LineWidth = 0.5f;
    float m_LineLength = 0.8f;
};

} // namespace zen
