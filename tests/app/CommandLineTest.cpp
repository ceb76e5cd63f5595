/*
 * Checks that command-line words turn into either a set of options or an exit code, the two
 * alternatives of the variant that the parser returns.
 */
#include "app/CommandLine.h"

namespace zen {
namespace {

// Puts a program name in front, as the parser expects argv to begin with one.
std::variant<CommandLine, int> Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "zentarion");
    return CommandLine::Parse(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, ReadsTheOptions) {
    const auto options =
        std::get<CommandLine>(Parse({"--content-url", "https://cdn.example/z", "--size", "800x600", "--profile", "p"}));
    // The missing slash at the end is added.
    EXPECT_EQ(options.contentUrl, "https://cdn.example/z/");
    EXPECT_EQ(options.size.height, 600);
    EXPECT_EQ(options.profile, "p");
    EXPECT_FALSE(options.sandbox);
}

TEST(CommandLine, RejectsWhatMakesNoSense) {
    const std::vector<const char*> cases[] = {
        {"--size", "800"},
        {"--size", "0x0"},
        {"--content-url", "file:///etc"},
        {"--sandbox", "--content-url", "http://a/"},
        {"--unknown"},
    };
    testing::internal::CaptureStderr();
    for (const auto& words : cases) EXPECT_EQ(std::get<int>(Parse(words)), 2) << words.back();
    // The capture spans all the cases, so this proves only that something was printed.
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace zen
