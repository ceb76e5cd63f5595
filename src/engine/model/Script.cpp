/*
 * Turns the text of a model into a tree of statements and reads typed values out of them.
 * ParseScript sorts the words of each line into a statement and hangs it in the block open at that
 * point. Values stay text until a reader such as Number or Vector asks for them, so a malformed
 * number fails only then. Reading an option marks it, so RejectUnreadOptions has to be called
 * after the readers.
 */
#include "engine/model/Script.h"

#include "base/Error.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace zen::model {

namespace {

constexpr float kLargestNumber = 1e6f;
constexpr int kLargestCount = 512;
// Counts the root that ParseScript starts with, so 15 blocks may stand inside one another.
constexpr size_t kDeepestBlock = 16;

std::vector<float> ParseNumbers(const std::string& text, size_t fewest, size_t most) {
    std::vector<float> numbers;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ',');) {
        float number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The whole piece must be used up, so "1.5x" fails. The comparison is negated so that a
        // NaN, which from_chars accepts, fails too.
        if (error != std::errc() || *end != '\0' || !(std::abs(number) <= kLargestNumber)) {
            Fail("\"{}\" is not a number", piece);
        }
        numbers.push_back(number);
    }
    if (numbers.size() < fewest || numbers.size() > most) {
        Fail("\"{}\" should be {} to {} numbers", text, fewest, most);
    }
    return numbers;
}

/// A # starts a comment, unless it starts a colour.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A first word such as "#note" ends the line, while a later "#ff0000" is kept as a colour.
    for (std::string word; stream >> word && word != "#" && !(words.empty() && word.starts_with('#'));) {
        words.push_back(word);
    }
    return words;
}

Statement StatementOf(int line, const std::vector<std::string>& words) {
    Statement statement;
    statement.line = line;
    for (const std::string& word : words) {
        if (statement.word.empty()) {
            statement.word = word;
        } else if (const size_t equals = word.find('='); equals != std::string::npos) {
            // The first = splits, so a value may hold others. An option given twice keeps its last
            // value.
            statement.SetOption(word.substr(0, equals), word.substr(equals + 1));
        } else if (word != "{") {
            statement.arguments.push_back(word);
        }
    }
    return statement;
}

} // namespace

std::vector<float> Statement::Argument(size_t index, size_t fewest, size_t most) const {
    if (index >= arguments.size()) {
        Fail("{} needs more arguments", word);
    }
    return ParseNumbers(arguments[index], fewest, most);
}

std::string Statement::Text(const std::string& option, std::string_view fallback) const {
    m_Read.insert(option);
    return Has(option) ? m_Options.at(option) : std::string(fallback);
}

std::vector<float> Statement::Numbers(const std::string& option, size_t fewest, size_t most) const {
    return ParseNumbers(Text(option), fewest, most);
}

float Statement::Number(const std::string& option, float fallback) const {
    return Has(option) ? Numbers(option, 1, 1).front() : fallback;
}

int Statement::Count(const std::string& option, int fallback, int least) const {
    // The cast drops a fraction: 3.9 counts as 3.
    const int count = static_cast<int>(Number(option, static_cast<float>(fallback)));
    if (count < least || count > kLargestCount) {
        Fail("{} should be {} to {}", option, least, kLargestCount);
    }
    return count;
}

Vec3 Statement::Vector(const std::string& option, float fallback) const {
    // Two numbers pass this check but fail the stricter one below.
    if (!Has(option) || Numbers(option, 1, 3).size() == 1) {
        return Vec3(Number(option, fallback));
    }
    const std::vector<float> numbers = Numbers(option, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

void Statement::RejectUnreadOptions() const {
    for (const auto& [name, value] : m_Options) {
        if (!m_Read.contains(name)) {
            Fail("{} has no option \"{}\"", word, name);
        }
    }
}

std::vector<Statement> ParseScript(std::string_view text) {
    // A stack of the blocks being read: a root that gathers the top level, then each open block,
    // innermost last.
    std::vector<Statement> open(1);
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::vector<std::string> words = WordsOf(line);
        if (words.empty()) {
            continue;
        }
        Statement statement = StatementOf(number, words);
        if (words.back() == "{") {
            open.push_back(std::move(statement));
            if (open.size() > kDeepestBlock) {
                Fail("line {}: blocks are nested too deeply", number);
            }
            continue;
        }
        // The finished block takes the place of the "}" and joins the block around it. With only
        // the root open, a "}" is kept as a statement of its own.
        if (statement.word == "}" && open.size() > 1) {
            statement = std::move(open.back());
            open.pop_back();
        }
        open.back().block.push_back(std::move(statement));
    }
    if (open.size() > 1) {
        Fail("line {}: the block is not closed", open.back().line);
    }
    return std::move(open.front().block);
}

} // namespace zen::model
