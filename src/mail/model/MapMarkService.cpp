/*
 * Keeps the player's bookmark list in step with the server. The req methods only send a command;
 * the list inside the login data changes later, when OnSeverMsg gets a successful reply and hands
 * it to the matching handler, which patches the record and then dispatches an event. Every reader
 * goes through Record() on each call, so no second copy of the list is held here. Without login
 * data the readers see an empty list and a capacity of 0.
 */
#include "mail/model/MapMarkService.h"

#include "core/LM.h"
#include "core/ResourceEnum.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "mail/model/MapMarkVO.h"
#include "net/HeardCommands.h"
#include "protocol/ProtoExtensionMethods.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {} // namespace

void MapMarkService::OnInitialize() {
    TService::OnInitialize();
    m_IsInit = true;
}

Ptr<DBBookmarkInfo> MapMarkService::Record() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return nullptr;
    // A reference into the login data, so that a record made on the next line is stored there and
    // later calls find the same one.
    Ptr<DBBookmarkInfo>& record = login->Home()->bookmark_info;
    if (!record) record = New<DBBookmarkInfo>();
    return record;
}

int MapMarkService::Count() const {
    const Ptr<DBBookmarkInfo> record = Record();
    return record ? record->bookmark_info_list.Count() : 0;
}

int MapMarkService::Capacity() const {
    const Ptr<DBBookmarkInfo> record = Record();
    return record ? record->max_num : 0;
}

uint32_t MapMarkService::reqBuyMapMarkMax(int nItemID) { return Send(CmdReqAddBookmarkCap{.item_id = nItemID}); }

uint32_t MapMarkService::reqAddMapMark(const MapMarkVO& vo) {
    // The request gets a Position of its own with just k, s, x and y filled in; a bookmark without
    // a pos sends the default one.
    const auto place = New<Position>();
    if (vo.pos) *place = Position{.k = vo.pos->k, .s = vo.pos->s, .x = vo.pos->x, .y = vo.pos->y};
    return Send(CmdReqAddBookmark{.bookmark_info = Share(BookmarkInfo{
                                      .intst_id = vo.id, .type = vo.type, .title = vo.title, .position = place})});
}

uint32_t MapMarkService::reqDelMapMark(int nMapMarkID) { return Send(CmdReqDeleteBookmark{.inst_id = nMapMarkID}); }

uint32_t MapMarkService::reqChangeMapMark(const MapMarkVO& vo) {
    return Send(CmdReqChangeBookmark{.inst_id = vo.id, .type = vo.type, .title = vo.title});
}

uint32_t MapMarkService::addMapMark(const MapMarkVO& vo) {
    const Ptr<DBBookmarkInfo> record = Record();
    // Compares with the local list, which holds what the server has confirmed so far. Without a
    // record or a pos there is nothing to compare, and the request goes out.
    const bool saved = record && vo.pos && record->bookmark_info_list.Any([&](const Ptr<BookmarkInfo>& each) {
        return each && each->position && IsEquals(*each->position, *vo.pos);
    });
    if (saved) {
        Alert::Show(nullptr, LM::GetText("com@mapMarkHave"));
        // 0 tells the caller that nothing was sent.
        return 0;
    }
    return reqAddMapMark(vo);
}

List<Ptr<MapMarkVO>> MapMarkService::getAllMapMarkVO() const {
    List<Ptr<MapMarkVO>> all;
    if (const Ptr<DBBookmarkInfo> record = Record()) {
        for (const Ptr<BookmarkInfo>& each : record->bookmark_info_list) {
            // Empty entries are skipped, so the result can be shorter than Count().
            if (each) all.Add(getVOByInfo(*each));
        }
    }
    return all;
}

// Leaves the BookmarkInfo field unset, unlike the MapMarkVO constructor that takes a record.
Ptr<MapMarkVO> MapMarkService::getVOByInfo(const BookmarkInfo& info) {
    const auto vo = New<MapMarkVO>();
    vo->id = info.intst_id;
    vo->pos = info.position;
    vo->title = info.title;
    vo->type = info.type;
    return vo;
}

void MapMarkService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // A reply with any other result changes nothing in the record and dispatches none of the
    // events below.
    if (pCsInfo->result != 0) return;
    switch (pCsInfo->cmd) {
    case CmdID::RspAddBookmarkCap: return Apply(pCsInfo, &MapMarkService::OnCapacityBought);
    case CmdID::RspAddBookmark: return Apply(pCsInfo, &MapMarkService::OnAdded);
    case CmdID::RspDeleteBookmark: return Apply(pCsInfo, &MapMarkService::OnDeleted);
    case CmdID::RspChangeBookmark: return Apply(pCsInfo, &MapMarkService::OnChanged);
    default: return;
    }
}

// The same four commands as in the switch of OnSeverMsg; keep the two in step.
const HeardBy<MapMarkService> kMapMarkServiceHears{CmdID::RspAddBookmarkCap, CmdID::RspAddBookmark,
                                                   CmdID::RspDeleteBookmark, CmdID::RspChangeBookmark};

void MapMarkService::OnCapacityBought(const CmdRspAddBookmarkCap& reply) {
    LoginService::GetInstance()->UpdateResource(ResourceEnum::Cash, reply.cash);
    // The reply carries the new total, not the number of places added, so it replaces max_num.
    if (const Ptr<DBBookmarkInfo> record = Record()) record->max_num = reply.bookmark_cap;
    DispatchEvent(ADD_MAPMARK_MAX_SUCCESS);
}

void MapMarkService::OnAdded(const CmdRspAddBookmark& reply) {
    const Ptr<DBBookmarkInfo> record = Record();
    // The record is patched before the hint and the event, so a listener that reads the list finds
    // the new bookmark in it.
    if (record && reply.bookmark_info) record->bookmark_info_list.Add(reply.bookmark_info);
    GameHint::Show(LM::GetText("com@FavoritesAddSuccess"));
    DispatchEvent(ADD_MAPMARK_SUCCESS);
}

void MapMarkService::OnDeleted(const CmdRspDeleteBookmark& reply) {
    if (const Ptr<DBBookmarkInfo> record = Record()) {
        const int at = record->bookmark_info_list.FindIndex(
            [&](const Ptr<BookmarkInfo>& each) { return each && each->intst_id == reply.inst_id; });
        // An id that is not listed removes nothing, but the event still goes out with it.
        if (at >= 0) record->bookmark_info_list.RemoveAt(at);
    }
    DispatchEvent(DELETE_MAPMARK_SUCCESS, reply.inst_id);
}

void MapMarkService::OnChanged(const CmdRspChangeBookmark& reply) {
    if (!reply.bookmark_info) return;
    if (const Ptr<DBBookmarkInfo> record = Record()) {
        List<Ptr<BookmarkInfo>>& list = record->bookmark_info_list;
        const int at = list.FindIndex(
            [&](const Ptr<BookmarkInfo>& each) { return each && each->intst_id == reply.bookmark_info->intst_id; });
        // The changed bookmark moves to the end: with ids 1, 2, 3 a change of 1 leaves 2, 3, 1. An
        // id that was not listed is simply added.
        if (at >= 0) list.RemoveAt(at);
        list.Add(reply.bookmark_info);
    }
    DispatchEvent(CHANGE_MAPMARK_SUCCESS, reply.bookmark_info);
}

} // namespace zen
