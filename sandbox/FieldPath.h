#pragma once

// Fields of records by name, for scripts. A path is field names and list indexes joined by dots, such as
// "pack_info.item_list.0.item_num". A list of numbers or texts is written with "|" between its items.

#include "protocol/RecordType.h"

namespace zen::sandbox {

/// Makes the sub-records on the way; an index may be one past the end of its list. Throws for a bad path or value.
void SetField(const RecordType& type, void* record, std::string_view path, const std::string& value);

/// A field below an absent sub-record reads as empty, and a sub-record or a list of them as how many there are.
std::string GetField(const RecordType& type, const void* record, std::string_view path);

} // namespace zen::sandbox
