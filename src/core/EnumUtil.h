#pragma once

#include "base/Strings.h"

#include <initializer_list>
#include <utility>

namespace zen {

class EnumUtil {
public:
    template <class T>
    static constexpr uint32_t GetEnumValue(T value) {
        return static_cast<uint32_t>(value);
    }

    /// The value that the text names, in any case, or gives as a number. Throws if it does neither.
    template <class T>
    static T GetEnum(std::string_view strValue, std::initializer_list<std::pair<std::string_view, T>> names) {
        for (const auto& [name, value] : names) {
            if (EqualsIgnoreCase(name, Trim(strValue))) return value;
        }
        if (const std::optional<int> number = ParseInt(strValue)) return static_cast<T>(*number);
        Fail("\"{}\" is no {}", strValue, TypeName(typeid(T)));
    }
};

} // namespace zen
