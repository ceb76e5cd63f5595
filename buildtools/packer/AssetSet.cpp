/*
 * Keeps the finished assets in a map keyed by folded path, so spellings that differ only in case
 * meet at one key, and answers whether a path is there.
 */
#include "AssetSet.h"

#include "engine/assets/AssetPath.h"

#include <fmt/format.h>

namespace zen::packer {

void AssetSet::Add(Source asset) {
    const std::string bundle = AssetPath::BundleOf(asset.path);
    // An empty bundle name passes here; WriteOutput puts such assets among the built-in entries.
    if (!bundle.empty() && !AssetPath::IsSafeBundleName(bundle)) {
        return m_Report.Error(asset.origin, fmt::format("\"{}\" cannot be the name of a bundle", bundle));
    }
    std::string key = AssetPath::Fold(asset.path);
    const auto first = m_Assets.find(key);
    if (first == m_Assets.end()) {
        m_Assets.emplace(std::move(key), std::move(asset));
    } else if (first->second.text != asset.text) {
        m_Report.Warning(asset.origin, fmt::format("{} is already defined by {}", asset.path, first->second.origin));
    }
}

bool AssetSet::Has(std::string_view path, std::string_view extension) const {
    if (!extension.empty()) {
        return m_Assets.contains(AssetPath::Fold(path).append(extension));
    }
    // The dot keeps "a/b" from matching "a/bc.xml". Keys are sorted, so lower_bound lands on the
    // first one with this prefix, if there is one.
    const std::string stem = AssetPath::Fold(path) + '.';
    const auto next = m_Assets.lower_bound(stem);
    return next != m_Assets.end() && next->first.starts_with(stem);
}

} // namespace zen::packer
