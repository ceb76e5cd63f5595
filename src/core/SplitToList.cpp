#include "core/SplitToList.h"

#include "base/Strings.h"

namespace zen {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, float>) {
        return ParseFloat(text);
    } else if constexpr (std::same_as<T, double>) {
        return ParseDouble(text);
    } else if constexpr (std::same_as<T, uint64_t>) {
        return ParseULong(text);
    } else {
        const std::optional<int64_t> number = ParseLong(text);
        if (!number || !std::in_range<T>(*number)) return std::nullopt;
        return static_cast<T>(*number);
    }
}

} // namespace

template <CellValue T>
T SplitToList::Convert(std::string_view strText) {
    std::optional<T> value = Parse<T>(strText);
    if (!value) Fail("\"{}\" is no {}", strText, TypeName(typeid(T)));
    return *std::move(value);
}

template <CellValue T>
List<T> SplitToList::Split(std::string_view strText, char cSeparator) {
    List<T> values;
    if (strText == " ") return values;
    while (!strText.empty()) {
        const std::string_view piece = strText.substr(0, strText.find(cSeparator));
        if (!piece.empty()) values.Add(Convert<T>(piece));
        strText.remove_prefix(std::min(piece.size() + 1, strText.size()));
    }
    return values;
}

template int SplitToList::Convert(std::string_view);
template uint32_t SplitToList::Convert(std::string_view);
template int64_t SplitToList::Convert(std::string_view);
template uint64_t SplitToList::Convert(std::string_view);
template float SplitToList::Convert(std::string_view);
template double SplitToList::Convert(std::string_view);
template std::string SplitToList::Convert(std::string_view);

template List<int> SplitToList::Split(std::string_view, char);
template List<uint32_t> SplitToList::Split(std::string_view, char);
template List<int64_t> SplitToList::Split(std::string_view, char);
template List<uint64_t> SplitToList::Split(std::string_view, char);
template List<float> SplitToList::Split(std::string_view, char);
template List<double> SplitToList::Split(std::string_view, char);
template List<std::string> SplitToList::Split(std::string_view, char);

} // namespace zen
