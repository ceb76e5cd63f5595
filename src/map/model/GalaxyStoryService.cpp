/*
 * Merges a pushed change of one resource node into the player's home record, replays it to
 * GalaxyService as a map reply, and then raises an event. A node is identified by its position, so
 * the stored list is searched by place. The event comes last, after both the record and the map
 * have been given the change.
 */
#include "map/model/GalaxyStoryService.h"

#include "base/Log.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "net/HeardCommands.h"

namespace zen {

void GalaxyStoryService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // A refused notice changes neither the record nor the map.
    if (pCsInfo->cmd == CmdID::NoticeInstanceSrcChange) Apply(pCsInfo, &GalaxyStoryService::OnSourceChange);
}

const HeardBy<GalaxyStoryService> kGalaxyStoryServiceHears{CmdID::NoticeInstanceSrcChange};

void GalaxyStoryService::OnSourceChange(const CmdNoticeInstanceSrcChange& notice) {
    const Ptr<InstanceSrcInfo>& info = notice.instance_src_info;
    // A notice without node data ends here, before any event is raised.
    if (!info) return;
    const Ptr<CUserData>& home = LoginService::GetInstance()->Home();
    if (!home->instance_monster) home->instance_monster = New<DBInstance>();
    List<Ptr<InstanceSrcInfo>>& sources = home->instance_monster->source_info;
    const int at =
        sources.FindIndex([&](const Ptr<InstanceSrcInfo>& s) { return PositionUtil::isTheSame(s->pos, info->pos); });
    if (at < 0) {
        sources.Add(info);
    } else if (info->left_num <= 0) {
        sources.RemoveAt(at);
    } else {
        sources[at] = info;
    }
    // Runs for a removed node too, so the map is also told that nothing is left there.
    simulateSourceNodeChange(*info);
    DispatchEvent(NOTICE_INSTANCE_SRC_CHANGE);
}

void GalaxyStoryService::simulateSourceNodeChange(const InstanceSrcInfo& info) {
    CmdRspMapInfo reply;
    // The id is the player's UID while getspeed is above 0, otherwise 0: a getspeed of 5 gives the
    // UID.
    reply.mapsoucenode_list.Add(New<MapSouceNode>(MapSouceNode{
        .position = info.pos,
        .type = info.type,
        .status = info.status,
        .id = info.getspeed > 0 ? LoginService::GetInstance()->UID() : 0,
        .leftnum = info.left_num,
        .begintime = info.begin_time,
        .getspeed = info.getspeed,
        .from_monster_id = info.from_monster_id,
    }));
    Log::Info("InstanceSrcInfo   status: {}   leftNum: {}", info.status, info.left_num);
    GalaxyService::GetInstance()->updateMapInfo(reply, false);
}

} // namespace zen
