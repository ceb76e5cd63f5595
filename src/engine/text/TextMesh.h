#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace zen {

/// How an arranged text is painted.
struct TextLook {
    Color color{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    float pixelsPerUnit = 1;      ///< The text is sharp where one unit of its box covers this many screen pixels.
    std::optional<Rect> window{}; ///< Glyphs that lie outside are left out.

    bool operator==(const TextLook&) const = default;
};

/// The quads of an arranged text, in the space of its box.
class TextMesh {
public:
    /// Consecutive quads that share a texture.
    struct Run {
        Paint paint;
        std::vector<DrawVertex> vertices;
    };

    /// A `<quad>` whose name is the path of a picture shows it; any other stays blank.
    void Build(const TextLayout& layout, const TextLook& look);

    std::span<const Run> Runs() const { return m_Runs; }
    /// The scales, in pixels to a unit, at which the same layout and look would give these very quads: those at which
    /// every glyph and picture is rasterised at the size it is now.
    std::pair<float, float> HeldScales() const { return m_HeldScales; }
    bool Holds(float pixelsPerUnit) const {
        return m_HeldScales.first <= pixelsPerUnit && pixelsPerUnit <= m_HeldScales.second;
    }
    /// Whether it shows pictures, whose atlas pages may have been retired since it was built.
    bool HasPictures() const { return m_HasPictures; }
    /// Whether another rendition stands in for one of its pictures while the rasteriser makes that one.
    bool StandsIn() const { return m_StandsIn; }

private:
    void AddGlyph(const PlacedGlyph& glyph, const Color& color, float outline, const TextLook& look);
    void AddPicture(const PlacedPicture& placed, const TextLook& look);
    std::vector<DrawVertex>& VerticesOf(const Ptr<Texture>& texture, Paint::Mode mode);

    void Hold(std::pair<float, float> scales);

    std::vector<Run> m_Runs;
    bool m_HasPictures = false;
    bool m_StandsIn = false;
    std::pair<float, float> m_HeldScales{0, 0};
};

} // namespace zen
