/*
 * Tests the radar from two sides. The RadarServiceTest cases send server messages to a logged-in
 * client and read its stored lists, while the SandboxRadar cases act as a player who sends
 * requests to the sandbox server and reads its answers and pushes. Radar entries are known by
 * their inst_id, and a scouted galaxy by its number. A scan starts a job in the sandbox and also
 * changes which galaxies its star cloud marks as reached.
 */
#include "radar/model/RadarService.h"
#include "radar/tables/RadarProxy.h"
#include "support/game/GameTest.h"
#include "support/game/SandboxPlayer.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RadarServiceTest : public GameTest {
protected:
    RadarServiceTest() { LogIn(); }

    static Ptr<RadarService> Radar() { return RadarService::GetInstance(); }
    // The entry begins now by the server's clock and arrives after the given seconds, so 0 makes
    // one that has already arrived. The value is cast to an unsigned type, so a negative one would
    // wrap to a very long time.
    static Ptr<DBRadarInfo> Entry(int inst, int type, int64_t arrivesIn) {
        const uint32_t now = Login()->ServerTimeUInt32();
        return Share(DBRadarInfo{.inst_id = inst,
                                 .type = type,
                                 .progress_info = Share(ProgressInfo{.begin = now, .totaltime = uint32_t(arrivesIn)})});
    }
};

TEST_F(RadarServiceTest, EntriesAreAddedReplacedAndRemovedByTheirId) {
    // Entry 1 is stored and still on its way, entry 2 is stored but has arrived, and entry 3 is
    // dropped for its type. That leaves two stored and one effective.
    Receive(CmdRspRadarInfoChange{.radar_info_list = {Entry(1, 1, 60), Entry(2, 5, 0), Entry(3, 0, 60)}});
    EXPECT_EQ(Login()->Home()->db_radar->rader_list.Count(), 2); // a new entry of type 0 is nothing
    EXPECT_THAT(Radar()->getEffectiveDBRadarInfoList().Map(&DBRadarInfo::inst_id), ElementsAre(1)); // 2 has arrived
    EXPECT_EQ(Radar()->GetAdvancedRadarVOList()[0]->IconStr(), "icon/radar/1");
    EXPECT_EQ(Radar()->GetAdvancedRadarVOList()[0]->RadarWarningVO->TitleText, "Attack on the station");
    // One of no kind in the login's list has no row, and is left out.
    Login()->Home()->db_radar->rader_list.Add(Entry(9, 0, 60));
    EXPECT_EQ(Radar()->GetAdvancedRadarVOList().Count(), 1);
    // The entry was put straight into the list, past the message handling that would have refused
    // it. It is taken out again so that the next message meets just entries 1 and 2.
    Login()->Home()->db_radar->rader_list.RemoveAt(Login()->Home()->db_radar->rader_list.Count() - 1);

    // A known id with another type replaces the stored entry, and a known id with type 0 removes
    // it. Only entry 1, now of type 3, remains.
    Receive(CmdRspRadarInfoChange{.radar_info_list = {Entry(1, 3, 90), Entry(2, 0, 0)}});
    EXPECT_THAT(Login()->Home()->db_radar->rader_list.Map(&DBRadarInfo::type), ElementsAre(3));
    // The event is raised once for each message, however many entries that message holds.
    EXPECT_THAT(TakeEvents(), ElementsAre("RSP_RADAR_INFO_CHANGE", "RSP_RADAR_INFO_CHANGE"));
}

