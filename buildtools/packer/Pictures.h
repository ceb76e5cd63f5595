#pragma once

#include "AssetSet.h"

namespace pugi {
class xml_node;
}

namespace zen::packer {

/// Turns SVG sources into the plain SVG that the game rasterises: sheets are cut up, <use> and <glyph> are expanded.
class Pictures {
public:
    /// `iconFont` is an SVG font, or empty.
    Pictures(const std::string& iconFont, AssetSet& assets, Report& report);

    void Add(const Source& source);

    /// Adds each glyph of the icon font as the white picture "glyph/<name>".
    void AddGlyphs();

private:
    void AddSheet(const Source& source, pugi::xml_node root);
    void Expand(pugi::xml_node parent, pugi::xml_node root, int depth) const;
    void ExpandGlyph(pugi::xml_node glyph) const;
    std::string GlyphTransform(float x, float y, float size) const;

    AssetSet& m_Assets;
    Report& m_Report;
    std::map<std::string, std::string> m_Outlines;
    float m_Em = 1;
    float m_Ascent = 0;
};

} // namespace zen::packer
