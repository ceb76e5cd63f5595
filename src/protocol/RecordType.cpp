#include "protocol/RecordType.h"

#include <algorithm>

namespace zen {

std::string_view EnumType::NameOf(int32_t number) const {
    const auto found = std::ranges::lower_bound(values, number, {}, &Enumerator::number);
    return found != values.end() && found->number == number ? found->name : std::string_view();
}

} // namespace zen
