#pragma once

#include "base/List.h"
#include "base/Object.h"
#include "core/SplitToList.h"

#include <optional>
#include <string>
#include <string_view>

namespace zen {

/// An element of a parsed XML document, which it keeps in memory; or no element, which has nothing in it.
///
/// A path alternates element names and positions: "Servers>0>login>1" is the second <login> in the first <Servers>.
/// A position of 0 at the end may be left out.
class XmlNode {
public:
    XmlNode() = default;
    /// The document, whose child is the root element. Throws if the text is not XML.
    static XmlNode Parse(std::string_view text);

    explicit operator bool() const { return m_Element != nullptr; }
    std::string_view Name() const;
    std::string_view Text() const;
    std::optional<std::string> Attribute(std::string_view name) const;
    List<XmlNode> Children() const;

    XmlNode Find(std::string_view path) const;
    /// All elements with the path's last name: `FindAll("Build_Tab>0>Build")`.
    List<XmlNode> FindAll(std::string_view path) const;
    /// The text of the element at the path, which may end in ">_text"; none if there is no such element.
    std::optional<std::string_view> TextAt(std::string_view path) const;
    /// The text of a child element of that name, looked for from `cursor` on and then from the start; the cursor moves
    /// past it. Reading the children in their order so costs one step each. Start with a null cursor. Where two
    /// children share a name, the one found is not always the first: ask HasRepeatedChildNames.
    std::optional<std::string_view> ChildText(std::string_view name, void*& cursor) const;
    bool HasRepeatedChildNames() const;
    /// The value at the path. Throws when it is missing or is no T.
    template <CellValue T>
    T Required(std::string_view path) const {
        const std::optional<std::string_view> text = TextAt(path);
        if (!text) FailMissing(path);
        return SplitToList::Convert<T>(*text);
    }
    /// The same, or T's zero when it is missing.
    template <CellValue T>
    T ValueOr(std::string_view path, T fallback = {}) const {
        const std::optional<std::string_view> text = TextAt(path);
        return text ? SplitToList::Convert<T>(*text) : fallback;
    }

private:
    [[noreturn]] void FailMissing(std::string_view path) const;
    XmlNode(void* element, Hold document) : m_Element(element), m_Document(std::move(document)) {}

    void* m_Element = nullptr;
    Hold m_Document;
};

} // namespace zen
