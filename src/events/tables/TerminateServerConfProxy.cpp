/*
 * Turns a server-closing row into titles, power values and messages by days left.
 */
#include "events/tables/TerminateServerConfProxy.h"

#include "core/LMForConf.h"

namespace zen {

Ptr<TerminateServerVO> TerminateServerConfProxy::OnParserNode(const ConfRow& row) {
    const auto server = New<TerminateServerVO>();
    server->ID = row.Int("cag_id");
    server->HighTitle = row.Lang("cag_adtitle");
    server->LowTitle = row.Lang("cag_notitle");
    server->BuildPower = row.ULong("cag_stationpower");
    server->FleetPower = row.ULong("cag_fleetpower");
    server->LeftDayList = row.Ints("cag_day");
    // Every entry adds one message, in column order, so an index in MessageList matches the same
    // index in LeftDayList.
    for (const std::string& text : row.Split<std::string>("cag_content")) {
        server->MessageList.Add(LMForConf::CombinLang(text, row));
    }
    return server;
}

} // namespace zen
