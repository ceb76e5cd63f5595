/*
 * Reads a journey script into a flat list of steps. Each line is split into words, parameters are
 * put in, and Reader::Add either stores a step or expands it: `repeat` calls Add again with the
 * remaining words, and `include` calls Read for another file. The verbs themselves are not checked
 * here, and arguments are converted only when a step asks for them through Arg, Int or Seconds.
 */
#include "journeys/runner/Script.h"

#include "base/Date.h"
#include "base/Files.h"
#include "base/Strings.h"

#include <map>

namespace zen::journey {
namespace {

namespace fs = std::filesystem;

// The script itself does not count: 16 includes may be open inside one another, and the 17th
// fails.
constexpr int kMaxIncludeDepth = 16;

/// Takes the text up to a closing quote or brace, and that too.
std::string TakeEnclosed(std::string_view& rest, char closer) {
    std::string text;
    while (!rest.empty() && rest.front() != closer) {
        const bool escaped = rest.front() == '\\' && rest.size() > 1;
        // The bool serves as an index: 1 takes the character after the backslash, 0 the current
        // one. So \n becomes a line break and \" a plain quote that does not close the text.
        text += escaped && rest[1] == 'n' ? '\n' : rest[escaped];
        rest.remove_prefix(escaped ? 2 : 1);
    }
    if (rest.empty()) Fail("A closing {} is missing", closer);
    rest.remove_prefix(1);
    return text;
}

// Lines are split at \n alone, so the \r of a Windows line ending must count as a blank.
bool IsBlank(char letter) { return letter == ' ' || letter == '\t' || letter == '\r'; }

// Expects at least one character that is not blank. Quotes are removed but braces stay in the
// text: a"b c" gives ab c, and x{a b} stays x{a b}. Only a word that begins with a quote is marked
// as quoted.
Word TakeWord(std::string_view& rest) {
    Word word{.quoted = rest.front() == '"'};
    while (!rest.empty() && !IsBlank(rest.front())) {
        const char letter = rest.front();
        rest.remove_prefix(1);
        if (letter == '"') {
            word.text += TakeEnclosed(rest, '"');
        } else if (letter == '{') {
            word.text += '{' + TakeEnclosed(rest, '}') + '}';
        } else {
            word.text += letter;
        }
    }
    return word;
}

fs::path FindInclude(const fs::path& from, const std::string& name) {
    const fs::path shared = ProgramFolder() / "../../../tests/journeys/include";
    // The first match wins, so a script beside the including one hides a shared script of the same
    // name.
    for (const fs::path& folder : {from.parent_path(), from.parent_path() / "include", shared}) {
        if (const fs::path file = folder / (name + ".journey"); fs::exists(file)) return file.lexically_normal();
    }
    Fail("There is no script {} to include", name);
}

class Reader {
public:
    void Read(const fs::path& file, const List<Word>& parameters, const std::string& includedBy) {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) Fail("Cannot read {}", file.string());
        int number = 0;
        for (const std::string& line : Split(*text, '\n')) {
            const std::string source = fmt::format("{}:{}: {}{}", file.string(), ++number, Trim(line), includedBy);
            // Set before the line is split, so that an error in the splitting already names this
            // line.
            m_Source = source;
            List<Word> words = SplitLine(line);
            // Parameters go in after the split, so one that contains blanks or a # remains part of
            // a single word.
            for (Word& word : words) Substitute(word.text, parameters);
            Add(file, words, source);
        }
    }

    const std::string& Source() const { return m_Source; }

    List<Step> steps;

private:
    static void Substitute(std::string& text, const List<Word>& parameters) {
        for (int i = 0; i < parameters.Count(); ++i)
            text = Replace(text, fmt::format("${}", i + 1), parameters[i].text);
    }

    void Add(const fs::path& file, const List<Word>& words, const std::string& source) {
        if (words.Empty()) return;
        const Step step{words[0].text, words.Slice(1, words.Count()), source, file.parent_path()};
        // For `repeat 3 tap OK` these are the words `tap OK`, added three times; for `include`
        // they are the parameters $1, $2 and so on. A count of zero or less adds nothing.
        const List<Word> rest = words.Slice(2, words.Count());
        if (step.verb == "repeat") {
            for (int i = step.Int(0); i > 0; --i) Add(file, rest, source);
        } else if (step.verb == "include") {
            if (++m_Depth > kMaxIncludeDepth) Fail("The includes go round in a circle");
            Read(FindInclude(file, step.Arg(0)), rest, "\n  from " + source);
            // Counts only the includes open at the moment, so many in a row are fine. An error
            // skips this line, but ReadScript then gives up the whole Reader.
            --m_Depth;
        } else {
            steps.Add(step);
        }
    }

    std::string m_Source;
    int m_Depth = 0;
};

} // namespace

const std::string& Step::Arg(int index) const {
    if (!HasArg(index)) Fail("\"{}\" needs more arguments", verb);
    return args[index].text;
}

int Step::Int(int index) const {
    const std::optional<int> number = ParseInt(Arg(index));
    if (!number) Fail("\"{}\" is not a whole number", Arg(index));
    return *number;
}

double Step::Seconds(int index) const {
    static const std::map<char, int> units{
        {'s', 1}, {'m', kSecondsPerMinute}, {'h', kSecondsPerHour}, {'d', kSecondsPerDay}};
    const std::string& text = Arg(index);
    // All but the last character is the number, and the last is the unit: 1.5m gives 1.5 * 60 =
    // 90. A bare 90 fails, because 0 is no unit.
    const std::optional<double> count = ParseDouble(text.substr(0, text.size() - 1));
    if (!count || !units.contains(text.back())) Fail("\"{}\" is not a time such as 90s, 5m, 2h or 1d", text);
    return *count * units.at(text.back());
}

List<Word> SplitLine(std::string_view line) {
    List<Word> words;
    while (!line.empty() && line.front() != '#') {
        if (IsBlank(line.front())) {
            line.remove_prefix(1);
        } else {
            words.Add(TakeWord(line));
        }
    }
    return words;
}

List<Step> ReadScript(const fs::path& file) {
    // Declared outside the try block, because the handler asks it which line was being read.
    Reader reader;
    try {
        reader.Read(file, {}, "");
    } catch (const Error& error) {
        Fail("{}\n{}", reader.Source(), error.what());
    }
    return reader.steps;
}

} // namespace zen::journey
