#pragma once

#include "base/Ptr.h"

#include <string>

namespace zen {

/// A saved map position as windows, mail and chat handle it. It shares its position with the record it came from.
class MapMarkVO : public Object {
public:
    MapMarkVO() = default;
    explicit MapMarkVO(const Ptr<zen::BookmarkInfo>& info);

    /// A new record with this bookmark's fields and the same position object.
    Ptr<zen::BookmarkInfo> GetBookmarkInfo() const;

    /// 0 until the server has saved it.
    int id = 0;
    std::string title;
    int type = 0;
    Ptr<Position> pos;
    /// The record it was made from, if any.
    Ptr<zen::BookmarkInfo> BookmarkInfo;
};

} // namespace zen
