/*
 * Looks up what table cells name and reports what is missing. Check first collects the row ids of
 * all tables and then sends each filled cell to CheckCell, which picks the look-up by the column's
 * kind. The results all end in Require, which turns a failed one into an error at the row. The
 * assets and texts are consulted during Check, so they have to be filled before it runs.
 */
#include "References.h"

#include "Csv.h"

#include <fmt/format.h>

#include <algorithm>

namespace zen::packer {

namespace {

std::string PathOf(const Column& column, std::string_view cell) {
    if (column.target.find('*') == std::string::npos) {
        return column.target + std::string(cell);
    }
    std::string path;
    for (const char c : column.target) {
        path += c == '*' ? cell : std::string_view(&c, 1);
    }
    return path;
}

} // namespace

References::References(const AssetSet& assets, const TextTable& uiTexts, const TextTable& confTexts, Report& report)
    : m_Assets(assets), m_UiTexts(uiTexts), m_ConfTexts(confTexts), m_Report(report) {}

void References::Check(const std::map<std::string, Table>& tables) {
    for (const auto& [path, table] : tables) {
        for (const Row& row : table.Rows()) {
            // Collected in a pass of its own because a row may refer to a table that comes later.
            // Tables of the same name pool their ids, whatever their paths.
            m_Ids[table.Name()].insert(row.id);
        }
    }
    for (const auto& [path, table] : tables) {
        for (const Row& row : table.Rows()) {
            for (size_t column = 0; column < row.cells.size(); ++column) {
                // An empty cell or "0" refers to nothing. A row never has more cells than the
                // table has columns, so the index below is in range.
                if (const std::string& cell = row.cells[column]; !cell.empty() && cell != "0") {
                    CheckCell(table, table.Columns()[column], row, cell);
                }
            }
        }
    }
}

void References::CheckCell(const Table& table, const Column& column, const Row& row, const std::string& cell) {
    switch (column.kind) {
    case Column::Kind::Plain:
    case Column::Kind::String: return;
    case Column::Kind::Text:
    case Column::Kind::Key: return CheckTextCell(table, row, cell);
    case Column::Kind::UiKey: return Require(m_UiTexts.Has(cell), row, "interface text", cell);
    case Column::Kind::Picture:
        return Require(m_Assets.Has(PathOf(column, cell), ".svg"), row, "picture", PathOf(column, cell));
    case Column::Kind::Asset: return Require(m_Assets.Has(PathOf(column, cell)), row, "asset", PathOf(column, cell));
    case Column::Kind::Row:
    case Column::Kind::Rows:
        for (const std::string& id : Split(cell, '|')) {
            // In "3|0|5" the 0 is let through. A target that names no table gets an empty set
            // here, so its other ids are all reported.
            Require(id == "0" || m_Ids[column.target].contains(id), row, column.target + " row", id);
        }
    }
}

void References::CheckTextCell(const Table& table, const Row& row, const std::string& cell) {
    const std::vector<std::string> items = Split(cell, ',');
    for (size_t i = 0; i < items.size(); ++i) {
        // The form is the one Table::FileTexts writes: "skill.desc.12,damage,@unit" needs the
        // texts "skill.desc.12" and "unit" and a column "damage" in the same table.
        if (i == 0 || items[i].starts_with('@')) {
            const std::string key = items[i].substr(i == 0 ? 0 : 1);
            Require(m_ConfTexts.Has(key), row, "configuration text", key);
        } else {
            Require(std::ranges::count(table.Columns(), items[i], &Column::name) > 0, row, "column", items[i]);
        }
    }
}

void References::Require(bool exists, const Row& row, std::string_view what, std::string_view name) {
    if (exists) {
        return;
    }
    // A table of both server types is checked twice.
    const std::string message = fmt::format("there is no {} \"{}\"", what, name);
    if (m_Reported.insert(row.where + message).second) {
        m_Report.Error(row.where, message);
    }
}

} // namespace zen::packer
