#pragma once

#include "Source.h"

#include <map>

namespace zen::packer {

/// The finished assets, as they go into the archives.
class AssetSet {
public:
    explicit AssetSet(Report& report) : m_Report(report) {}

    /// The first asset of a path counts; a different second one draws a warning.
    void Add(Source asset);

    /// `path` has no extension; an empty `extension` accepts any kind.
    bool Has(std::string_view path, std::string_view extension = {}) const;

    /// By path in lower case.
    const std::map<std::string, Source>& All() const { return m_Assets; }

private:
    Report& m_Report;
    std::map<std::string, Source> m_Assets;
};

} // namespace zen::packer
