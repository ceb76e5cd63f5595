/*
 * Reads and writes record fields by a dotted text path, guided by the run-time description of the
 * record type. SetField and GetField call themselves for nested records, and the helpers use up
 * the front of the same `path` view: first a field name, then an index if the field is a list. At
 * the last field the value is converted between text and the field's own C++ type.
 */
#include "sandbox/FieldPath.h"

#include "base/Strings.h"
#include "protocol/FieldValues.h"
#include "sandbox/Table.h"

namespace zen::sandbox {
namespace {

// Cuts the first step off `path`: "a.b" gives "a" and leaves "b". The last step has no dot behind
// it, so the minimum keeps remove_prefix from running past the end.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

const FieldInfo& TakeField(const RecordType& type, std::string_view& path) {
    const std::string_view name = TakeStep(path);
    for (const FieldInfo& field : type.fields) {
        // A field that holds no sub-records must end the path; with steps left over it counts as
        // not found.
        if (field.name == name && (field.holder || path.empty())) return field;
    }
    Fail("{} has no such field: {}", type.name, name);
}

size_t TakeIndex(const FieldInfo& field, std::string_view& path) {
    // A single sub-record takes no index from the path and is treated as entry 0.
    return field.repeated ? Cell(std::string(TakeStep(path))).Int() : 0;
}

template <class T>
T ValueOf(const Cell& cell) {
    if constexpr (std::is_same_v<T, std::string>) {
        return cell.Text();
    } else if constexpr (std::is_same_v<T, float>) {
        return cell.Float();
    } else {
        return static_cast<T>(cell.Long());
    }
}

template <class T>
constexpr bool kHasTextForm = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

} // namespace

void SetField(const RecordType& type, void* record, std::string_view path, const std::string& value) {
    const FieldInfo& field = TakeField(type, path);
    if (field.holder) {
        void* member = field.In(record);
        const size_t index = TakeIndex(field, path);
        const size_t count = field.holder->count(member);
        if (index > count) Fail("{} has only {} entries", field.name, count);
        // With two entries, 0 and 1 reach existing ones, 2 opens a new one and 3 has already
        // failed. An absent single sub-record has count 0, so its index 0 opens it too.
        void* inner = index == count ? field.holder->open(member) : const_cast<void*>(field.holder->at(member, index));
        if (!path.empty()) SetField(*field.holder->type, inner, path, value);
        return;
    }
    VisitValueType(field, [&]<class T>() {
        if constexpr (kHasTextForm<T>) {
            // Items are put one by one below, so the old ones must go first for the new list to
            // replace them.
            if (field.repeated) field.As<List<T>>(record).Clear();
            for (const Cell& item : field.repeated ? Cell(value).Split() : std::vector{Cell(value)}) {
                PutValue(field, record, ValueOf<T>(item));
            }
        } else {
            Fail("{} cannot be written as text", field.name);
        }
    });
}

std::string GetField(const RecordType& type, const void* record, std::string_view path) {
    const FieldInfo& field = TakeField(type, path);
    if (field.holder) {
        const size_t count = field.holder->count(field.In(record));
        if (path.empty()) return std::to_string(count);
        const size_t index = TakeIndex(field, path);
        return index < count ? GetField(*field.holder->type, field.holder->at(field.In(record), index), path) : "";
    }
    return VisitValueType(field, [&]<class T>() -> std::string {
        if constexpr (!kHasTextForm<T>) {
            Fail("{} cannot be read as text", field.name);
        } else if (field.repeated) {
            return Join(field.As<List<T>>(record).Map([](const T& item) { return fmt::to_string(item); }), "|");
        } else {
            return fmt::to_string(*static_cast<const T*>(field.In(record)));
        }
    });
}

} // namespace zen::sandbox
