#pragma once

#include "core/TService.h"

namespace zen {

class MapMarkVO;

/// The player's bookmarks of map positions. The list and its capacity live in the login reply; this service asks the
/// server to change them and patches that record from the replies. It starts on first use, after login.
class MapMarkService : public TService<MapMarkService> {
public:
    static constexpr Event<> ADD_MAPMARK_MAX_SUCCESS = "ADD_MAPMARK_MAX_SUCCESS";
    static constexpr Event<> ADD_MAPMARK_SUCCESS = "ADD_MAPMARK_SUCCESS";
    /// The bookmark's id.
    static constexpr Event<int> DELETE_MAPMARK_SUCCESS = "DELETE_MAPMARK_SUCCESS";
    /// The bookmark as it is now.
    static constexpr Event<Ptr<BookmarkInfo>> CHANGE_MAPMARK_SUCCESS = "CHANGE_MAPMARK_SUCCESS";
    /// The item that buys more room.
    static constexpr int kCapacityItem = 42;

    uint32_t reqBuyMapMarkMax(int nItemID);
    uint32_t reqAddMapMark(const MapMarkVO& vo);
    uint32_t reqDelMapMark(int nMapMarkID);
    /// Only the title and the type change; a bookmark keeps its place.
    uint32_t reqChangeMapMark(const MapMarkVO& vo);
    /// Refuses, with an alert, a place that is saved already.
    uint32_t addMapMark(const MapMarkVO& vo);

    List<Ptr<MapMarkVO>> getAllMapMarkVO() const;
    static Ptr<MapMarkVO> getVOByInfo(const BookmarkInfo& info);
    /// The player's record, or nothing before login.
    static Ptr<DBBookmarkInfo> Record();
    int Count() const;
    int Capacity() const;

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

protected:
    void OnInitialize() override;

private:
    void OnCapacityBought(const CmdRspAddBookmarkCap& reply);
    void OnAdded(const CmdRspAddBookmark& reply);
    void OnDeleted(const CmdRspDeleteBookmark& reply);
    void OnChanged(const CmdRspChangeBookmark& reply);
};

} // namespace zen
