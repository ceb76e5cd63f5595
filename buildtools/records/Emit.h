#pragma once

#include <string>

namespace zen {

class Schema;

/// The text of Records.h: the enumerations and the plain structs.
std::string EmitRecords(const Schema& schema);

/// The text of RecordTables.cpp: each record's description, reader and writer.
std::string EmitTables(const Schema& schema);

} // namespace zen
