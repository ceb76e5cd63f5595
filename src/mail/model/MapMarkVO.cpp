/*
 * Converts a bookmark record to a MapMarkVO and back, field by field.
 */
#include "mail/model/MapMarkVO.h"

namespace zen {

// info must not be null.
MapMarkVO::MapMarkVO(const Ptr<zen::BookmarkInfo>& info)
    : id(info->intst_id), title(info->title), type(info->type), pos(info->position), BookmarkInfo(info) {}

Ptr<zen::BookmarkInfo> MapMarkVO::GetBookmarkInfo() const {
    return Share(zen::BookmarkInfo{.intst_id = id, .type = type, .title = title, .position = pos});
}

} // namespace zen
