#include "engine/assets/PackedContent.h"
#include "map/hex/HexNameAndIndexUtil.h"
#include "sandbox/Features.h"

#include <pugixml.hpp>

namespace zen::sandbox {
namespace {

/// Where in its galaxy a new station stands.
constexpr float kStationX = 260;
constexpr float kStationY = -180;

/// The first galaxy of the home server's layout that lies in no zone.
int HomeGalaxy() {
    const int layout = Table::Named("conf_kingdom_c").At(World::kHomeServer)["kingdom_template"].Int();
    const std::optional<std::string> text = PackedContent::ReadText(fmt::format("xmls/bundle_s_starcloud/{}", layout));
    if (!text) return 0;
    pugi::xml_document document;
    document.load_buffer(text->data(), text->size());
    for (const pugi::xml_node node : document.child("map").child("nodes").children("StarNode")) {
        if (node.child("pvpID").text().as_int() != 0 || node.child("instanceID").text().as_int() != 0) continue;
        return HexNameAndIndexUtil::getIndexByName(
            fmt::format("{}_{}", node.child("col").text().as_int(), node.child("row").text().as_int()));
    }
    return 0;
}

void PlaceStation(Player& player) {
    static const int home = HomeGalaxy();
    player.Base().position =
        New<Position>(Position{.k = World::kHomeServer, .s = home, .x = kStationX, .y = kStationY});
}

/// Nobody holds any galaxy yet, so the whole star cloud is an empty list.
void StarCloud(const CmdReqGetCloudMap& req, CmdRspCloudMap& rsp, Player&) {
    rsp.flag = req.flag;
    rsp.k = req.k;
}

void SystemValue(const CmdReqSysValue& req, CmdRspSysValue& rsp, Player&) {
    rsp.s = req.s;
    rsp.k = req.k;
}

} // namespace

void AddStarCloud(Rulebook& rules) {
    rules.OnNewPlayer(PlaceStation);
    rules.On(StarCloud);
    rules.On(SystemValue);
}

} // namespace zen::sandbox
