/*
 * Exercises the store of galaxy records for the current star cloud and the code that reads it:
 * zone checks, holder lookup and the texts naming galaxies and unheld space. Galaxy builds a
 * record, Reply delivers records as the server would, and LastChange reads what the service
 * announced about the merge. Each test logs in before it replies, since a login empties the store.
 */
#include "starcloud/model/InfluenceService.h"
#include "core/LM.h"
#include "core/MessageConfProxy.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/StarNode.h"
#include "starcloud/model/NodeProxy.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InfluenceServiceTest : public GameTest {
protected:
    static Ptr<InfluenceService> Influence() { return InfluenceService::GetInstance(); }

    // Each influence pair is a union id and its value. They are added in the order given, so a
    // test can hand over an unsorted list and check the order the service stores.
    static Ptr<MapSysInfo> Galaxy(int s, int holder, std::initializer_list<std::pair<int, float>> influence = {}) {
        const auto info = New<MapSysInfo>(MapSysInfo{.inst = s, .union_id = holder});
        for (const auto& [unionID, value] : influence)
            info->ifu_info.Add(Share(SysIfuInfo{.union_id = unionID, .value = value}));
        return info;
    }

    // Flag 1 delivers the whole star cloud and flag 0 a change to merge. A k of 0 is accepted for
    // the current star cloud, while a k that names another one is ignored.
    void Reply(int flag, List<Ptr<MapSysInfo>> galaxies, int k = 0) {
        Receive(CmdRspCloudMap{.flag = flag, .sys_list = std::move(galaxies), .k = k});
    }

    // Needs an event that was already sent with data, as the pointer is dereferenced without a
    // check.
    const InfluenceChangeData& LastChange() const {
        return *LastEvent(InfluenceService::ON_STAR_CLOUD_CHANGE).Data().As<InfluenceChangeData>();
    }
};

TEST_F(InfluenceServiceTest, ANewStarCloudIsAskedForWhole) {
    const Ptr<CmdRspLogin> player = NewPlayer();
    // The 77 in the request below comes from this fleet's from position, so the fleet must be in
    // the login data before the star cloud is chosen.
    player->home_user_data->army_info.Ensure().out_army_list.Add(
        Share(ArmyInfo{.show_info = Share(ArmyShowInfo{.from = Share(Position{.k = 1, .s = 77})})}));
    LogIn(player);
    NodeProxy::SetK(2);
    const Ptr<CmdReqGetCloudMap> asked = LastSent<CmdReqGetCloudMap>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->k, 2);
    EXPECT_EQ(asked->flag, 1);
    EXPECT_THAT(asked->s, ElementsAre(77));
    TakeSent();
    // Choosing the star cloud that is already current sends nothing. The sent messages were taken
    // out just before, so the check sees this call alone.
    NodeProxy::SetK(2);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(InfluenceServiceTest, RepliesMergeAndSayWhetherTheZonesChanged) {
    LogIn();
    // An empty whole reply still counts as loaded and reports a zone change, though it lists no
    // changed galaxy.
    Reply(1, {});
    EXPECT_TRUE(Influence()->LoadStarCloudInfo());
    EXPECT_TRUE(LastChange().isZoneChanged);
    EXPECT_TRUE(LastChange().changedSys.Empty());

    // Influence is stored with the highest value first: 5, 9, 9 becomes 9, 9, 5, and of the two
    // with 9 the one sent first, 20001, leads.
    Reply(0, {Galaxy(10, 20000, {{20000, 5}, {20001, 9}, {20002, 9}}), Galaxy(11, 0, {{0, 3}})});
    const Ptr<MapSysInfo> ten = Influence()->GetMapSysInfo(10);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->ifu_info[0]->union_id, 20001);
    EXPECT_EQ(ten->ifu_info[2]->union_id, 20000);
    EXPECT_THAT(LastChange().changedSys, ElementsAre(10, 11));
    EXPECT_TRUE(LastChange().isZoneChanged);

    // The holder and the influence values match what is stored and only a fleet is new, so the
    // merge must not announce a zone change.
    const Ptr<MapSysInfo> fleetsOnly = Galaxy(10, 20000, {{20001, 9}, {20002, 9}, {20000, 5}});
    fleetsOnly->army_info_list.Add(Share(SysArmyInfo{.union_id = 20000, .army_num = 3}));
    Reply(0, {fleetsOnly});
    EXPECT_FALSE(LastChange().isZoneChanged);
    EXPECT_EQ(Influence()->GetMapSysInfo(10), ten); // the stored record is updated in place
    EXPECT_EQ(ten->army_info_list.Count(), 1);
    EXPECT_EQ(Influence()->MapSysInfoList().Count(), 2);

    Reply(0, {Galaxy(10, 20001)}, 99); // another star cloud's
    EXPECT_EQ(ten->union_id, 20000);
    // A refusal carries no records and must leave the two stored ones in place.
    Refuse(CmdID::RspCloudMap);
    EXPECT_EQ(Influence()->MapSysInfoList().Count(), 2);

    LogIn(); // a new login starts from an empty star cloud
    EXPECT_FALSE(Influence()->LoadStarCloudInfo());
    EXPECT_TRUE(Influence()->MapSysInfoList().Empty());
}

