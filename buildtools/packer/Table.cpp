/*
 * Gathers CSV files into one table and prints it as XML. Append and Override both send a file
 * through Read, which takes the #table line, the headings and the rows, and turns an exception on
 * a line into an error at that line. FileTexts then moves the English of text columns into the
 * TextTable and leaves keys in the cells. The files share one column list that only grows at its
 * end, so column indexes stay valid, while rows read earlier may be shorter than the list.
 */
#include "Table.h"

#include "Csv.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace zen::packer {

namespace {

// The space is part of it, so a line such as "#tables" is an ordinary comment.
constexpr std::string_view kDirective = "#table ";
// Slots are numbered from 0, so ten of them still take one digit each.
constexpr size_t kMostSlots = 10;

const std::map<std::string_view, Column::Kind> kKinds = {
    {"", Column::Kind::Plain},          {"string", Column::Kind::String}, {"list", Column::Kind::String},
    {"text", Column::Kind::Text},       {"key", Column::Kind::Key},       {"uikey", Column::Kind::UiKey},
    {"picture", Column::Kind::Picture}, {"asset", Column::Kind::Asset},   {"row", Column::Kind::Row},
    {"rows", Column::Kind::Rows},
};

// While a file is being read, Read catches this and adds the position of the line.
template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Xml writes these names between angle brackets as they are, so characters that would break the
// markup are refused here. The unsigned char matters because std::isalnum is undefined for
// negative values.
std::string ElementName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())) || !std::ranges::all_of(name, isPlain)) {
        Reject("\"{}\" cannot be the name of an element", name);
    }
    return std::string(name);
}

// The number has to reach the end of the text, so "12a" fails. An empty text passes, as from_chars
// then stops where it began, and IsNumeric relies on that for unfilled cells.
bool IsNumber(std::string_view text) {
    double value = 0;
    return std::from_chars(text.data(), text.data() + text.size(), value).ptr == text.data() + text.size();
}

/// Turns each {d:column} of the text into a numbered slot, and returns the columns in the order of their numbers.
std::vector<std::string> NumberSlots(std::string& text) {
    std::vector<std::string> columns;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t colon = open + 2;
        const size_t close = text.find('}', open);
        // Exactly one character stands between the brace and the colon. Asking for the closing
        // brace beyond the colon also keeps text[colon] in range. Other braces stay as they are.
        if (close != std::string::npos && close > colon && text[colon] == ':') {
            columns.push_back(text.substr(colon + 1, close - colon - 1));
            // The colon is replaced along with the name: "{d:damage} in {s:time}" becomes "{d0} in
            // {s1}" and returns damage and time. A column named twice gets two numbers.
            text.replace(colon, close - colon, std::to_string(columns.size() - 1));
        }
    }
    return columns;
}

} // namespace

Column Column::Parse(std::string_view heading) {
    const size_t colon = heading.find(':');
    std::string_view kind = colon == std::string_view::npos ? "" : heading.substr(colon + 1);
    std::string_view target;
    // "icon:picture(ui/)" gives the name icon, the kind picture and the target "ui/". Without the
    // closing bracket the kind stays "picture(ui/" and is refused below.
    if (const size_t open = kind.find('('); open != std::string_view::npos && kind.ends_with(')')) {
        target = kind.substr(open + 1, kind.size() - open - 2);
        kind = kind.substr(0, open);
    }
    if (!kKinds.contains(kind)) {
        Reject("\"{}\" is no kind of column", kind);
    }
    return {ElementName(heading.substr(0, colon)), kKinds.at(kind), std::string(target)};
}

const std::string& Row::Cell(size_t column) const {
    // Static because the caller gets a reference to it.
    static const std::string kEmpty;
    return column < cells.size() ? cells[column] : kEmpty;
}

Table::Table(std::string name, TextTable& texts, Report& report)
    : m_Name(std::move(name)), m_Texts(&texts), m_Report(&report) {}

void Table::Append(const Source& source) {
    // Holds the rows from before this file only, so an id repeated within one file is no clash and
    // all of its rows are kept.
    std::map<std::string, size_t> earlier;
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        earlier.emplace(m_Rows[i].id, i);
    }
    std::map<std::string, int> uses;
    for (Row& row : Read(source)) {
        const auto first = earlier.find(row.id);
        if (first == earlier.end()) {
            const int repeat = uses[row.id]++;
            // Repeats within the file need text keys of their own: three rows with id 7 get
            // "item.name.7", "item.name.7.1" and "item.name.7.2".
            FileTexts(row, repeat == 0 ? "" : fmt::format(".{}", repeat));
            m_Rows.push_back(std::move(row));
        } else if (const Row& kept = m_Rows[first->second]; kept.cells != row.cells) {
            m_Report->Warning(row.where, fmt::format("{} is already defined at {}", row.id, kept.where));
        }
    }
}

void Table::Override(const Source& source, std::string_view variant) {
    for (Row& row : Read(source)) {
        // Must come before the gaps are filled below. The cells taken over from the old row
        // already hold keys, which would otherwise be filed as English texts.
        FileTexts(row, variant);
        const auto changed = std::ranges::find(m_Rows, row.id, &Row::id);
        if (changed == m_Rows.end()) {
            m_Rows.push_back(std::move(row));
            continue;
        }
        for (size_t column = 0; column < row.cells.size(); ++column) {
            // Empty means unchanged, so an override cannot blank a cell. The new row is at least
            // as wide as the old one, so no old cell is lost.
            if (row.cells[column].empty()) {
                row.cells[column] = changed->Cell(column);
            }
        }
        *changed = std::move(row);
    }
}

