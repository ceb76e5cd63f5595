/*
 * Turns template XML into a tree of Drafts with includes, parameters and edits already worked in,
 * while values stay text that knows its file and line. ReadDraft hands the parsed file to a
 * DraftReader, whose ReadFile settles the parameters and whose ReadNode makes the root or takes it
 * from another file. Amend then applies the element's own attributes, components and children,
 * calling ReadNode again for nested nodes. An included tree is thus complete before its includer
 * amends it, so the outer file has the last word.
 */
#include "engine/scene/Draft.h"

#include "base/OrderedMap.h"

#include <pugixml.hpp>

#include <algorithm>

namespace zen::detail {
namespace {

using Parameters = OrderedMap<std::string, std::string>;

// Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path comes back.
std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// Replaces the entry of the same name, or adds one.
void Put(List<Written>& entries, const Written& entry) {
    const int index = entries.FindIndex([&](const Written& each) { return each.name == entry.name; });
    (index >= 0 ? entries[index] : entries.Add({})) = entry;
}

std::optional<Written> Take(List<Written>& entries, std::string_view name) {
    const int index = entries.FindIndex([&](const Written& each) { return each.name == name; });
    return index >= 0 ? std::optional(entries.RemoveAt(index)) : std::nullopt;
}

// Equal names match even if neither class is found; otherwise both must be.
bool IsKindOf(const std::string& className, const std::string& baseName) {
    const ComponentType* type = ComponentType::Find(className);
    const ComponentType* base = ComponentType::Find(baseName);
    return className == baseName || (type && base && type->IsKindOf(*base));
}

/// A size meant for one anchor would add to the parent's under a stretching one, so a new anchor drops it there.
void PutAttributes(List<Written>& entries, const List<Written>& attributes) {
    const auto named = [](std::string_view name) { return [name](const Written& each) { return each.name == name; }; };
    // A new size replaces the one that the mark was about, so the mark goes, even if an anchor
    // comes along too.
    if (attributes.Any(named("size"))) {
        Take(entries, "fixedSize");
    } else if (attributes.Any(named("anchor")) && entries.Any(named("size"))) {
        Put(entries, {"fixedSize", "true"});
    }
    for (const Written& attribute : attributes) Put(entries, attribute);
}

// Resolves one step and recurses on the rest. With two children named a, "a/b" tries the second if
// the first has no b. Going above the root gives null.
const Draft* Follow(const Draft& from, std::string_view path) {
    if (path.empty()) return &from;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    if (first == ".") return Follow(from, rest);
    if (first == "..") return from.parent ? Follow(*from.parent, rest) : nullptr;
    for (const Ptr<Draft>& child : from.children) {
        if (const Draft* found = child->Name() == first ? Follow(*child, rest) : nullptr) return found;
    }
    return nullptr;
}

/// One parsed file.
struct Source {
    Source(std::string filePath, const std::string& text) : path(std::move(filePath)) {
        for (size_t at = 0; (at = text.find('\n', at)) != text.npos; ++at) lineEnds.push_back(at);
        // load_buffer keeps its own copy of the text. Without parse_wconv_attribute, line breaks
        // inside attribute values stay instead of becoming spaces.
        const auto result =
            xml.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_wconv_attribute);
        if (!result) Fail("{}:{}: {}", path, LineAt(result.offset), result.description());
    }

    int LineAt(ptrdiff_t offset) const { return 1 + std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin(); }

    std::string path;
    std::vector<ptrdiff_t> lineEnds;
    pugi::xml_document xml;
};

/// One use of a file: its elements are read with these parameters.
struct Scope {
    Written Describe(pugi::xml_node element) const {
        return {element.name(), "", source.path, source.LineAt(element.offset_debug())};
    }

    // For "a$(x)b" with x = "1", start is 1 and end is 4: "a" and "1" are appended, five
    // characters are dropped and "b" is left. Inserted values are not scanned again, so a value
    // that contains "$(" stays as it is.
    std::string Substitute(std::string_view text, const Written& where) const {
        std::string result;
        for (size_t start; (start = text.find("$(")) != text.npos;) {
            const size_t end = text.find(')', start);
            const std::string name(text.substr(start + 2, end - start - 2));
            if (end == text.npos || !parameters.Contains(name)) where.Complain("there is no parameter " + name);
            result.append(text.substr(0, start)).append(parameters.At(name));
            text.remove_prefix(end + 1);
        }
        return result.append(text);
    }

