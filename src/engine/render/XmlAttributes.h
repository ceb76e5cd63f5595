#pragma once

// For the renderer's own .cpp files only.
#include "engine/scene/FieldParser.h"

#include <pugixml.hpp>

namespace zen {

/// The root element, which must have the given name. Throws otherwise.
inline pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view xml, const char* name) {
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        Fail("{}", parsed.description());
    }
    if (!document.child(name)) {
        Fail("its root is no <{}>", name);
    }
    return document.child(name);
}

/// Reads an attribute as a template would, if it is there, and takes it off the element so that strays stand out.
template <class T>
bool TakeAttribute(pugi::xml_node element, const char* name, T& value) {
    if (const pugi::xml_attribute attribute = element.attribute(name)) {
        value = FieldParser<T>::Parse(attribute.value());
    }
    return element.remove_attribute(name);
}

/// The same for a list of words.
template <class T>
void TakeAttribute(pugi::xml_node element, const char* name, std::vector<T>& values) {
    if (std::string text; TakeAttribute(element, name, text)) {
        values.clear();
        for (const std::string& word : Words(text)) {
            values.push_back(FieldParser<T>::Parse(word));
        }
        if (values.empty()) {
            Fail("\"{}\" is empty", name);
        }
    }
}

} // namespace zen
