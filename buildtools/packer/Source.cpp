/*
 * Reads content files from disk and collects the messages about them. ReadFeatures walks the
 * folders and loads each file through ReadFile, and Report gathers lines that the caller prints
 * later.
 */
#include "Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace zen::packer {

namespace fs = std::filesystem;

std::vector<Source> ReadFeatures(const fs::path& root) {
    std::vector<Source> sources;
    if (!fs::is_directory(root)) {
        return sources;
    }
    for (const fs::directory_entry& feature : fs::directory_iterator(root)) {
        if (!feature.is_directory()) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(feature)) {
            const fs::path& file = entry.path();
            if (entry.is_regular_file() && !file.filename().string().starts_with('.') && file.extension() != ".md") {
                // For root/shop/ui/a.svg the path is "ui/a.svg": the feature's own folder is left
                // out.
                sources.push_back({file.string(), file.lexically_relative(feature).generic_string(), ReadFile(file)});
            }
        }
    }
    // Directory iteration has no set order. Where the first definition wins, as in TextTable, the
    // result would otherwise vary between machines.
    std::ranges::sort(sources, {}, &Source::origin);
    return sources;
}

std::string ReadFile(const fs::path& file) {
    // file_size throws by itself when the file is missing. Binary mode keeps the bytes read equal
    // to that size.
    std::string text(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return text;
}

std::string_view WithoutExtension(std::string_view path) { return path.substr(0, path.rfind('.')); }

void Report::Error(std::string_view where, std::string_view message) {
    errors.push_back(fmt::format("{}: error: {}", where, message));
}

void Report::Warning(std::string_view where, std::string_view message) {
    warnings.push_back(fmt::format("{}: warning: {}", where, message));
}

} // namespace zen::packer