    /// Without those that came out empty because a parameter was. Nothing if the element's `if` does not hold.
    std::optional<List<Written>> Attributes(pugi::xml_node element) const {
        List<Written> attributes;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            Written written = Describe(element);
            written.name = attribute.name();
            written.text = Substitute(attribute.value(), written);
            if (written.name == "if" || written.name == "unless") {
                // Both sides are true for an "if" that is empty or "false", and both are false for
                // an "unless" with any other text; either way the element is dropped.
                if ((written.text.empty() || written.text == "false") == (written.name == "if")) return std::nullopt;
            } else if (!written.text.empty() || !*attribute.value()) {
                // One written as empty is kept, so it can still override an inherited value.
                attributes.Add(std::move(written));
            }
        }
        return attributes;
    }

    // Must outlive the scope: DraftReader's cache holds included sources, and ReadDraft's
    // temporary holds the outermost.
    const Source& source;
    Parameters parameters;
};

class DraftReader {
public:
    explicit DraftReader(const Template::Reader& readInclude) : m_ReadInclude(readInclude) {}

    /// Takes the file's parameters out of `arguments`.
    Ptr<Draft> ReadFile(const Source& source, List<Written>& arguments) {
        const pugi::xml_node root = source.xml.document_element();
        Scope scope{source};
        for (const pugi::xml_node declared : root.children("Param")) {
            const std::string name = declared.attribute("name").value();
            const auto given = Take(arguments, name);
            const char* fallback = declared.attribute("default").value();
            // Parameters are set in order, so a default may use those declared above it. An
            // argument written as "" counts as given; one that a parameter emptied never got here,
            // so the default applies.
            scope.parameters.Set(name, given ? given->text : scope.Substitute(fallback, scope.Describe(declared)));
        }
        // Stays listed while the root is read, which is how Open notices a file that includes
        // itself.
        m_Open.Add(source.path);
        // A root whose condition fails is not dropped: it only loses its own attributes.
        const Ptr<Draft> draft = ReadNode(scope, root, scope.Attributes(root).value_or(List<Written>()), &arguments);
        m_Open.RemoveLast();
        // Comes after ReadNode so that the file's name replaces one from a file it builds on. An
        // includer's name is put later still and wins.
        if (!root.attribute("name")) Put(draft->attributes, {"name", LastName(source.path), source.path});
        return draft;
    }

private:
    // An element with a dot names its file: "ui.Button" reads the template "ui/Button".
    static bool IsInclude(std::string_view element) { return element == "Include" || Contains(element, "."); }

    /// Reads an included file, and takes its parameters out of both lists. Those in `passedOn` win.
    Ptr<Draft> ReadInclude(const Written& where, List<Written>& attributes, List<Written>* passedOn) {
        const auto named = Take(attributes, "template");
        // A copy, because ReadFile takes out what it uses. What is missing from it afterwards was
        // a parameter.
        List<Written> offered = attributes;
        for (const Written& argument : passedOn ? *passedOn : List<Written>()) Put(offered, argument);
        const Ptr<Draft> draft = ReadFile(Open(named ? named->text : Replace(where.name, ".", "/"), where), offered);
        const auto wasTaken = [&](const Written& given) {
            return !offered.Any([&](const Written& left) { return left.name == given.name; });
        };
        // A parameter must not end up as a node attribute as well. What stays in the lists is
        // applied by Amend, here or in the ReadNode of an outer includer.
        attributes.RemoveAll(wasTaken);
        if (passedOn) passedOn->RemoveAll(wasTaken);
        return draft;
    }

