#pragma once

#include "base/List.h"

#include <filesystem>
#include <string>

namespace zen::journey {

struct Word {
    std::string text;
    bool quoted = false;
};

/// One line of a script.
struct Step {
    std::string verb;
    List<Word> args;
    std::string source;           ///< "file:line: the line", followed by the lines that included it.
    std::filesystem::path folder; ///< Of that file.

    /// Throws when there are too few.
    const std::string& Arg(int index) const;
    bool HasArg(int index) const { return args.HasIndex(index); }
    int Int(int index) const;
    /// A span such as "0.5s", "90s", "5m", "2h" or "1d", in seconds.
    double Seconds(int index) const;
};

/// Splits a line at blanks outside "quotes" and {braces}, up to a # that starts a word.
List<Word> SplitLine(std::string_view line);

/// A script's steps, with `include` and `repeat` written out. Throws for a missing file or a malformed line.
List<Step> ReadScript(const std::filesystem::path& file);

} // namespace zen::journey
