// Lays out the research tree of each tab from the research table, and writes the research view's template: a column
// for each depth of prerequisites, a place for each line of research, and a connector for each prerequisite.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A step less the node's size is the gap: 68 between columns, where the connectors run, and 28
// between rows.
constexpr int kColumnStep = 300;
constexpr int kRowStep = 176;
constexpr int kNodeWidth = 232;
constexpr int kNodeHeight = 148;
constexpr int kMargin = 48;
constexpr int kLineWidth = 4;

std::string Trim(std::string text) {
    // Carriage returns count as blanks, so tables with Windows line ends read the same. A blank
    // text is answered before substr, which would throw on npos.
    const auto begin = text.find_first_not_of(" \t\r");
    const auto end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

/// A line of the table split into cells; commas inside double quotes stay.
std::vector<std::string> Cells(const std::string& line) {
    // Starting with one cell keeps empty ones: "a,,b" gives three cells, the middle one empty. The
    // quotes themselves are dropped, and blanks at the ends go even from a quoted cell.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    for (auto& cell : cells) cell = Trim(cell);
    return cells;
}

std::vector<int> Numbers(const std::string& cell) {
    std::vector<int> numbers;
    std::stringstream stream(cell);
    for (std::string piece; std::getline(stream, piece, '|');) {
        // Empty pieces are skipped because stoi throws on them: "101|205|" gives 101 and 205.
        // Other text that does not begin with a number still throws, and main reports it.
        if (!Trim(piece).empty()) numbers.push_back(std::stoi(piece));
    }
    return numbers;
}

// One line of research, gathered from all its rows in the table. A depth of 0 means not yet worked
// out; x and y are the centre of its place, measured from the left edge and the middle height of
// the panel.
struct Line {
    int type = 0;
    std::set<int> before; ///< The lines whose levels it needs.
    int depth = 0;
    int x = 0;
    int y = 0;
};

// The longest chain of prerequisites that ends at this line, counting the line itself, so a line
// without any has depth 1. The result is stored and later calls return it at once. The guard ends
// the recursion when lines need each other in a circle.
int DepthOf(std::map<int, Line>& lines, int id, int guard = 0) {
    Line& line = lines.at(id);
    if (line.depth > 0 || guard > 64) return line.depth;
    int depth = 1;
    for (const int other : line.before) {
        // A prerequisite that the table does not hold is ignored, while one from another tab still
        // counts and can push a line to the right in its own tab.
        if (lines.contains(other)) depth = std::max(depth, DepthOf(lines, other, guard + 1) + 1);
    }
    return line.depth = depth;
}

// The first line that is neither blank nor a # comment is the header. Rows with the same
// tech_subtype merge into one entry: their prerequisites add up, and the type is that of the last
// row.
std::map<int, Line> ReadLines(const std::string& path) {
    std::ifstream file(path);
    std::map<int, Line> lines;
    std::vector<std::string> header;
    for (std::string text; std::getline(file, text);) {
        if (Trim(text).empty() || text[0] == '#') continue;
        const auto cells = Cells(text);
        if (header.empty()) {
            header = cells;
            continue;
        }
        // A header matches by its beginning, so it may carry more text after the name. A row too
        // short to reach the column fails like a missing column.
        const auto column = [&](std::string_view name) {
            for (size_t i = 0; i < header.size(); ++i) {
                if (header[i].starts_with(name) && i < cells.size()) return cells[i];
            }
            throw std::runtime_error("research table: no column " + std::string(name));
        };
        const int id = std::stoi(column("tech_subtype"));
        Line& line = lines[id];
        line.type = std::stoi(column("tech_type"));
        for (const int row : Numbers(column("tech_pretech"))) {
            if (row / 100 != id) line.before.insert(row / 100);
        }
    }
    return lines;
}

// The map writes attributes in alphabetical order, so equal input gives equal text. Values go in
// as they are and must already be valid between XML quotes.
std::string Element(const std::string& name, const std::map<std::string, std::string>& attributes,
                    const std::string& inner = "") {
    std::ostringstream out;
    out << "<" << name;
    for (const auto& [key, value] : attributes) out << " " << key << "=\"" << value << "\"";
    if (inner.empty()) {
        out << "/>";
    } else {
        out << ">" << inner << "</" << name << ">";
    }
    return out.str();
}

std::string Point(double x, double y) {
    std::ostringstream out;
    // The casts cut towards zero: 87.5 becomes 87 and -87.5 becomes -87.
    out << static_cast<int>(x) << " " << static_cast<int>(y);
    return out.str();
}

/// The content panel of one tab.
std::string Tab(int type, std::map<int, Line>& lines) {
    std::map<int, std::vector<int>> columns;
    for (auto& [id, line] : lines) {
        // The map of lines is walked by id, so each column holds its ids in ascending order from
        // row 0.
        if (line.type == type) columns[DepthOf(lines, id)].push_back(id);
    }
    for (auto& [depth, ids] : columns) {
        for (size_t row = 0; row < ids.size(); ++row) {
            Line& line = lines.at(ids[row]);
            // Depth 1 gives 48 + 116 = 164, and each further depth adds 300.
            line.x = kMargin + kNodeWidth / 2 + (depth - 1) * kColumnStep;
            // Centres the column on height 0, with row 0 at the largest y: two lines stand at 88
            // and -88, three at 176, 0 and -176.
            line.y = static_cast<int>((static_cast<double>(row) - (ids.size() - 1) / 2.0) * -kRowStep);
        }
    }
    std::ostringstream out;
    // The names of the connectors that leave each line. The places written further down refer to
    // them, so the connectors must be made first.
    std::map<int, std::vector<std::string>> outgoing;
    for (const auto& [id, line] : lines) {
        if (line.type != type) continue;
        for (const int from : line.before) {
            // A connector needs both ends in this tab.
            if (!lines.contains(from) || lines.at(from).type != type) continue;
            const Line& start = lines.at(from);
            // From the right edge of the prerequisite to the left edge of the line that needs it.
            // With neighbouring columns and a rise of 88, dx is 348 - 280 = 68, the length 111 and
            // the angle 52 degrees.
            const double x0 = start.x + kNodeWidth / 2.0;
            const double x1 = line.x - kNodeWidth / 2.0;
            const double dx = x1 - x0;
            const double dy = line.y - start.y;
            const double length = std::hypot(dx, dy);
            const double angle = std::atan2(dy, dx) * 180 / 3.14159265358979;
            const std::string name = "Line_" + std::to_string(from) + "_" + std::to_string(id);
            outgoing[from].push_back(name);
            out << "      "
                << Element("kit.Art", {{"name", name},
                                       {"anchor", "0 0.5 0 0.5"},
                                       {"pivot", "0.5 0.5"},
                                       {"pos", Point((x0 + x1) / 2, (start.y + line.y) / 2.0)},
                                       {"rot", "0 0 " + std::to_string(static_cast<int>(std::lround(angle)))},
                                       {"size", Point(length, kLineWidth)},
                                       {"picture", "skin/plate"},
                                       {"color", "accent"}})
                << "\n";
        }
    }
    int width = 0;
    for (const auto& [id, line] : lines) {
        if (line.type != type) continue;
        // The right edge of the furthest place plus the margin: two columns make 464 + 116 + 48 =
        // 628.
        width = std::max(width, line.x + kNodeWidth / 2 + kMargin);
        // The place below links to its halo by this name, so both must use the same text.
        const std::string halo = "Halo_" + std::to_string(id);
        out << "      "
            << Element("kit.Glow", {{"name", halo},
                                    {"anchor", "0 0.5 0 0.5"},
                                    {"pivot", "0.5 0.5"},
                                    {"pos", Point(line.x, line.y)},
                                    {"size", Point(kNodeWidth + 40, kNodeHeight + 40)},
                                    {"color", "accent/0.35"}})
            << "\n";
        std::string finished;
        for (const auto& name : outgoing[id]) finished += (finished.empty() ? "" : " | ") + name;
        std::map<std::string, std::string> place = {{"m_Class", std::to_string(id)},
                                                    {"m_ResearchRender", "ui/research/ResearchRender"},
                                                    {"m_UnlockArrary", halo}};
        // A line that no other line in the tab needs gets no such attribute, rather than an empty
        // one.
        if (!finished.empty()) place["m_FinishedArrary"] = finished;
        out << "      "
            << Element("Node",
                       {{"name", "Place_" + std::to_string(id)},
                        {"anchor", "0 0.5 0 0.5"},
                        {"pivot", "0.5 0.5"},
                        {"pos", Point(line.x, line.y)},
                        {"size", Point(kNodeWidth, kNodeHeight)}},
                       Element("ResearchRenderPosDelegate", place))
            << "\n";
    }
    std::ostringstream panel;
    // The panel of type 1 starts active and the others start hidden.
    panel << "    <Node name=\"Type" << type << "\" anchor=\"stretch-left\" size=\"" << width << " 0\""
          << (type == 1 ? "" : " active=\"false\"") << ">\n"
          << out.str() << "    </Node>\n";
    return panel.str();
}

std::string View(std::map<int, Line>& lines) {
    // The set gives each type once, in ascending order, so tabs and panels come in the same order.
    std::set<int> types;
    for (const auto& [id, line] : lines) types.insert(line.type);
    std::string tabs;
    std::string panels;
    for (const int type : types) {
        tabs += "      <kit.Tab name=\"Tab" + std::to_string(type) + "\"><ResearchTypeButton m_Type=\"" +
                std::to_string(type) + "\" m_DisableSprite=\"skin/tab\"/></kit.Tab>\n";
        panels += Tab(type, lines);
    }
    // If the frame cannot be read, the text stays empty and the first put throws for its missing
    // mark.
    std::ifstream frame(ZEN_RESEARCH_FRAME);
    std::stringstream text;
    text << frame.rdbuf();
    std::string view = text.str();
    // Replaces the first occurrence. The marks include their line break, so nothing of the
    // marker's line stays behind.
    const auto put = [&](const std::string& mark, const std::string& what) {
        const auto at = view.find(mark);
        if (at == std::string::npos) throw std::runtime_error("research view frame: no " + mark);
        view.replace(at, mark.size(), what);
    };
    put("<!--TABS-->\n", tabs);
    put("<!--TREES-->\n", panels);
    return view;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: research_tree FOLDER\n";
        return 2;
    }
    try {
        auto lines = ReadLines(ZEN_RESEARCH_TABLE);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "ui" / "research";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "ResearchView.xml") << View(lines);
    } catch (const std::exception& error) {
        std::cerr << "research_tree: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
