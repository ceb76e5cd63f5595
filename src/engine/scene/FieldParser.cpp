/*
 * Turns attribute text into the basic field types and fails with the offending text when it does
 * not fit. The FieldParser templates in the header call these functions and cast the results to
 * the type of the field.
 */
#include "engine/scene/FieldParser.h"

namespace zen::detail {

bool ParseBoolField(std::string_view text) {
    if (text != "true" && text != "false") Fail("\"{}\" is neither true nor false", text);
    return text == "true";
}

int64_t ParseIntegerField(std::string_view text) {
    if (const auto number = ParseLong(text)) return *number;
    Fail("\"{}\" is no whole number", text);
}

float ParseFloatField(std::string_view text) {
    if (const auto number = ParseFloat(text)) return *number;
    Fail("\"{}\" is no number", text);
}

Color ParseColorField(std::string_view text) {
    if (const auto color = Color::Parse(text)) return *color;
    Fail("\"{}\" is no colour", text);
}

Vec4 ParseVectorField(std::string_view text, int least, int most, bool spread) {
    const List<float> numbers = Words(text).Map(ParseFloatField);
    // With spread, "2" gives 2 in all four components, and the caller uses as many as it needs.
    if (spread && numbers.Count() == 1) return Vec4(numbers[0]);
    if (numbers.Count() < least || numbers.Count() > most) Fail("\"{}\" should be {} numbers", text, most);
    return {numbers.GetOr(0), numbers.GetOr(1), numbers.GetOr(2), numbers.GetOr(3)};
}

int ParseEnumField(std::string_view text, std::span<const char* const> signatures) {
    if (const auto number = ParseInt(text)) return *number;
    // Enumerators have no hyphens, so "top-left" becomes "topleft", which equals TopLeft when case
    // is ignored.
    const std::string wanted = Replace(text, "-", "");
    List<std::string> known;
    // Counts along with the signatures, so they must be in order of value, starting at
    // kFirstEnumerator.
    int value = kFirstEnumerator;
    for (std::string_view signature : signatures) {
        // It ends in "= Enum::Name]", or in "= (Enum)7]" for a value without a name.
        signature.remove_suffix(1);
        const std::string_view name = signature.substr(signature.find_last_of(": ") + 1);
        if (EqualsIgnoreCase(name, wanted)) return value;
        if (!Contains(name, ")")) known.Add(std::string(name));
        ++value;
    }
    Fail("\"{}\" is none of {}", text, Join(known, ", "));
}

} // namespace zen::detail