std::vector<Row> Table::Read(const Source& source) {
    std::vector<Row> rows;
    std::vector<size_t> columns;
    for (const Line& line : LinesOf(source)) {
        try {
            if (line.text.starts_with(kDirective)) {
                ReadNames(line.text.substr(kDirective.size()));
            } else if (line.text.starts_with('#')) {
                continue;
            } else if (columns.empty()) {
                columns = ReadHeadings(line.text);
            } else {
                rows.push_back(ReadRow(line.text, columns));
                rows.back().where = line.where;
            }
        } catch (const std::exception& error) {
            m_Report->Error(line.where, error.what());
            // Without headings the remaining lines cannot be matched to columns, so the file is
            // given up. After them, a bad line costs just itself.
            if (columns.empty()) {
                break;
            }
        }
    }
    return rows;
}

void Table::ReadNames(std::string_view directive) {
    const std::vector<std::string> names = Split(directive, ' ');
    if (names.size() != 2) {
        Reject("expected #table, the root element and the row element");
    }
    // The first file sets both names and later files have to repeat them.
    if (!m_RootElement.empty() && (m_RootElement != names[0] || m_RowElement != names[1])) {
        Reject("another file calls this table {} {}", m_RootElement, m_RowElement);
    }
    m_RootElement = ElementName(names[0]);
    m_RowElement = ElementName(names[1]);
}

std::vector<size_t> Table::ReadHeadings(std::string_view line) {
    // The names outlast a single file, so a #table line from an earlier file of this table also
    // satisfies this.
    if (m_RootElement.empty()) {
        Reject("a table starts with #table, its root element and its row element");
    }
    std::vector<size_t> columns;
    for (const std::string& heading : SplitCells(line)) {
        const Column column = Column::Parse(heading);
        // Equals the size of the list when the name is new. With the columns id and name known,
        // the headings id, price, name return 0, 2, 1.
        const size_t index = std::ranges::find(m_Columns, column.name, &Column::name) - m_Columns.begin();
        if (std::ranges::count(columns, index) > 0) {
            Reject("there are two columns {}", column.name);
        }
        if (index == m_Columns.size()) {
            m_Columns.push_back(column);
        } else if (m_Columns[index].kind == Column::Kind::Plain) {
            m_Columns[index] = column;
        } else if (column.kind != Column::Kind::Plain && column.kind != m_Columns[index].kind) {
            Reject("another file gives {} a different kind", column.name);
        }
        columns.push_back(index);
    }
    return columns;
}

Row Table::ReadRow(std::string_view line, const std::vector<size_t>& columns) const {
    std::vector<std::string> cells = SplitCells(line);
    if (cells.size() != columns.size()) {
        Reject("{} cells under {} columns", cells.size(), columns.size());
    }
    // The id is the file's first cell, whatever its column is called, and is copied before the
    // cells are moved. Columns that this file lacks stay empty.
    Row row{.where = {}, .id = cells.front(), .cells = std::vector<std::string>(m_Columns.size())};
    for (size_t i = 0; i < cells.size(); ++i) {
        row.cells[columns[i]] = std::move(cells[i]);
    }
    return row;
}

// Run once per row, as it overwrites the cell. In table skill, column desc, row 12, "Deals
// {d:damage}" is filed as "Deals {d0}" under "skill.desc.12", and the cell becomes
// "skill.desc.12,damage". The variant is added to the key without a separator, so it has to bring
// its own.
void Table::FileTexts(Row& row, std::string_view variant) {
    for (size_t column = 0; column < row.cells.size(); ++column) {
        std::string& cell = row.cells[column];
        if (m_Columns[column].kind != Column::Kind::Text || cell.empty()) {
            continue;
        }
        const std::string key = fmt::format("{}.{}.{}{}", m_Name, m_Columns[column].name, row.id, variant);
        const std::vector<std::string> slots = NumberSlots(cell);
        if (slots.size() > kMostSlots) {
            m_Report->Error(row.where, fmt::format("a text has at most {} slots", kMostSlots));
        }
        m_Texts->AddEnglish(row.where, key, cell);
        cell = key;
        for (const std::string& slot : slots) {
            cell.append(",").append(slot);
        }
    }
}

bool Table::IsNumeric(size_t column) const {
    using enum Column::Kind;
    const Column::Kind kind = m_Columns[column].kind;
    // The using enum above makes Row mean the kind here and hides the struct, hence the auto.
    return (kind == Plain || kind == Picture || kind == Asset || kind == Row) &&
           std::ranges::all_of(m_Rows, [column](const auto& row) { return IsNumber(row.Cell(column)); });
}

std::string Table::Xml() const {
    std::vector<std::string_view> fillers;
    for (size_t column = 0; column < m_Columns.size(); ++column) {
        // In a numeric column an empty cell is written as 0: "5", "", "7" come out as 5, 0, 7. One
        // cell that is not a number makes the gaps of the whole column stay empty.
        fillers.emplace_back(IsNumeric(column) ? "0" : "");
    }
    std::string xml = fmt::format("<{}>\n", m_RootElement);
    for (const Row& row : m_Rows) {
        xml += fmt::format("<{}>", m_RowElement);
        for (size_t column = 0; column < m_Columns.size(); ++column) {
            const std::string_view cell = row.Cell(column);
            AppendElement(xml, m_Columns[column].name, cell.empty() ? fillers[column] : cell);
        }
        xml += fmt::format("</{}>\n", m_RowElement);
    }
    return xml + fmt::format("</{}>\n", m_RootElement);
}

} // namespace zen::packer
