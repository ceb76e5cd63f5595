/*
 * Checks the piece table and the service that counts, combines and breaks pieces. Hold() puts
 * pieces straight into the home data, while awards and server replies go through the service,
 * which updates counts, unlocks and plans and raises events. The number behind the badge is kept
 * between calls, so several tests ask for it before and after a change.
 */
#include "heroes/model/PieceService.h"
#include "ships/model/ShipDesignVO.h"
#include "support/game/StationTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ids of table rows used below; a plain enum, so they pass as int.
enum Piece { kIonLance = 101, kMassDriver = 102, kCommonWeapon = 191, kLancerII = 301 };

class PieceTest : public StationTest {
protected:
    static Ptr<PieceService> Pieces() { return PieceService::GetInstance(); }
    // Returns the entry that the list holds, so a test can change num later and the service sees
    // it.
    static Ptr<PieceInfo> Hold(int id, int num) {
        return Home().piece_info->piece_info.Add(Share(PieceInfo{.id = id, .num = num}));
    }
};

TEST_F(PieceTest, TheTableLinksPiecesToWhatTheyUnlock) {
    const auto table = PieceProxy::GetInstance();
    EXPECT_EQ(table->GetPieceVOByTypeType(1, 4)->ID, kIonLance);
    // Types 2 and 3 lead to the same piece for id 4, while an unknown pair gives an empty pointer.
    EXPECT_EQ(table->GetPieceVOByTypeType(2, 4)->ID, 201);
    EXPECT_EQ(table->GetPieceVOByTypeType(3, 4)->ID, 201);
    EXPECT_FALSE(table->GetPieceVOByTypeType(1, 1));
    const auto blueprint = table->GetDataVOByID(kLancerII);
    ASSERT_TRUE(blueprint->sdVO);
    EXPECT_EQ(blueprint->sdVO->warShipPlanningInfo->start_ship_id, 101);
    EXPECT_THAT(table->GetDataVOByID(103)->SkillIDList(), ElementsAre(1, 2));
    EXPECT_THAT(table->GetDataVOByID(kLancerII)->SkillIDList(), IsEmpty());
    EXPECT_TRUE(table->GetDataVOByID(kCommonWeapon)->isCommonPiece);
    EXPECT_EQ(table->GetDataVOByID(kIonLance)->IconStr(), "icon/piece/101");

    const PieceForShowVO shown(blueprint, Share(PieceInfo{.id = kLancerII, .num = 0}));
    EXPECT_EQ(shown.NumStr, fmt::format("0 / {}", blueprint->MaxCount));
    EXPECT_FALSE(shown.ParmStr1_V().empty());
    EXPECT_EQ(shown.RareStr(), "Rare");
    const PieceForShowVO weapon(table->GetDataVOByID(kIonLance), Share(PieceInfo{.id = kIonLance}));
    EXPECT_EQ(weapon.ParmStr1(), "");
    EXPECT_EQ(weapon.ParmStr2_N(), "");
}

TEST_F(PieceTest, CommonPiecesMakeUpAShortfall) {
    const int needed = PieceProxy::GetInstance()->GetDataVOByID(kIonLance)->MaxCount;
    // One short with no common piece fails; either the missing piece itself or one common piece
    // closes the gap.
    const auto held = Hold(kIonLance, needed - 1);
    const auto common = Hold(kCommonWeapon, 0);
    EXPECT_FALSE(Pieces()->ThisPieceCanCombine(held));
    held->num = needed;
    EXPECT_TRUE(Pieces()->ThisPieceCanCombine(held));
    held->num = needed - 1;
    common->num = 1;
    EXPECT_TRUE(Pieces()->ThisPieceCanCombine(held));
    // Asked by id at this same moment, the answer is no, although the held entry can be combined.
    EXPECT_FALSE(Pieces()->ThisPieceCanCombine(kIonLance));
    // A common piece is never a target itself, and a piece not held cannot be combined either.
    EXPECT_FALSE(Pieces()->ThisPieceCanCombine(common));
    EXPECT_FALSE(Pieces()->ThisPieceCanCombine(kMassDriver));
    // Once unlocked, a piece no longer counts as combinable, whatever is held.
    Home().piece_info->unlock_list.Add(kIonLance);
    EXPECT_FALSE(Pieces()->ThisPieceCanCombine(held));
    EXPECT_TRUE(Pieces()->GetThisPieceVOIsUnlockedByTypeType(1, 4));
    EXPECT_FALSE(Pieces()->GetThisPieceVOIsUnlockedByTypeType(1, 5));
}

