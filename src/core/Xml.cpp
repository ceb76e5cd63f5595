/*
 * Parses XML with pugixml and serves it through light XmlNode handles, each of which shares
 * ownership of the document. Lookups go through Follow, which walks a path of alternating names
 * and positions from the handle's element. A failed walk ends in a null node, which pugixml lets
 * callers query and which reads as empty.
 */
#include "core/Xml.h"

#include "base/Error.h"
#include "base/Ptr.h"
#include "base/Strings.h"

#include <pugixml.hpp>

namespace zen {
namespace {

constexpr char kStep = '>';
constexpr std::string_view kTextStep = ">_text";

pugi::xml_node Wrap(void* element) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element)); }

bool IsNamed(pugi::xml_node node, std::string_view name) {
    const char* const actual = node.name();
    // Text nodes have an empty name, so an empty name must match nothing. The first-letter test
    // cheaply rejects most others.
    return !name.empty() && actual[0] == name[0] && actual == name;
}

std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find(kStep));
    // Takes the separator along with the step, but the last step has none, hence the min. "item>2"
    // yields "item" and leaves "2".
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

pugi::xml_node ChildAt(pugi::xml_node parent, std::string_view name, int position) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        // The position counts only children of that name, from 0. A negative one matches none.
        if (IsNamed(child, name) && position-- == 0) return child;
    }
    return {};
}

pugi::xml_node Follow(pugi::xml_node node, std::string_view path) {
    while (node && !path.empty()) {
        const std::string_view name = TakeStep(path);
        // "item>2>name" means the third item, then its first name: a position left off at the end
        // counts as 0. A step that is no number becomes -1 and finds nothing.
        const int position = path.empty() ? 0 : ParseInt(TakeStep(path)).value_or(-1);
        node = ChildAt(node, name, position);
    }
    return node;
}

} // namespace

XmlNode XmlNode::Parse(std::string_view text) {
    // Embedding puts an element's text in the element itself, where child_value finds it. Text of
    // only white space is kept when it is the sole content.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;
    const Ptr<pugi::xml_document> document = New<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
    if (!result) Fail("unreadable XML at byte {}: {}", result.offset, result.description());
    // This is the document node, not the root element, so paths from it start with the root's
    // name.
    return {document->internal_object(), document.Holder()};
}

std::string_view XmlNode::Name() const { return Wrap(m_Element).name(); }

std::string_view XmlNode::Text() const { return Wrap(m_Element).child_value(); }

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    // pugixml wants a zero-terminated name, which a string_view does not promise. An attribute
    // that is present but empty gives an empty string, not nullopt.
    const pugi::xml_attribute attribute = Wrap(m_Element).attribute(std::string(name).c_str());
    if (!attribute) return std::nullopt;
    return attribute.value();
}

List<XmlNode> XmlNode::Children() const {
    List<XmlNode> children;
    for (const pugi::xml_node child : Wrap(m_Element)) {
        if (child.type() == pugi::node_element) children.Add({child.internal_object(), m_Document});
    }
    return children;
}

XmlNode XmlNode::Find(std::string_view path) const {
    return {Follow(Wrap(m_Element), path).internal_object(), m_Document};
}

List<XmlNode> XmlNode::FindAll(std::string_view path) const {
    // Without a separator rfind gives npos, and adding 1 wraps it to 0: the prefix is empty and
    // the whole path is the name to collect.
    const size_t lastStep = path.rfind(kStep) + 1;
    List<XmlNode> found;
    for (const pugi::xml_node child : Follow(Wrap(m_Element), path.substr(0, lastStep))) {
        if (IsNamed(child, path.substr(lastStep))) found.Add({child.internal_object(), m_Document});
    }
    return found;
}

std::optional<std::string_view> XmlNode::TextAt(std::string_view path) const {
    // The text suffix names no element, so "a>0>_text" reads the same as "a>0".
    if (path.ends_with(kTextStep)) path.remove_suffix(kTextStep.size());
    const pugi::xml_node element = Follow(Wrap(m_Element), path);
    if (!element) return std::nullopt;
    return element.child_value();
}

std::optional<std::string_view> XmlNode::ChildText(std::string_view name, void*& cursor) const {
    const pugi::xml_node parent = Wrap(m_Element);
    // The cursor is null or a child of this same element. Reading children in document order then
    // finds each at the first try.
    const pugi::xml_node start = cursor ? Wrap(cursor) : parent.first_child();
    const auto found = [&](pugi::xml_node child) {
        // After the last child this is null, so the next call starts from the first child again.
        cursor = child.next_sibling().internal_object();
        return std::optional<std::string_view>(child.child_value());
    };
    for (pugi::xml_node child = start; child; child = child.next_sibling()) {
        if (IsNamed(child, name)) return found(child);
    }
    // Wraps round to the children before the start, so none is tested twice. With children a, b,
    // c, asking for b and then a begins at c and finds a here. A miss leaves the cursor unchanged.
    for (pugi::xml_node child = parent.first_child(); child && child != start; child = child.next_sibling()) {
        if (IsNamed(child, name)) return found(child);
    }
    return std::nullopt;
}

bool XmlNode::HasRepeatedChildNames() const {
    // Names that differ in length or in their first or last letter differ; only the rest need a closer look.
    const auto sketch = [](std::string_view name) {
        return name.empty()
                   ? 0u
                   : static_cast<uint32_t>(name.size() << 16 | uint8_t(name.front()) << 8 | uint8_t(name.back()));
    };
    std::vector<std::string_view> names;
    std::vector<uint32_t> sketches;
    bool mayRepeat = false;
    for (pugi::xml_node child = Wrap(m_Element).first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        names.emplace_back(child.name());
        const uint32_t each = sketch(names.back());
        mayRepeat = mayRepeat || std::ranges::find(sketches, each) != sketches.end();
        sketches.push_back(each);
    }
    if (!mayRepeat) return false;
    // Sorting brings equal names together, so comparing neighbours is enough.
    std::ranges::sort(names);
    return std::ranges::adjacent_find(names) != names.end();
}

} // namespace zen

namespace zen {

void XmlNode::FailMissing(std::string_view path) const { Fail("<{}> lacks <{}>", Name(), path); }

} // namespace zen
