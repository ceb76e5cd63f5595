/*
 * Reads the content folders and the icon font, compiles them and writes the result. Errors are
 * printed before warnings, and any error ends the run before WriteOutput is called, while warnings
 * alone do not.
 */
#include "Compile.h"
#include "Output.h"

#include <fmt/format.h>

#include <algorithm>

using namespace zen::packer;

// The try covers the whole body, so an exception from reading, compiling or writing also ends in a
// message and a failure code.
int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 3) {
        fmt::print(stderr, "usage: content_packer OUTPUT_FOLDER ICON_FONT.svg CONTENT_FOLDER...\n");
        return EXIT_FAILURE;
    }
    std::vector<Source> sources;
    for (size_t i = 2; i < arguments.size(); ++i) {
        std::ranges::move(ReadFeatures(arguments[i]), std::back_inserter(sources));
    }

    Report report;
    const AssetSet assets = Compile(sources, ReadFile(arguments[1]), report);
    for (const std::vector<std::string>& messages : {report.errors, report.warnings}) {
        for (const std::string& message : messages) {
            fmt::print(stderr, "{}\n", message);
        }
    }
    if (!report.errors.empty()) {
        return EXIT_FAILURE;
    }
    WriteOutput(assets, arguments[0]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "content_packer: {}\n", error.what());
    return EXIT_FAILURE;
}