TEST_F(PieceTest, AwardsAddUpAndTheBadgeCounts) {
    EXPECT_EQ(Pieces()->NewPieceNum(), 0);
    const int needed = PieceProxy::GetInstance()->GetDataVOByID(kMassDriver)->MaxCount;
    // Three pieces are too few and stay silent; the second award reaches the needed count, and
    // then the event comes.
    Pieces()->UpdatePiece(Share(AwardInfo{.type = AwardType::AWARD_DEBRIS, .id = kMassDriver, .param = 3}));
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Pieces()->UpdatePiece(Share(AwardInfo{.type = AwardType::AWARD_DEBRIS, .id = kMassDriver, .param = needed}));
    EXPECT_EQ(Home().piece_info->piece_info.First()->num, needed + 3);
    EXPECT_THAT(TakeEvents(), ElementsAre("GET_NEW_PIECE"));
    EXPECT_EQ(Pieces()->NewPieceNum(), 1);
    Home().piece_info->piece_info.Clear();
    EXPECT_EQ(Pieces()->NewPieceNum(), 1); // kept until reset
    Pieces()->ReSetNewPieceNum();
    EXPECT_EQ(Pieces()->NewPieceNum(), 0);
}

TEST_F(PieceTest, TheBadgeOfOneAccountIsNotShownToTheNext) {
    Hold(kMassDriver, 100);
    // Asked here so that a count of 1 is already stored when the other account logs in.
    EXPECT_EQ(Pieces()->NewPieceNum(), 1);
    const auto other = NewPlayer();
    other->home_user_data->base_info->uin = kPlayerId + 1;
    LogIn(other);
    EXPECT_EQ(Pieces()->NewPieceNum(), 0);
}

TEST_F(PieceTest, CombiningUnlocksAndMayBringAPlan) {
    Hold(kLancerII, 30);
    Hold(391, 5);
    // Two of the five common pieces are offered; the reply then states the 3 that remain, not a
    // difference.
    Pieces()->ReqCombinePiece(kLancerII, 391, 2);
    EXPECT_EQ(LastSent<CmdReqUnlockPiece>()->comm_piece_num, 2);
    const auto plan = Share(WarShipPlanningInfo{.inst_id = 20, .first_inst_id = 20, .start_ship_id = 101});
    Receive(CmdRspUnlockPiece{
        .id = kLancerII, .num = 0, .ship_plan_info = plan, .comm_piece_id = 391, .comm_piece_num = 3});
    // The same plan arrives again and is not added twice, whereas the unlock is noted twice.
    // Without a common piece, this reply changes one count less.
    Receive(CmdRspUnlockPiece{.id = kLancerII, .num = 0, .ship_plan_info = plan});
    EXPECT_THAT(TakeEvents(),
                ElementsAre("GET_NEW_PIECE", "PIECE_CHANGE", "PIECE_CHANGE", "GET_NEW_PIECE", "PIECE_CHANGE"));
    EXPECT_EQ(Home().plan_info->planing_info.Count(), 1);
    EXPECT_THAT(Home().piece_info->unlock_list, ElementsAre(kLancerII, kLancerII));
    EXPECT_EQ(Pieces()->GetPieceForShowVOByID(kLancerII)->pieceInfo->num, 0);
    EXPECT_EQ(Pieces()->GetPieceForShowVOByID(391)->pieceInfo->num, 3);
    // The blueprint piece, now at 0, is left out of the list, but a lookup by id still finds it.
    EXPECT_THAT(Pieces()->GetPieceForShowVOListByType(3).Map([](const auto& shown) { return shown->id(); }),
                ElementsAre(391));

    Refuse(CmdID::RspUnlockPiece, 4);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(PieceTest, BreakingLowersOrRemovesTheCount) {
    Hold(kIonLance, 5);
    Hold(kMassDriver, 5);
    // num is what remains: 5 becomes 2 for the first piece, and 0 removes the second entry
    // altogether.
    Receive(CmdRspBreakPiece{.id = kIonLance, .num = 2, .add_num = 30});
    Receive(CmdRspBreakPiece{.id = kMassDriver, .num = 0, .add_num = 30});
    EXPECT_THAT(TakeEvents(), ElementsAre("BREAK_PIECE", "BREAK_PIECE"));
    EXPECT_THAT(Home().piece_info->piece_info.Map([](const auto& held) { return held->num; }), ElementsAre(2));
    Hold(9999, 50); // a piece that the table lacks
    // The unknown piece is skipped in the list and by the badge, and a lookup gives an empty
    // pointer.
    EXPECT_EQ(Pieces()->GetPieceForShowVOListByType(1).Count(), 1);
    EXPECT_EQ(Pieces()->NewPieceNum(), 0);
    EXPECT_FALSE(Pieces()->GetPieceForShowVOByID(9999));
}

} // namespace
} // namespace zen
