/*
 * Declares the checker that follows references from table cells to assets, texts and rows of other
 * tables.
 */
#pragma once

#include "Table.h"

#include <set>

namespace zen::packer {

/// Checks that what the cells of the tables refer to exists.
class References {
public:
    // Keeps references to all four arguments, which must outlive this object.
    References(const AssetSet& assets, const TextTable& uiTexts, const TextTable& confTexts, Report& report);

    void Check(const std::map<std::string, Table>& tables);

private:
    void CheckCell(const Table& table, const Column& column, const Row& row, const std::string& cell);
    void CheckTextCell(const Table& table, const Row& row, const std::string& cell);
    void Require(bool exists, const Row& row, std::string_view what, std::string_view name);

    const AssetSet& m_Assets;
    const TextTable& m_UiTexts;
    const TextTable& m_ConfTexts;
    Report& m_Report;
    // The row ids by table name, filled by Check before it looks at a cell.
    std::map<std::string, std::set<std::string>> m_Ids;
    // Row position plus message of each error already given.
    std::set<std::string> m_Reported;
};

} // namespace zen::packer