TEST_F(InfluenceServiceTest, HoldersAreReadInTheirOrder) {
    LogIn();
    // Four candidates with different ids show which one wins: col_union_id 20003 comes first, and
    // once it is 0, build_union 20002 follows. A null record gives 0.
    const Ptr<MapSysInfo> taken = Galaxy(5, 20000, {{30000, 1}});
    taken->build_union = 20002;
    taken->col_union_id = 20003;
    EXPECT_EQ(InfluenceService::GetMapUnionID(taken), 20003);
    taken->col_union_id = 0;
    EXPECT_EQ(InfluenceService::GetMapUnionID(taken), 20002);
    EXPECT_EQ(InfluenceService::GetMapUnionID(nullptr), 0);

    // A base in a galaxy that nobody holds: on receipt the service resets build_union to 0, so
    // 20005 is not taken for a holder.
    const Ptr<MapSysInfo> nobodysBase = Galaxy(6, 0, {{0, 4}});
    nobodysBase->build_union = 20005;
    Reply(1, {Galaxy(3, 12), nobodysBase});
    EXPECT_EQ(Influence()->GetMapSysInfo(6)->build_union, 0);
    EXPECT_TRUE(Influence()->isInProtectZone(3));
    // The same s as the protected galaxy, but under another k, so s alone must not decide.
    EXPECT_FALSE(Influence()->isInProtectZone(Position{.k = 2, .s = 3}));
    EXPECT_TRUE(Influence()->ThisServerHasProtectZone());
    EXPECT_THAT(Influence()->GetMapSysInfoList(12).Map(&MapSysInfo::inst), ElementsAre(3));
}

TEST_F(InfluenceServiceTest, TextsNameGalaxiesAndTheUnheldSpaceFromTheStarCloud) {
    LogIn();
    Reply(1, {Galaxy(3, 12), Galaxy(4, 0)});
    const auto nobody = New<UnionSimpleInfo>(UnionSimpleInfo{.union_id = 12});
    // The union is the same in both calls. The galaxy's record makes the difference: 3 is held by
    // union 12 and reads as protected space, while 4 has holder 0.
    EXPECT_EQ(LM::GetNameFormat(nobody, 3), LM::GetText("com@quyuanquantishi")) << "protected space";
    EXPECT_EQ(LM::GetNameFormat(nobody, 4), LM::GetText("com@quyuanquantishi1"));

    const Ptr<StarNode> node =
        NodeProxy::getProxyByK(1)->nodes().Find([](const Ptr<StarNode>& n) { return n->pvpID == 0; });
    // A parameter of the form K:<k>S:<s> is swapped for the galaxy's name before it fills #0#. One
    // that matches no galaxy goes in unchanged.
    const std::string named = MessageVO::ReplaceParam("#0#", {fmt::format("K:1S:{}", node->index())});
    EXPECT_EQ(named, node->galaxyVO()->sysName);
    EXPECT_EQ(MessageVO::ReplaceParam("#0#", {"K:1S:999999"}), "K:1S:999999") << "no such galaxy";
}

TEST_F(InfluenceServiceTest, ASystemValueRefusalStillEndsTheWait) {
    LogIn();
    Influence()->ReqSysValue({20000, 20001}, 1, 9);
    EXPECT_THAT(LastSent<CmdReqSysValue>()->union_id, ElementsAre(20000, 20001));
    Refuse(CmdID::RspSysValue);
    // The refusal raises the same event as a reply, with null data, so listeners are released but
    // must check for null.
    EXPECT_FALSE(LastEvent(InfluenceService::ON_GET_SYSTEM_VALUE).Data());
    Receive(CmdRspSysValue{.s = 9, .k = 1});
    EXPECT_EQ(LastEvent(InfluenceService::ON_GET_SYSTEM_VALUE).Data().As<CmdRspSysValue>()->s, 9);
}

} // namespace
} // namespace zen