    /// A file's root gets `passedOn`: what its own includer gave and the file had no parameter for.
    Ptr<Draft> ReadNode(const Scope& scope, pugi::xml_node element, List<Written> attributes,
                        List<Written>* passedOn = nullptr) {
        const Written where = scope.Describe(element);
        Ptr<Draft> draft;
        if (IsInclude(where.name)) {
            draft = ReadInclude(where, attributes, passedOn);
        } else if (where.name == "Node" || where.name == "Scene") {
            draft = Share(Draft{.element = where});
        } else {
            where.Complain("a template begins with a Node, a Scene or an include");
        }
        Draft* slot = FindSlot(*draft);
        // The old mark goes before Amend, so that a slot found afterwards is one that this element
        // brought.
        if (slot) Take(slot->attributes, "slot");
        Amend(*draft, slot ? *slot : *draft, scope, element, attributes);
        // A file that only builds on another one offers the same slot, unless it names its own.
        const bool isRoot = element == scope.source.xml.document_element();
        // Even if an edit has detached the slot, the pointer is good, since m_Removed holds the
        // draft.
        if (slot && isRoot && !FindSlot(*draft)) Put(slot->attributes, {"slot", "true"});
        return draft;
    }

    /// Applies an element to a node: attributes and components go to `node`, new children to `slot`.
    void Amend(Draft& node, Draft& slot, const Scope& scope, pugi::xml_node element, const List<Written>& attributes) {
        PutAttributes(node.attributes, attributes);
        // Components below this index were there before the element. Those it adds come after, so
        // writing a class twice in one element adds two.
        const int inherited = node.components.Count();
        for (const pugi::xml_node child : element.children()) {
            const Written where = scope.Describe(child);
            // By default pugixml drops comments and blank text, so anything here that is no
            // element is real text. It has no name of its own, so the parent is reported.
            if (child.type() != pugi::node_element) scope.Describe(element).Complain("stray text");
            if (where.name == "Param") continue;
            const auto given = scope.Attributes(child);
            // Nothing inside a dropped element is read, so includes in it are not opened.
            if (!given) continue;

            if (where.name == "Node" || IsInclude(where.name)) {
                AddChild(slot, ReadNode(scope, child, *given));
            } else if (where.name == "Edit") {
                Edit(node, scope, child, *given);
            } else {
                if (child.first_child()) where.Complain("a component has no content");
                AmendComponent(node, inherited, where, *given);
            }
        }
    }

    void Edit(Draft& node, const Scope& scope, pugi::xml_node element, List<Written> attributes) {
        const auto path = Take(attributes, "path");
        // Finds what the include brought and what earlier elements added, but not what follows.
        // The cast is sound because the search starts from a node that is not const.
        auto* target = const_cast<Draft*>(path ? node.FindBelow(path->text) : nullptr);
        if (!target) scope.Describe(element).Complain(fmt::format("there is no node \"{}\"", path ? path->text : ""));
        // The presence of "remove" counts, not its text. Otherwise new children go directly into
        // the target, not into a slot below it.
        if (!Take(attributes, "remove")) return Amend(*target, *target, scope, element, attributes);
        // A path may lead to the node itself or, by "..", out of it. Passing this check also means
        // that the target has a parent.
        if (!target->IsBelow(node)) path->Complain("only a descendant can be removed");
        // It may be the slot that later elements go to.
        m_Removed.Add(target->parent->children.RemoveAt(target->IndexInParent()));
    }

    /// A component that came with an include is amended, and becomes the more derived class; any other is added.
    static void AmendComponent(Draft& node, int inherited, const Written& element, List<Written> fields) {
        // Matches in both directions, as either side may be the more derived class. The first
        // match is the one amended or removed.
        const int index = node.components.FindIndex([&](const DraftComponent& each) {
            return IsKindOf(each.element.name, element.name) || IsKindOf(element.name, each.element.name);
        });
        const bool exists = index >= 0 && index < inherited;
        if (Take(fields, "remove")) {
            if (!exists) element.Complain("there is no such component to remove");
            node.components.RemoveAt(index);
            return;
        }
        DraftComponent& component = exists ? node.components[index] : node.components.Add({element});
        // With B derived from A, an inherited A written as B becomes a B, while an inherited B
        // written as A stays a B and just gets the fields.
        if (IsKindOf(element.name, component.element.name)) component.element = element;
        for (const Written& field : fields) Put(component.fields, field);
    }

