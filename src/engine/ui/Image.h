#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace zen {

/// Shows a picture, or without one a plain colour, in its node's rectangle. A picture with a border is nine-sliced.
class Image : public Widget, public ContentSize {
public:
    /// The way in which the image grows with `FillAmount`. The round ones start at the top.
    enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

    static void Describe(Type<Image>& type);

    const Ptr<Picture>& GetPicture() const { return m_Picture; }
    void SetPicture(const Ptr<Picture>& picture);
    /// Shown in place of the picture while it is set.
    const Ptr<Picture>& OverridePicture() const { return m_Override; }
    void SetOverridePicture(const Ptr<Picture>& picture);

    /// An icon keeps its proportions, centred, and draws nothing while it has no picture.
    bool IsIcon() const { return m_Icon; }
    void SetIcon(bool icon);

    Fill GetFill() const { return m_Fill; }
    void SetFill(Fill fill);
    /// 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    /// Gives the node the size that the picture was drawn in.
    void SizeToPicture();

    float PreferredSize(Axis axis) override;
    void Draw(WidgetPainter& painter) override;
    bool IsOpaque() const override;

private:
    const Ptr<Picture>& Shown() const { return m_Override ? m_Override : m_Picture; }
    Rect Area() const;
    Rect FilledPart() const;
    /// Tells the painter the scales at which the line stays as wide and the picture's rendition the same.
    void Hold(WidgetPainter& painter, const Rect& area, const Picture* picture, float stretch);
    void DrawSliced(WidgetPainter& painter, const Rect& area) const;
    void DrawSector(WidgetPainter& painter, const Paint& paint, const Rect& area, const UvRect& uv) const;

    Ptr<Picture> m_Picture;
    Ptr<Picture> m_Override;
    bool m_Icon = false;
    bool m_Opaque = false; ///< The template's word that the picture has no transparent part.
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;

    /// The scales that the last drawing held for, and what they were found for.
    struct HeldScales {
        const Picture* picture = nullptr;
        float stretch = 0;
        Rect area;

        bool operator==(const HeldScales&) const = default;
    };
    struct {
        HeldScales asked;
        float lowest = 1;
        float highest = 0;
    } m_Held;
};

} // namespace zen
