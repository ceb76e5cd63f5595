#pragma once

// Records to and from the Protocol Buffers wire format, and as text for logs. Safe on any thread.

#include "protocol/RecordPool.h"
#include "protocol/RecordType.h"

#include <utility>
#include <vector>

namespace zen {

std::string Encode(const RecordType& type, const void* record);
void DecodeInto(const RecordType& type, void* record, std::string_view bytes);
/// Decodes into a record whose sub-records and lists come from `pool`.
void DecodeInto(const RecordType& type, void* record, std::string_view bytes, RecordPool& pool);
std::string Dump(const RecordType& type, const void* record);
/// Every field's name and value, in the schema's order and defaults included, for an inspector that lists a record
/// line by line. Texts stand as they are, lists read "[a, b]", sub-records as their dump; secrets are masked.
std::vector<std::pair<std::string_view, std::string>> FieldTexts(const RecordType& type, const void* record);

/// Writes the fields in tag order, never packed, less those at their default, and then the unknown fields.
/// Throws Error if a list holds an empty Ptr.
template <Record T>
std::string Encode(const T& record) {
    return Encode(T::kType, &record);
}

/// Throws Error if the bytes are malformed or would take memory out of all proportion. A field with the wrong wire
/// type is kept as unknown, a text that is not UTF-8 reads as empty, and an enumeration keeps a number without a name.
template <Record T>
Ptr<T> Decode(std::string_view bytes) {
    // The record shares the blocks of its own sub-records: an envelope is too large for the heap's quick paths.
    RecordPool pool(bytes.size());
    Ptr<T> record = pool.New<T>();
    DecodeInto(T::kType, record.Get(), bytes, pool);
    return record;
}

/// A copy that shares no sub-record with the original, as a plain copy would.
template <Record T>
Ptr<T> Clone(const T& record) {
    return Decode<T>(Encode(record));
}

/// One line, such as `Position{k: 1, s: 7, x: 0.5}`. Defaults are left out; passwords, tokens and receipts are masked.
template <Record T>
std::string Dump(const T& record) {
    return Dump(T::kType, &record);
}

template <Record T>
std::vector<std::pair<std::string_view, std::string>> FieldTexts(const T& record) {
    return FieldTexts(T::kType, &record);
}

} // namespace zen