    // A Scene dissolves: its children move to the parent in order, and its own attributes and
    // components are left behind.
    static void AddChild(Draft& parent, const Ptr<Draft>& child) {
        if (child->element.name == "Scene") {
            for (const Ptr<Draft>& each : child->children) AddChild(parent, each);
            return;
        }
        int index = parent.children.Count();
        if (const auto given = Take(child->attributes, "index")) {
            // Among three children, "9" becomes 3 and appends, and "-4" becomes 0. The attribute
            // is taken out, since the position in the list now says it.
            index = Clamp(given->Reading([&] { return FieldParser<int>::Parse(given->text); }), 0, index);
        }
        child->parent = &parent;
        parent.children.Insert(index, child);
    }

    // Depth first, the node itself before its children. The first attribute found counts, whatever
    // its text.
    static Draft* FindSlot(Draft& node) {
        if (node.Attribute("slot")) return &node;
        for (const Ptr<Draft>& child : node.children) {
            if (Draft* slot = FindSlot(*child)) return slot;
        }
        return nullptr;
    }

    const Source& Open(const std::string& path, const Written& where) {
        // Comes before the cache lookup, since a file that is still being read may already be
        // cached.
        if (m_Open.Any([&](const std::string& open) { return EqualsIgnoreCase(open, path); })) {
            where.Complain(fmt::format("\"{}\" includes itself", path));
        }
        if (!m_Sources.Contains(path)) {
            const auto text = m_ReadInclude(path);
            if (!text) where.Complain(fmt::format("there is no template \"{}\"", path));
            // Each path is parsed once per reader, though ReadFile runs anew for each use with its
            // own parameters. The map holds pointers, so references handed out survive its growth.
            m_Sources.Set(path, New<Source>(path, *text));
        }
        return *m_Sources.At(path);
    }

    const Template::Reader& m_ReadInclude;
    OrderedMap<std::string, Ptr<Source>> m_Sources;
    // Paths of the files being read, outermost first.
    List<std::string> m_Open;
    // Keeps removed drafts alive while ReadNode and Amend may still hold one as their slot.
    List<Ptr<Draft>> m_Removed;
};

} // namespace

// The pointer goes into the list, so it is good only until the attributes change. The same holds
// for the view from Name.
const Written* Draft::Attribute(std::string_view name) const {
    const int index = attributes.FindIndex([&](const Written& each) { return each.name == name; });
    return index >= 0 ? &attributes[index] : nullptr;
}

std::string_view Draft::Name() const {
    const Written* name = Attribute("name");
    return name ? std::string_view(name->text) : "Node";
}

// A draft is not below itself.
bool Draft::IsBelow(const Draft& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

// Needs a parent.
int Draft::IndexInParent() const {
    return parent->children.FindIndex([this](const Ptr<Draft>& each) { return each.Get() == this; });
}

const Draft* Draft::FindBelow(std::string_view path) const {
    if (path.starts_with('.')) return Follow(*this, path);
    List<const Draft*> queue{this};
    // Goes by index because the queue grows during the loop. A whole level is tried before the
    // next, so the nearest match wins.
    for (int next = 0; next < queue.Count(); ++next) {
        if (const Draft* found = Follow(*queue[next], path)) return found;
        for (const Ptr<Draft>& child : queue[next]->children) queue.Add(child.Get());
    }
    return nullptr;
}

const Draft* Draft::FindNear(std::string_view path) const {
    const Draft* found = FindBelow(path);
    // A path with a leading dot is relative to this very draft, so the ancestors are not asked.
    return found || !parent || path.starts_with('.') ? found : parent->FindNear(path);
}

Ptr<Draft> ReadDraft(const std::string& path, const std::string& text, const Template::Reader& readInclude) {
    // The outermost file has no includer, so its parameters take their defaults.
    List<Written> noArguments;
    return DraftReader(readInclude).ReadFile(Source(path, text), noArguments);
}

} // namespace zen::detail
