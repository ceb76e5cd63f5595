#pragma once

#include "base/List.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zen {

/// Nothing, a bool, a number or a text. An enumerator is reported by its name, so pass that.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::nullptr_t) {}
    AnalyticsValue(std::string text) : m_Value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : m_Value(std::string(text)) {}
    AnalyticsValue(const char* text) : m_Value(std::string(text)) {}
    template <class T>
    requires std::is_arithmetic_v<T> AnalyticsValue(T number) : m_Value(static_cast<Stored<T>>(number)) {}

    /// T is bool, int64_t (all other integers too), uint64_t, float, double or std::string.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&m_Value);
    }
    bool IsNull() const { return m_Value.index() == 0; }
    /// Empty for nothing; "True" or "False" for a bool.
    std::string ToString() const;

    bool operator==(const AnalyticsValue&) const = default;

private:
    template <class T>
    using Stored =
        std::conditional_t<std::is_integral_v<T> && !std::same_as<T, bool> && !std::same_as<T, uint64_t>, int64_t, T>;

    std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string> m_Value;
};

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;

    bool operator==(const AnalyticsParam&) const = default;
};

/// `{{"item_id", 7}, {"place", "store"}}`
using AnalyticsParams = List<AnalyticsParam>;

} // namespace zen
