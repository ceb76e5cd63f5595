#pragma once

#include "base/OrderedMap.h"
#include "core/ConfRow.h"

namespace zen {

template <class Row>
using KeyedRows = OrderedMap<int, Ptr<Row>>;

/// Reads a table that is no TConfProxy into a map from key to row, in the order of the table's text; a later row of
/// a key takes the earlier one's place. The new map replaces `rows` before the first row is read, so a table that
/// fails part way keeps the rows before the fault. Throws as ConfRow::Load and `read` do.
template <class Row, class Read, class Key>
void LoadKeyedRows(Ptr<KeyedRows<Row>>& rows, const ConfSource& source, Read read, Key keyOf) {
    rows = New<KeyedRows<Row>>();
    for (const ConfRow& element : ConfRow::Load(source)) {
        const Ptr<Row> row = read(element);
        rows->Set(keyOf(*row), row);
    }
}

} // namespace zen