TEST_F(RadarServiceTest, ScoutedGalaxiesFollowTheNoticesAndRangeComesFromTheServer) {
    // Type 0 adds a galaxy to the scouted ones and type 1 takes it out. A repeated notice must not
    // store it twice, or one removal would leave a copy behind.
    Receive(CmdNoticeRadarChange{.type = 0, .s = 77});
    Receive(CmdNoticeRadarChange{.type = 0, .s = 77});
    EXPECT_TRUE(Radar()->IsSelfScout(77));
    EXPECT_EQ(Login()->Home()->db_radar->s_list.Count(), 1);
    Receive(CmdNoticeRadarChange{.type = 1, .s = 77});
    EXPECT_FALSE(Radar()->IsSelfScout(77));

    EXPECT_FALSE(Radar()->IsInRadar(nullptr));
    // A galaxy is in range if it is the player's own or if its record carries radar_info. The
    // number 9999 is tried with and without that part to show that it alone makes the difference.
    EXPECT_TRUE(Radar()->IsInRadar(Share(MapSysInfo{.inst = Login()->UserPosition()->s})));
    EXPECT_FALSE(Radar()->IsInRadar(Share(MapSysInfo{.inst = 9999})));
    EXPECT_TRUE(Radar()->IsInRadar(Share(MapSysInfo{.inst = 9999, .radar_info = Share(SysRadarInfo{})})));
    EXPECT_EQ(Radar()->RadarMaxCount(), 0); // no radar building
}

TEST(SandboxRadar, AGalaxyScanStartsTheRadarsJob) {
    SandboxPlayer full;
    // The refused request must leave the radar idle, since the galaxy scan that follows has to be
    // accepted.
    EXPECT_EQ(full.ResultOf(CmdReqScout{.pos = Share(Position{.k = 1, .s = 12}), .type = 1, .id = 7}),
              sandbox::Result::NotFound);
    const auto scan = full.Ask<CmdRspScout>(CmdReqScout{.pos = Share(Position{.k = 1, .s = 12}), .type = 0, .id = 12});
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->progress_info->type, ProgressType::RadarProgress);
    EXPECT_EQ(full.Received<CmdNoticeRadarChange>()->s, 12);
    // The scan of galaxy 12 is still running, and a second one has to wait for it.
    EXPECT_EQ(full.ResultOf(CmdReqScout{.pos = Share(Position{.k = 1, .s = 13}), .type = 0, .id = 13}),
              sandbox::Result::Busy);
}

TEST(SandboxRadar, TheStarCloudMarksTheGalaxiesThatTheRadarReaches) {
    SandboxPlayer full;
    const Ptr<Position> home = full.Base().position;
    // Asks the server anew at each call, so a later check sees the star cloud as it is after the
    // scan.
    const auto cloud = [&](int k) { return full.Ask<CmdRspCloudMap>(CmdReqGetCloudMap{.k = k, .flag = 1}); };
    const auto galaxies = [](const Ptr<CmdRspCloudMap>& rsp) { return rsp->sys_list.Map(&MapSysInfo::inst); };
    const auto reached = [](const Ptr<CmdRspCloudMap>& rsp) {
        return rsp->sys_list.Where([](const Ptr<MapSysInfo>& r) { return bool(r->radar_info); }).Map(&MapSysInfo::inst);
    };
    // Makes sure that there is an answer before galaxies and reached read it, since they do not
    // check for null.
    ASSERT_TRUE(cloud(home->k));
    EXPECT_GT(galaxies(cloud(home->k)).Count(), 1); // every galaxy has its record
    EXPECT_THAT(reached(cloud(home->k)), ElementsAre(home->s));
    const auto homeRecord = cloud(home->k)->sys_list.Find([&](const Ptr<MapSysInfo>& r) { return r->inst == home->s; });
    EXPECT_EQ(homeRecord->radar_info->source_list.Count(), 3);
    EXPECT_THAT(galaxies(cloud(home->k + 1)), ElementsAre()); // another server's star cloud

    // The scan makes the server send a star cloud unasked. It has flag 0, unlike the full request
    // with flag 1, and lists only galaxy 12, the one that changed.
    ASSERT_TRUE(full.Ask<CmdRspScout>(CmdReqScout{.pos = Share(Position{.k = home->k, .s = 12}), .type = 0}));
    const auto pushed = full.Received<CmdRspCloudMap>();
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->flag, 0);
    EXPECT_THAT(galaxies(pushed), ElementsAre(12));
    EXPECT_TRUE(pushed->sys_list[0]->radar_info);
    // Where the home galaxy stands relative to 12 depends on its number, so the order is left
    // open.
    EXPECT_THAT(reached(cloud(home->k)), UnorderedElementsAre(home->s, 12));
}

} // namespace
} // namespace zen
