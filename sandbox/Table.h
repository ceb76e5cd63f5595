#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zen::sandbox {

/// A table cell, a parameter or a seed's argument. An empty one reads as 0 or as an empty list; a malformed one throws.
class Cell {
public:
    explicit Cell(std::string text = {}) : m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }
    int Int() const;
    int64_t Long() const;
    float Float() const;
    std::vector<Cell> Split(char separator = '|') const;
    std::vector<int> Ints(char separator = '|') const;
    std::vector<int64_t> Longs(char separator = '|') const;

private:
    std::string m_Text;
};

class Row {
public:
    /// The first column.
    int Id() const { return m_Key.Int(); }

    /// Throws for a column that the table lacks.
    const Cell& operator[](std::string_view column) const;

private:
    friend class Table;

    Cell m_Key;
    std::map<std::string, Cell, std::less<>> m_Cells;
};

/// One of the game's tables, read from the packed content: `Table::Named("build_c").At(3)["build_time"].Int()`.
class Table {
public:
    /// Looks in the bundle of type 1 servers, then in the common and the sub bundle. Throws when there is none.
    static const Table& Named(std::string_view name);
    static bool Exists(std::string_view name);

    explicit Table(std::string_view xml);

    const std::vector<Row>& Rows() const { return m_Rows; }

    /// Null when there is no such row.
    const Row* Find(int id) const;

    /// Refuses the request with NotFound when there is no such row.
    const Row& At(int id) const;

    /// The rows that hold all these values, in table order: `Where({{"build_id", 3}, {"build_level", 2}})`.
    using Filter = std::initializer_list<std::pair<std::string_view, int64_t>>;
    std::vector<const Row*> Where(Filter filter) const;

    /// The first of those. Refuses the request with NotFound when there is none.
    const Row& First(Filter filter) const;

    /// A value of the parameter table. Throws for an unknown key.
    static const Cell& Param(std::string_view key);

private:
    const Row* FindKey(std::string_view key) const;

    std::vector<Row> m_Rows;
    std::map<std::string, size_t, std::less<>> m_RowOfKey;
};

} // namespace zen::sandbox
