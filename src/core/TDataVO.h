#pragma once

#include "base/Value.h"

#include <compare>

namespace zen {

/// A row of a configuration table. Rows, even of different tables, compare by id.
class TDataVO : public Object {
public:
    int ID = 0;

    bool operator==(const TDataVO& other) const { return ID == other.ID; }
    std::strong_ordering operator<=>(const TDataVO& other) const { return ID <=> other.ID; }

    bool Equals(const Value& pObject) const;
    /// -1, 0 or 1; any row comes after nothing. Throws for what is no row.
    int CompareTo(const Value& pObject) const;
    /// "ItemVO_7"
    std::string ToString() const override;
    int32_t GetHashCode() const;
};

} // namespace zen
