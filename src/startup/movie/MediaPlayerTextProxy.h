#pragma once

#include "base/List.h"
#include "core/TDataVO.h"

namespace zen {

/// One subtitle of the opening movie, in the interface language. Times are seconds from the start of playing.
class MediaPlayerTextVO : public TDataVO {
public:
    std::string Text;
    float StartTime = 0;
    float EndTime = 0;

    float Livetime() const { return EndTime - StartTime; }
};

/// The subtitles of the opening movie, in the order of their file, read on first request.
class MediaPlayerTextProxy {
public:
    static constexpr const char* kAsset = "lang/mediaPlayerText";

    static const List<Ptr<MediaPlayerTextVO>>& GetDataVOList();
    static void Clear();
    /// Stands in for the file until Clear, as a test's fixture.
    static void SetDataVOList(List<Ptr<MediaPlayerTextVO>> lines) { g_List = std::move(lines); }

    /// The rows of such a file. A row without the current language takes the first one's; a time that is not two
    /// numbers joined by "|" leaves both times at 0.
    static List<Ptr<MediaPlayerTextVO>> Parse(std::string_view text);

private:
    static inline std::optional<List<Ptr<MediaPlayerTextVO>>> g_List;
};

} // namespace zen
