/*
 * Checks the state behind pirate revenge and the tables it rests on. Notices from the server
 * change the score, status and level held by MonsterService, and ShouldShowAlert weighs them
 * against the level's row and a switch in the parameters. The other tests read monsters,
 * creatures, pirates and revenge levels through their proxies and turn a pirate's drop lists into
 * awards.
 */
#include "mail/model/MonsterService.h"
#include "core/ParamConfProxy.h"
#include "items/awards/AwardVO.h"
#include "mail/tables/MonsterTables.h"
#include "support/ExpectError.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MonsterServiceTest : public GameTest {
protected:
    static Ptr<MonsterService> Monsters() { return MonsterService::GetInstance(); }
    // The level goes out as monster_dfct. The fixed count of 4 is read back later from the
    // player's army info.
    void Notice(int score, int status, int level) {
        Receive(CmdNoticeRevengeMonsterChange{
            .monster_score = score, .monster_status = status, .monster_dfct = level, .monster_count = 4});
    }
};

TEST_F(MonsterServiceTest, TheRevengeWarningIsDueAtTheTopOfTheLevel) {
    EXPECT_EQ(Monsters()->MonsterHatredLevel(), 1); // before login
    EXPECT_EQ(Monsters()->MonsterHatred(), 0);
    LogIn();
    // The score is one short of 1000, the top of the first level, so no warning is due yet.
    Notice(999, 0, 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("ON_MONSTER_REVENGE"));
    EXPECT_EQ(Monsters()->MonsterHatredLevel(), 1); // 0 reads as the first level
    EXPECT_FALSE(Monsters()->ShouldShowAlert());
    Notice(1000, 0, 1);
    EXPECT_TRUE(Monsters()->ShouldShowAlert());
    EXPECT_EQ(Login()->Home()->army_info->monster_count, 4);
    Notice(5000, 1, 1); // held back by the server
    EXPECT_FALSE(Monsters()->ShouldShowAlert());
    Notice(99999, 0, 9); // a level without a row
    // The level is kept as the server sent it, even without a row. With no top to compare against,
    // even a score of 99999 gives no warning.
    EXPECT_EQ(Monsters()->MonsterHatredLevel(), 9);
    EXPECT_FALSE(Monsters()->ShouldShowAlert());

    // Level 2 ends at 3000, and reaching the top exactly is enough.
    Notice(3000, 0, 2);
    EXPECT_TRUE(Monsters()->ShouldShowAlert());
    ParamConfProxy::GetInstance()->SetParam("revenge_switch", "0");
    EXPECT_FALSE(Monsters()->ShouldShowAlert());
    // Puts the parameters back, so the switched-off warning does not reach beyond this check.
    ParamConfProxy::GetInstance()->ResetConfig();

    TakeEvents();
    Refuse(CmdID::NoticeRevengeMonsterChange);
    {
        // The inner braces limit the expected error to the one message without a body; an error
        // after them is unexpected again.
        const ExpectError malformed("NoticeRevengeMonsterChange");
        Receive(MakeEnvelope(CmdID::NoticeRevengeMonsterChange));
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Neither the refused notice nor the malformed one touches the score, which stays at the last
    // good value.
    EXPECT_EQ(Monsters()->MonsterHatred(), 3000);
}

TEST_F(MonsterServiceTest, ShipsPiratesCreaturesAndRevengeLevels) {
    LogIn();
    const Ptr<MonsterVO> flagship = MonsterConfProxy::GetInstance()->GetDataVOByID(3);
    EXPECT_THAT(flagship->WeaponList, ElementsAre(3, 5, 7));
    EXPECT_THAT(flagship->Resource, ElementsAre(1, 2, 3));
    EXPECT_EQ(flagship->Name, "Pirate Lord's Flagship");
    EXPECT_FALSE(MonsterConfProxy::GetInstance()->GetDataVOByID(404)); // no row, no error
    EXPECT_EQ(CreatureConfProxy::GetInstance()->GetDataVOByID(2)->Level, 5);
    // The proxies differ on an unknown id: this one throws, while the monster proxy above gives
    // null. A caller has to know which of the two it is using.
    EXPECT_THROW(PirateConfProxy::GetInstance()->GetDataVOByID(404), std::exception);

    const Ptr<MonsterRevengeVO> second = MonsterRevengeConfProxy::GetInstance()->GetDataVOByID(2);
    EXPECT_EQ(second->Max, 3000);
    EXPECT_THAT(second->RevengePower, ElementsAre(20000, 60000));
    EXPECT_EQ(second->AwardVOList.Count(), 2);
    const List<Ptr<MonsterRevengeVO>> levels = MonsterRevengeConfProxy::GetInstance()->GetDataVOList();
    for (int i = 0; i < levels.Count(); ++i) EXPECT_EQ(levels[i]->ID, i + 1); // pages follow the table's order
}

TEST_F(MonsterServiceTest, PiratesAreChosenByTypeAndServerGroup) {
    LogIn();
    PirateConfProxy& pirates = *PirateConfProxy::GetInstance();
    EXPECT_EQ(pirates.GetStandardPirateByGroup(4)->ID, 3); // the first row for group 1 and 2 only
    EXPECT_EQ(pirates.GetStandardPirateByGroup(2)->ID, 1);
    // The same group 4 gives row 3 as the standard pirate and row 2 as the elite one, since type
    // and group must both match.
    EXPECT_EQ(pirates.GetElitePirateByGroup(4)->ID, 2);
    EXPECT_FALSE(pirates.GetPirateByTypeAndGroup(3, 1));

    PirateVO grouped;
    grouped.Type = 1;
    grouped.Group = {1, 2};
    // The three drop lists run side by side: place 1 joins type 1, id 11 and count 6 into the
    // second award.
    grouped.dropTypeList = {1, 1};
    grouped.dropIDList = {10, 11};
    grouped.DropCountList = {5, 6};
    const List<Ptr<AwardVO>> awards = grouped.AwardVoList();
    ASSERT_EQ(awards.Count(), 2);
    EXPECT_EQ(awards[1]->AwardInfo->id, 11);
    EXPECT_EQ(awards[1]->AwardInfo->param, 6);

    grouped.DropCountList = {5}; // a short list: the places it leaves open are skipped
    EXPECT_EQ(grouped.AwardVoList().Count(), 1);
    // Without types there are no awards, although ids are still present.
    grouped.dropTypeList = {};
    EXPECT_THAT(grouped.AwardVoList(), IsEmpty());
}

} // namespace
} // namespace zen
