#pragma once

#include "TextTable.h"

namespace zen::packer {

struct Column {
    enum class Kind { Plain, String, Text, Key, UiKey, Picture, Asset, Row, Rows };

    /// Reads "name" or "name:kind" or "name:kind(target)". Throws on anything else.
    static Column Parse(std::string_view heading);

    std::string name;
    Kind kind = Kind::Plain;
    std::string target; ///< The path prefix or the table that the cells refer to.
};

struct Row {
    /// The cell of a column, which is empty where the row's file lacks the column.
    const std::string& Cell(size_t column) const;

    std::string where;
    std::string id;
    std::vector<std::string> cells;
};

/// One configuration table, gathered from any number of CSV files.
class Table {
public:
    /// The English of `text` columns goes to `texts`.
    Table(std::string name, TextTable& texts, Report& report);

    /// Appends the file's rows, but for those whose id an earlier file has.
    void Append(const Source& source);

    /// Changes the filled cells of the rows with the file's ids and appends the others. `variant` keeps the keys of
    /// its texts apart from those of the cells they replace.
    void Override(const Source& source, std::string_view variant);

    const std::string& Name() const { return m_Name; }
    const std::vector<Column>& Columns() const { return m_Columns; }
    const std::vector<Row>& Rows() const { return m_Rows; }

    std::string Xml() const;

private:
    std::vector<Row> Read(const Source& source);
    void ReadNames(std::string_view directive);
    std::vector<size_t> ReadHeadings(std::string_view line);
    Row ReadRow(std::string_view line, const std::vector<size_t>& columns) const;
    void FileTexts(Row& row, std::string_view variant);
    bool IsNumeric(size_t column) const;

    std::string m_Name;
    TextTable* m_Texts;
    Report* m_Report;
    std::string m_RootElement;
    std::string m_RowElement;
    std::vector<Column> m_Columns;
    std::vector<Row> m_Rows;
};

} // namespace zen::packer
