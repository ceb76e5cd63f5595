#pragma once

#include "base/Value.h"

namespace zen {

class DataProviderUtil {
public:
    /// A typed list as the rows of a list view. The items are shared, the list is not.
    template <class T>
    static List<Value> GetDataProvier(const List<T>& pSourceList) {
        return List<Value>::From(pSourceList);
    }
};

} // namespace zen
