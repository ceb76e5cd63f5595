#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zen::packer {

/// One file of content.
struct Source {
    std::string origin; ///< Where it is on disk, for messages.
    std::string path;   ///< Below its feature's folder, with its extension.
    std::string text;
};

/// Every file below each folder of `root`, in path order. Hidden files and notes (*.md) are left out.
std::vector<Source> ReadFeatures(const std::filesystem::path& root);

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

std::string_view WithoutExtension(std::string_view path);

/// What is wrong with the content, one "file:line: message" each. Errors fail the build.
struct Report {
    void Error(std::string_view where, std::string_view message);
    void Warning(std::string_view where, std::string_view message);

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

} // namespace zen::packer
