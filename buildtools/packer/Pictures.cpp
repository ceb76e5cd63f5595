/*
 * Turns SVG sources into finished pictures and hands them to the AssetSet. Add parses a source,
 * replaces its use and glyph elements in place, and then stores the result whole or, for a path
 * ending in .sheet.svg, cuts it into one picture for each name that a top-level group bears. The
 * constructor reads the icon font once into outlines, from which both ExpandGlyph and AddGlyphs
 * draw. An exception raised while a source is handled becomes an error under that source's origin,
 * so the next source can still be added.
 */
#include "Pictures.h"

#include "Csv.h"
#include "engine/assets/AssetPath.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <sstream>

namespace zen::packer {

namespace {

constexpr std::string_view kSheetExtension = ".sheet.svg";
// Both the size of a glyph element that states none and the side of the pictures from AddGlyphs.
constexpr float kGlyphSize = 48;
constexpr int kDeepestNesting = 64;

bool IsNamed(pugi::xml_node node, std::string_view name) { return node.name() == name; }

// Raw format adds no indentation or line breaks. CopyPaints also searches this text for
// references.
std::string Print(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// A font's outlines come with a dozen decimals, of which one shows.
std::string Shorten(std::string_view outline) {
    std::string shortened;
    for (size_t i = 0; i < outline.size(); ++i) {
        // Digits are cut off, not rounded: "12.3456 7.25" becomes "12.3 7.2". If the digits run to
        // the end, i becomes the size, where substr yields an empty string instead of throwing.
        const bool isSecondDecimal = i >= 2 && outline[i - 2] == '.';
        if (isSecondDecimal) {
            i = std::min(outline.find_first_not_of("0123456789", i), outline.size());
        }
        shortened += outline.substr(i, 1);
    }
    return shortened;
}

float TakeNumber(pugi::xml_node node, const char* name, float fallback) {
    const float value = node.attribute(name).as_float(fallback);
    // The attribute has no meaning on the g or path that the node turns into, so reading it also
    // removes it.
    node.remove_attribute(name);
    return value;
}

/// Makes `inner` the first thing that happens to the node's content.
void AppendTransform(pugi::xml_node node, const std::string& inner) {
    // Copied before the attribute goes, since its value goes with it. SVG applies the rightmost
    // transform first: "scale(2)" with an inner "translate(3 4)" becomes "scale(2) translate(3
    // 4)".
    const std::string outer = node.attribute("transform").value();
    node.remove_attribute("transform");
    node.append_attribute("transform") = (outer.empty() ? inner : outer + " " + inner).c_str();
}

void ExpandUse(pugi::xml_node use, pugi::xml_node root) {
    const std::string href = use.attribute("href").as_string(use.attribute("xlink:href").value());
    const pugi::xml_node original = root.find_node([&href](pugi::xml_node node) {
        // The test for '#' comes first because substr(1) would throw on an empty href. An id may
        // hold several names separated by spaces, and any one of them matches.
        return href.starts_with('#') &&
               std::ranges::count(Split(node.attribute("id").value(), ' '), href.substr(1)) > 0;
    });
    pugi::xml_node copy = original ? use.append_copy(original) : pugi::xml_node();
    if (!copy) {
        throw std::runtime_error(fmt::format("nothing to use at \"{}\"", href));
    }
    // The id stays with the original alone, so the copy does not compete with it in later
    // look-ups.
    copy.remove_attribute("id");
    use.set_name("g");
    use.remove_attribute("href");
    use.remove_attribute("xlink:href");
    if (use.attribute("x") || use.attribute("y")) {
        // x is taken in a statement of its own before y. The shift goes inside the element's own
        // transform, as SVG asks of a use element.
        const float x = TakeNumber(use, "x", 0);
        AppendTransform(use, fmt::format("translate({} {})", x, TakeNumber(use, "y", 0)));
    }
}

/// Once every <use> is expanded, only a sheet's gradients and the like are still of use in its pictures.
void CopyPaints(pugi::xml_node defs, pugi::xml_node picture, std::string_view drawing) {
    pugi::xml_node kept = picture.append_child("defs");
    for (const pugi::xml_node paint : defs.children()) {
        // A gradient may take its stops from another one through xlink:href. The drawing does not
        // mention that other one, so it is kept whenever something in defs points at it.
        const bool isInherited = defs.find_node([&paint](pugi::xml_node other) {
            return other.attribute("xlink:href").value() == fmt::format("#{}", paint.attribute("id").value());
        });
        // The closing bracket belongs to the search: "#a)" is found in "url(#a)" but not in
        // "url(#ab)".
        if (isInherited || drawing.find(fmt::format("#{})", paint.attribute("id").value())) != std::string_view::npos) {
            kept.append_copy(paint);
        }
    }
}

} // namespace

Pictures::Pictures(const std::string& iconFont, AssetSet& assets, Report& report) : m_Assets(assets), m_Report(report) {
    pugi::xml_document document;
    document.load_buffer(iconFont.data(), iconFont.size());
    const pugi::xml_node font = document.first_element_by_path("svg/defs/font");
    // With an empty font these nodes are null and give the fallbacks. The 1 keeps GlyphTransform
    // from dividing by zero.
    m_Em = font.child("font-face").attribute("units-per-em").as_float(1);
    m_Ascent = font.child("font-face").attribute("ascent").as_float();
    for (const pugi::xml_node glyph : font.children("glyph")) {
        m_Outlines.emplace(glyph.attribute("glyph-name").value(), Shorten(glyph.attribute("d").value()));
    }
}

void Pictures::Add(const Source& source) {
    try {
        pugi::xml_document document;
        if (const pugi::xml_parse_result parsed = document.load_string(source.text.c_str()); !parsed) {
            throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
        }
        const pugi::xml_node root = document.child("svg");
        if (!root) {
            throw std::runtime_error("the root element is not <svg>");
        }
        // Has to come before the sheet is cut up, as a group may use elements that lie outside it.
        Expand(root, root, 0);
        if (source.path.ends_with(kSheetExtension)) {
            AddSheet(source, root);
        } else {
            m_Assets.Add({source.origin, source.path, Print(root)});
        }
    } catch (const std::exception& error) {
        m_Report.Error(source.origin, error.what());
    }
}

void Pictures::AddSheet(const Source& source, pugi::xml_node root) {
    const std::string folder = source.path.substr(0, source.path.size() - AssetPath::Name(source.path).size());
    // A use element directly below the root counts too, since Expand has made it a g that keeps
    // its id.
    for (const pugi::xml_node group : root.children("g")) {
        pugi::xml_document document;
        pugi::xml_node picture = document.append_child("svg");
        // Each picture repeats the sheet's own attributes, such as its size and view box.
        for (const pugi::xml_attribute attribute : root.attributes()) {
            picture.append_copy(attribute);
        }
        CopyPaints(root.child("defs"), picture, Print(group));
        picture.append_copy(group).remove_attribute("id");
        // A group with the id "coin gold" is stored twice with the same content, as coin.svg and
        // gold.svg beside the sheet.
        for (const std::string& name : Split(group.attribute("id").value(), ' ')) {
            m_Assets.Add({source.origin, folder + name + ".svg", Print(picture)});
        }
    }
}

void Pictures::Expand(pugi::xml_node parent, pugi::xml_node root, int depth) const {
    // The depth counts the levels below the root, of which 64 are allowed. An element that uses
    // one of its own ancestors gains levels with each copy until it passes that limit.
    if (depth > kDeepestNesting) {
        throw std::runtime_error("a <use> leads back to itself");
    }
    for (const pugi::xml_node child : parent.children()) {
        if (IsNamed(child, "use")) {
            ExpandUse(child, root);
        } else if (IsNamed(child, "glyph")) {
            ExpandGlyph(child);
        }
        // Runs after the replacement, so it also enters the copy just made and expands what that
        // holds.
        Expand(child, root, depth + 1);
    }
}

void Pictures::ExpandGlyph(pugi::xml_node glyph) const {
    const auto outline = m_Outlines.find(glyph.attribute("name").value());
    if (outline == m_Outlines.end()) {
        throw std::runtime_error(fmt::format("the icon font has no glyph \"{}\"", glyph.attribute("name").value()));
    }
    const float x = TakeNumber(glyph, "x", 0);
    const float y = TakeNumber(glyph, "y", 0);
    AppendTransform(glyph, GlyphTransform(x, y, TakeNumber(glyph, "size", kGlyphSize)));
    glyph.set_name("path");
    glyph.remove_attribute("name");
    glyph.append_attribute("d") = outline->second.c_str();
}

// Font outlines have y pointing up from the baseline, SVG has it pointing down, hence the negative
// scale. With 1000 units per em, an ascent of 800 and size 48 at 0, 0, the scale is 0.048 and the
// baseline lies at 38.4, so a point at height 800 lands on y = 0.
std::string Pictures::GlyphTransform(float x, float y, float size) const {
    const float scale = size / m_Em;
    return fmt::format("matrix({} 0 0 {} {} {})", scale, -scale, x, y + m_Ascent * scale);
}

void Pictures::AddGlyphs() {
    for (const auto& [name, outline] : m_Outlines) {
        m_Assets.Add({"the icon font", fmt::format("glyph/{}.svg", name),
                      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" )"
                                  R"(viewBox="0 0 {0} {0}"><path fill="#fff" transform="{1}" d="{2}"/></svg>)",
                                  kGlyphSize, GlyphTransform(0, 0, kGlyphSize), outline)});
    }
}

} // namespace zen::packer
