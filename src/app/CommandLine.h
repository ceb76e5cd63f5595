#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace zen {

struct ScreenSize {
    int width = 1280;
    int height = 720;

    /// From "1920x1080". Throws for anything else, and for a size that no screen has.
    static ScreenSize Parse(std::string_view text);
};

struct CommandLine {
    bool sandbox = false;
    bool headless = false;
    std::string contentUrl; ///< Ends with "/"; empty for the build's own content servers.
    std::filesystem::path profile;
    ScreenSize size;

    /// The options or, when help, the version or a complaint has been printed instead, the exit status.
    static std::variant<CommandLine, int> Parse(int argc, const char* const* argv);
};

} // namespace zen
