#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zen {

/// Nothing if the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Makes the folder if need be, and replaces the file in one step: whenever the process dies or the disk fills up,
/// the file is either the old one or the whole new one. False on failure.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                       FileAccess access = FileAccess::Everyone);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

} // namespace zen
