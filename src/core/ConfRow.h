#pragma once

#include "core/SplitToList.h"
#include "core/Xml.h"

namespace zen {

/// The bundles that tables live in.
namespace ConfBundle {
/// One copy for each server type.
inline constexpr std::string_view kPerServer = "xmls/bundle_conf";
inline constexpr std::string_view kCommon = "xmls/bundle_conf_common";
inline constexpr std::string_view kSub = "xmls/bundle_conf_sub";
} // namespace ConfBundle

/// Where a table's rows are.
struct ConfSource {
    std::string ConfName; ///< The asset: "build_c".
    std::string TabName;  ///< The root element: "Build_Tab".
    std::string NodeName; ///< The row element: "Build".
    std::string_view BundleName = ConfBundle::kPerServer;
    /// Whether asking for a missing id gives nothing, rather than an error.
    bool AllowGetNullDataVO = false;
};

/// One row element of a table, read by column name. A number that is missing or malformed throws; a missing text or
/// list is empty.
class ConfRow : public XmlNode {
public:
    ConfRow(XmlNode element) : XmlNode(std::move(element)) {}

    /// All rows, for a table that is no TConfProxy. Throws if the table cannot be read.
    static List<ConfRow> Load(const ConfSource& source);
    static List<ConfRow> Parse(std::string_view xml, const ConfSource& source);

    bool Has(std::string_view column) const { return Find(column).has_value(); }

    int Int(std::string_view column) const { return Get<int>(column); }
    int64_t Long(std::string_view column) const { return Get<int64_t>(column); }
    uint64_t ULong(std::string_view column) const { return Get<uint64_t>(column); }
    float Float(std::string_view column) const { return Get<float>(column); }
    template <class E>
    E Enum(std::string_view column) const {
        return static_cast<E>(Int(column));
    }
    /// The cell as it stands.
    std::string String(std::string_view column) const { return std::string(Cell(column)); }
    /// The configuration text that the cell names, filled from this row: LMForConf::CombinLang.
    std::string Lang(std::string_view column) const;

    List<int> Ints(std::string_view column, char separator = '|') const { return Split<int>(column, separator); }
    template <CellValue T>
    List<T> Split(std::string_view column, char separator = '|') const {
        return ReadCell(column, [separator](std::string_view cell) { return SplitToList::Split<T>(cell, separator); });
    }
    template <CellValue T>
    T Get(std::string_view column) const {
        return ReadCell(column, &SplitToList::Convert<T>);
    }

private:
    std::optional<std::string_view> Find(std::string_view column) const;
    std::string_view Cell(std::string_view column) const { return Find(column).value_or(""); }

    template <class Read>
    auto ReadCell(std::string_view column, Read read) const {
        try {
            return read(Cell(column));
        } catch (const Error& error) {
            FailInColumn(column, error);
        }
    }
    [[noreturn]] void FailInColumn(std::string_view column, const Error& error) const;

    /// Where the next column is likely to be: rows are mostly read in the order of their columns.
    mutable void* m_Cursor = nullptr;
    /// 0 until the first lookup; 1 when every column has a name of its own, 2 when some repeat.
    mutable char m_Shape = 0;
};

} // namespace zen
