// The player's bookmarks of map positions.

#include "sandbox/Features.h"
#include "sandbox/features/Items.h"

namespace zen::sandbox {
namespace {

constexpr int kStartingRoom = 20;
constexpr int kRoomItem = 42;

// Creates the record on first use and keeps it in the player's data, so callers never meet a
// missing one.
DBBookmarkInfo& Bookmarks(const Player& player) {
    Ptr<DBBookmarkInfo>& record = player.Data().bookmark_info;
    if (!record) record = New<DBBookmarkInfo>();
    return *record;
}

// Sets the limit only while it is 0, so running it at each login leaves room that was added later
// untouched.
void GiveRoom(Player& player) {
    DBBookmarkInfo& marks = Bookmarks(player);
    if (marks.max_num == 0) marks.max_num = kStartingRoom;
}

void AddRoom(const CmdReqAddBookmarkCap& req, CmdRspAddBookmarkCap& rsp, Player& player) {
    Require(req.item_id == kRoomItem, Result::BadRequest);
    rsp.item_info = SpendItem(player, kRoomItem);
    DBBookmarkInfo& marks = Bookmarks(player);
    marks.max_num += Table::Named("items_c").At(kRoomItem)["item_param1"].Int();
    rsp.bookmark_cap = marks.max_num;
    rsp.cash = player.Cash();
}

void Add(const CmdReqAddBookmark& req, CmdRspAddBookmark& rsp, Player& player) {
    Require(req.bookmark_info && req.bookmark_info->position, Result::BadRequest);
    DBBookmarkInfo& marks = Bookmarks(player);
    // With room for 20, the twentieth bookmark is taken while 19 are held, and the next is
    // refused.
    Require(marks.bookmark_info_list.Count() < marks.max_num, Result::LimitReached);
    const Position& place = *req.bookmark_info->position;
    // Two bookmarks clash only if all four coordinates are exactly equal; title and type don't
    // matter.
    Require(!marks.bookmark_info_list.Any([&](const Ptr<BookmarkInfo>& mark) {
        const Position& other = *mark->position;
        return other.k == place.k && other.s == place.s && other.x == place.x && other.y == place.y;
    }),
            Result::AlreadyDone);
    // Works on a new record, whose id is then overwritten with the server's own, so an id sent by
    // the client has no effect.
    const auto mark = Share(BookmarkInfo(*req.bookmark_info));
    mark->intst_id = player.NextId("bookmark");
    marks.bookmark_info_list.Add(mark);
    rsp.bookmark_info = mark;
}

// The number of removed records tells whether the id existed.
void Delete(const CmdReqDeleteBookmark& req, CmdRspDeleteBookmark& rsp, Player& player) {
    Require(Bookmarks(player).bookmark_info_list.RemoveAll(
                [&](const Ptr<BookmarkInfo>& mark) { return mark->intst_id == req.inst_id; }) > 0,
            Result::NotFound);
    rsp.inst_id = req.inst_id;
}

/// A renamed bookmark goes to the end of the list.
void Change(const CmdReqChangeBookmark& req, CmdRspChangeBookmark& rsp, Player& player) {
    List<Ptr<BookmarkInfo>>& list = Bookmarks(player).bookmark_info_list;
    // This Ptr holds the record while it is out of the list between Remove and Add.
    const Ptr<BookmarkInfo> mark = list.FindBy(&BookmarkInfo::intst_id, req.inst_id);
    Require(bool(mark), Result::NotFound);
    list.Remove(mark);
    mark->title = req.title;
    mark->type = req.type;
    list.Add(mark);
    rsp.bookmark_info = mark;
}

} // namespace

void AddBookmarks(Rulebook& rules) {
    rules.OnNewPlayer(GiveRoom);
    rules.OnLogin(GiveRoom);
    rules.On(AddRoom);
    rules.On(Add);
    rules.On(Delete);
    rules.On(Change);
}

} // namespace zen::sandbox
