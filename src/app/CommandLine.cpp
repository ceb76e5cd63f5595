/*
 * Turns the program's arguments into a CommandLine, or into an exit status when there is nothing
 * to run. CLI11 checks the options and prints help, version and complaints, while ScreenSize
 * checks the size afterwards. A usage error of either kind gives status 2.
 */
#include "app/CommandLine.h"

#include "base/Strings.h"
#include "core/Profile.h"
#include "startup/GameConfig.h"

#include <CLI/CLI.hpp>

namespace zen {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

// CLI11 takes an empty string as approval and other text as the complaint. The comparison is
// case-sensitive.
std::string CheckUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "must start with http:// or https://";
}

} // namespace

ScreenSize ScreenSize::Parse(std::string_view text) {
    // A side that isn't a number becomes 0, which is below the smallest side, so one check covers
    // both mistakes: "1280xabc" gives 1280 and 0 and fails, and "1280" fails for having one side.
    const List<int> sides = Split(text, 'x').Map([](const std::string& side) { return ParseInt(side).value_or(0); });
    if (sides.Count() != 2 || sides.Any([](int side) { return side < kSmallestSide || side > kLargestSide; })) {
        Fail("--size: expected a size such as 1280x720, with sides from {} to {}", kSmallestSide, kLargestSide);
    }
    return {sides[0], sides[1]};
}

std::variant<CommandLine, int> CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine options;
    std::string profile = Profile::DefaultFolder().string();
    std::string size = "1280x720";

    CLI::App parser("Zentarion, a multiplayer space strategy game.", "zentarion");
    parser.set_version_flag("--version", fmt::format("Zentarion {}", GameConfig::AppVer));
    CLI::Option* sandbox = parser.add_flag("--sandbox", options.sandbox, "Play against local stand-in servers");
    parser
        .add_option("--content-url", options.contentUrl,
                    "The content server's base address, in place of the built-in ones")
        ->type_name("URL")
        ->check(CheckUrl)
        ->excludes(sandbox);
    parser.add_option("--profile", profile, "Where the account, the settings and downloads are kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option("--size", size, "The size of the window")->type_name("WxH")->capture_default_str();
    parser.add_flag("--headless", options.headless, "Run without a window");
    try {
        parser.parse(argc, argv);
        // Inside the try block, because a bad size throws Error and has to end as a usage error
        // too.
        options.size = ScreenSize::Parse(size);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for help and version; exit prints the text and returns 0 for those,
        // and another code for real mistakes.
        return parser.exit(error) == 0 ? 0 : kUsageError;
    } catch (const Error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return kUsageError;
    }

    options.profile = profile;
    // Adds the slash that the field promises. An empty address stays empty, since that selects the
    // built-in servers.
    if (!options.contentUrl.empty() && !options.contentUrl.ends_with('/')) options.contentUrl += '/';
    return options;
}

} // namespace zen
