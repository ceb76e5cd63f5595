#pragma once

#include "engine/math/Vec3.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zen::model {

/// One line of a model, `word argument... option=value...`, with the lines of its { block }.
/// Every reader throws on what it cannot use.
class Statement {
public:
    int line = 0;
    std::string word;
    std::vector<std::string> arguments;
    std::vector<Statement> block;

    void SetOption(std::string name, std::string value) { m_Options[std::move(name)] = std::move(value); }

    /// The comma-separated numbers of an argument, of which there must be from `fewest` to `most`.
    std::vector<float> Argument(size_t index, size_t fewest, size_t most) const;

    bool Has(const std::string& option) const { return m_Options.contains(option); }
    std::string Text(const std::string& option, std::string_view fallback = {}) const;
    std::vector<float> Numbers(const std::string& option, size_t fewest, size_t most) const;
    float Number(const std::string& option, float fallback) const;
    int Count(const std::string& option, int fallback, int least) const;
    /// Three numbers, or one for all three.
    Vec3 Vector(const std::string& option, float fallback) const;

    /// Throws if an option was never read: it is misspelt, or means nothing here.
    void RejectUnreadOptions() const;

private:
    std::map<std::string, std::string> m_Options;
    mutable std::set<std::string> m_Read;
};

std::vector<Statement> ParseScript(std::string_view text);

} // namespace zen::model
