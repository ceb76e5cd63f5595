#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace zen {

/// The colours of a text and the line drawn round its letters.
struct TextInk {
    Color color{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
};

/// The quads of an arranged text, in the space of its box.
class TextMesh {
public:
    /// Consecutive quads that share a texture.
    struct Run {
        Paint paint;
        std::vector<DrawVertex> vertices;
    };

    /// The result is sharp where one unit of the box covers `pixelsPerUnit` screen pixels. A `<quad>` whose name is
    /// the path of a picture shows it; any other stays blank.
    void Build(const TextLayout& layout, const TextInk& ink, float pixelsPerUnit);

    std::span<const Run> Runs() const { return m_Runs; }

private:
    void AddGlyph(const PlacedGlyph& glyph, const Color& color, float outline, float pixelsPerUnit);
    void AddPicture(const PlacedPicture& placed, float alpha, float pixelsPerUnit);
    std::vector<DrawVertex>& VerticesOf(const Ptr<Texture>& texture, Paint::Mode mode);

    std::vector<Run> m_Runs;
};

} // namespace zen
