#pragma once

#include "base/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

#include <span>

namespace zen {

/// Reads a template's attribute as a T, or throws. It runs once for each template, not for each instance.
/// Specialise it to give components fields of another type: `static T Parse(std::string_view text);`
template <class T>
struct FieldParser;

namespace detail {
bool ParseBoolField(std::string_view text);
int64_t ParseIntegerField(std::string_view text);
float ParseFloatField(std::string_view text);
Color ParseColorField(std::string_view text);
/// `least` to `most` numbers; those left out are 0. If `spread`, a single number stands for all.
Vec4 ParseVectorField(std::string_view text, int least, int most, bool spread);

constexpr int kFirstEnumerator = -1;
constexpr int kEnumeratorCount = 26;

template <auto Enumerator>
const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}
int ParseEnumField(std::string_view text, std::span<const char* const> signatures);
} // namespace detail

template <>
struct FieldParser<bool> {
    static bool Parse(std::string_view text) { return detail::ParseBoolField(text); }
};

template <std::integral T>
struct FieldParser<T> {
    static T Parse(std::string_view text) { return static_cast<T>(detail::ParseIntegerField(text)); }
};

template <std::floating_point T>
struct FieldParser<T> {
    static T Parse(std::string_view text) { return detail::ParseFloatField(text); }
};

template <>
struct FieldParser<std::string> {
    static std::string Parse(std::string_view text) { return std::string(text); }
};

template <>
struct FieldParser<Color> {
    static Color Parse(std::string_view text) { return detail::ParseColorField(text); }
};

/// "1 2 3"; one number stands for all.
template <int N>
struct FieldParser<glm::vec<N, float>> {
    static glm::vec<N, float> Parse(std::string_view text) { return detail::ParseVectorField(text, N, N, true); }
};

template <>
struct FieldParser<Rect> {
    static Rect Parse(std::string_view text) {
        const Vec4 numbers = detail::ParseVectorField(text, 4, 4, false);
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    }
};

/// An `enum class`, by number or by name ("top-left" is TopLeft). Names are known for the values -1 to 24.
template <class T>
requires std::is_enum_v<T>
struct FieldParser<T> {
    static T Parse(std::string_view text) {
        return [text]<int... I>(std::integer_sequence<int, I...>) {
            const char* const signatures[] = {detail::SignatureOf<static_cast<T>(I + detail::kFirstEnumerator)>()...};
            return static_cast<T>(detail::ParseEnumField(text, signatures));
        }
        (std::make_integer_sequence<int, detail::kEnumeratorCount>());
    }
};

/// "a | b | c"
template <class T>
struct FieldParser<List<T>> {
    static List<T> Parse(std::string_view text) {
        List<T> items;
        if (text.empty()) return items;
        for (const std::string& item : Split(text, '|')) items.Add(FieldParser<T>::Parse(Trim(item)));
        return items;
    }
};

/// Any asset, by its path; "" and "none" are no asset.
template <class T>
struct FieldParser<Ptr<T>> {
    static Ptr<T> Parse(std::string_view path) {
        if (path.empty() || path == "none") return {};
        if (Ptr<T> asset = Resources::Load<T>(path)) return asset;
        Fail("there is no {} \"{}\"", TypeName(typeid(T)), path);
    }
};

} // namespace zen
