/*
 * Reads from XML which bundles each bundle needs directly, and follows those links to collect the
 * indirect ones as well.
 */
#include "engine/assets/BundleManifest.h"

#include "base/Error.h"

#include <pugixml.hpp>

#include <algorithm>

namespace zen {

BundleManifest::BundleManifest(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("manifest")) {
        Fail("not a bundle manifest");
    }
    for (const pugi::xml_node bundle : document.child("manifest").children("bundle")) {
        for (const pugi::xml_node needed : bundle.children("needs")) {
            // A bundle that needs nothing gets no entry; the search below takes a missing entry as
            // the end of a branch.
            m_Needs[bundle.attribute("name").value()].emplace_back(needed.child_value());
        }
    }
}

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
    std::vector<std::string> reached{bundle};
    // The list is both result and queue, walked by index because `push_back` may move it. If A
    // needs B and C, and B needs A, it grows to A, B, C and the result is B, C; skipping names
    // already listed ends such cycles.
    for (size_t next = 0; next < reached.size(); ++next) {
        const auto needs = m_Needs.find(reached[next]);
        if (needs == m_Needs.end()) {
            continue;
        }
        for (const std::string& needed : needs->second) {
            if (std::ranges::find(reached, needed) == reached.end()) {
                reached.push_back(needed);
            }
        }
    }
    reached.erase(reached.begin());
    return reached;
}

} // namespace zen
