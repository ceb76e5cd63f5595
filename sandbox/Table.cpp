/*
 * Reads tables from packed XML and answers lookups by key or by column values. Named and Exists go
 * through one cache that lasts as long as the process, so references to a named table, its rows
 * and its cells stay good. Cells keep their text and are parsed on each read, so a malformed
 * number shows up only when it is used. A missing table or column throws through Fail, while At
 * and First refuse the request.
 */
#include "sandbox/Table.h"

#include "base/Error.h"
#include "engine/assets/PackedContent.h"
#include "sandbox/Result.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>

namespace zen::sandbox {
namespace {

// The whole text must be the number: "12" passes, while "12a", " 7" and, for an int, "1.5" throw.
// So does a value out of range.
template <class Number>
Number Parse(const std::string& text) {
    Number value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (!text.empty() && (error != std::errc() || stop != end)) {
        Fail("\"{}\" is not a number of the expected kind", text);
    }
    return value;
}

template <class Number>
std::vector<Number> ParseAll(const std::vector<Cell>& cells) {
    std::vector<Number> numbers;
    for (const Cell& cell : cells) {
        numbers.push_back(Parse<Number>(cell.Text()));
    }
    return numbers;
}

// The first bundle that has the table supplies all of it; rows are not merged across bundles.
std::optional<Table> Read(std::string_view name) {
    for (const char* bundle : {"bundle_conf_1", "bundle_conf_common", "bundle_conf_sub"}) {
        if (const auto xml = PackedContent::ReadText(fmt::format("xmls/{}/{}", bundle, name))) {
            return Table(*xml);
        }
    }
    return std::nullopt;
}

// A missing table is remembered too, so it is searched for once. One that fails to parse throws
// before it is stored, and the next call reads it again.
const std::optional<Table>& Cached(std::string_view name) {
    static std::map<std::string, std::optional<Table>, std::less<>> tables;
    const auto found = tables.find(name);
    return (found != tables.end() ? found : tables.emplace(name, Read(name)).first)->second;
}

} // namespace

int Cell::Int() const { return Parse<int>(m_Text); }

int64_t Cell::Long() const { return Parse<int64_t>(m_Text); }

float Cell::Float() const { return Parse<float>(m_Text); }

// "1||2" gives "1", "" and "2", which Ints reads as 1, 0, 2. A separator at the very end adds no
// cell, so "1|2|" gives two.
std::vector<Cell> Cell::Split(char separator) const {
    std::vector<Cell> cells;
    for (size_t start = 0; start < m_Text.size();) {
        const size_t end = std::min(m_Text.find(separator, start), m_Text.size());
        cells.emplace_back(m_Text.substr(start, end - start));
        start = end + 1;
    }
    return cells;
}

std::vector<int> Cell::Ints(char separator) const { return ParseAll<int>(Split(separator)); }

std::vector<int64_t> Cell::Longs(char separator) const { return ParseAll<int64_t>(Split(separator)); }

const Cell& Row::operator[](std::string_view column) const {
    const auto found = m_Cells.find(column);
    if (found == m_Cells.end()) {
        Fail("Row {} has no column {}", m_Key.Text(), column);
    }
    return found->second;
}

const Table& Table::Named(std::string_view name) {
    const std::optional<Table>& table = Cached(name);
    if (!table) {
        Fail("There is no table {}", name);
    }
    return *table;
}

bool Table::Exists(std::string_view name) { return Cached(name).has_value(); }

Table::Table(std::string_view xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        Fail("A table does not parse: {}", parsed.description());
    }
    for (const pugi::xml_node element : document.document_element()) {
        Row& row = m_Rows.emplace_back();
        row.m_Key = Cell(element.first_child().child_value());
        for (const pugi::xml_node column : element) {
            row.m_Cells.emplace(column.name(), column.child_value());
        }
        // When rows share a key, Find reaches the first; the others are found through Rows or
        // Where. Positions are stored instead of pointers because m_Rows moves its rows as it
        // grows.
        m_RowOfKey.emplace(row.m_Key.Text(), m_Rows.size() - 1);
    }
}

// Keys are compared as text, so 3 finds "3" but not "03".
const Row* Table::Find(int id) const { return FindKey(std::to_string(id)); }

const Row& Table::At(int id) const {
    const Row* row = Find(id);
    Require(row, Result::NotFound);
    return *row;
}

// An empty cell counts as 0 and so matches a wanted 0. A row is dropped at its first mismatch,
// without reading its remaining filter columns. An empty filter returns all rows.
std::vector<const Row*> Table::Where(Filter filter) const {
    std::vector<const Row*> rows;
    for (const Row& row : m_Rows) {
        const auto holds = [&](const auto& wanted) { return row[wanted.first].Long() == wanted.second; };
        if (std::all_of(filter.begin(), filter.end(), holds)) {
            rows.push_back(&row);
        }
    }
    return rows;
}

const Row& Table::First(Filter filter) const {
    const std::vector<const Row*> rows = Where(filter);
    Require(!rows.empty(), Result::NotFound);
    return *rows.front();
}

const Cell& Table::Param(std::string_view key) {
    const Row* row = Named("conf_config_c").FindKey(key);
    if (!row) {
        Fail("There is no parameter {}", key);
    }
    return (*row)["conf_param"];
}

const Row* Table::FindKey(std::string_view key) const {
    const auto found = m_RowOfKey.find(key);
    return found == m_RowOfKey.end() ? nullptr : &m_Rows[found->second];
}

} // namespace zen::sandbox
