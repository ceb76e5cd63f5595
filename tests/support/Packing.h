/*
 * Runs content held in strings through the packer, so that a test can look at the compiled assets
 * or have the archives written.
 */
#pragma once

#include "base/Files.h"
#include "packer/Compile.h"
#include "packer/Output.h"

#include <gtest/gtest.h>

#include <map>

namespace zen {

/// Files by "<feature>/<path>".
using ContentFiles = std::map<std::string, std::string>;

inline packer::AssetSet CompileContent(const ContentFiles& files, packer::Report& report,
                                       const std::string& font = "") {
    std::vector<packer::Source> sources;
    for (const auto& [origin, text] : files) {
        // The origin "shop/a/b.json" gives the path "a/b.json"; an origin without a slash stays
        // whole, since npos + 1 is 0.
        sources.push_back({origin, origin.substr(origin.find('/') + 1), text});
    }
    return packer::Compile(sources, font, report);
}

/// Packs sound content into the folder, and returns how many archives that wrote.
inline int PackContent(const ContentFiles& files, const std::filesystem::path& folder) {
    packer::Report report;
    const packer::AssetSet assets = CompileContent(files, report);
    EXPECT_EQ(report.errors, std::vector<std::string>());
    return packer::WriteOutput(assets, folder);
}

} // namespace zen
