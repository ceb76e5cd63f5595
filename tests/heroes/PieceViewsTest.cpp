/*
 * Drives the piece list, its combine and break dialogs and the pictorial book on a logged-in home
 * whose data the tests fill by hand. A test stocks pieces, and where needed a building or an
 * unlocked id, opens a view, lets it settle and reads the nodes by path. Server traffic is played
 * by the test: TakeSent drops what has gone out so far, LastSent looks at the newest request of a
 * type and Receive delivers the answer. Table rows are shared objects, so a test that alters one
 * puts the old values back.
 */
#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "heroes/model/PieceService.h"
#include "heroes/tables/PictorialBookProxy.h"
#include "heroes/views/PictorialBookView.h"
#include "heroes/views/PieceView.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

using testing::ElementsAre;

// Ids of rows in the piece table. The first digit agrees with the kind used in the page paths: 103
// is listed under Type1 and 401 under Type4.
enum Piece { kIonLance = 101, kSwarm = 103, kCommonWeapon = 191, kLancerII = 301, kMining = 401, kShielding = 402 };
// A building row whose last two digits give the level, which is how Build reads it.
constexpr int kDesignBureau = 501;

// Starts each test without pieces or unlocks, so that row indexes and child counts depend only on
// what the test itself adds.
class PieceViews : public ViewTest {
protected:
    // The login has to come first, because Home() dereferences the data it provides.
    PieceViews() {
        LogIn();
        Home().piece_info->piece_info.Clear();
        Home().piece_info->unlock_list.Clear();
    }
    // Returns the live login data by reference. Views and table objects read the same lists, so a
    // change made here shows without any server message, though rows already drawn need a redraw.
    static CUserData& Home() { return *Login()->Home(); }
    // Appends without looking for an entry of the same id, so call it once for each piece and
    // change the number through the list afterwards.
    static void Hold(int id, int num) { Home().piece_info->piece_info.Add(Share(PieceInfo{.id = id, .num = num})); }
    // Splits the row id: 501 becomes type 501 with level 501 % 100 = 1. The instance and position
    // are fixed, so a second call in one test would add a building with the same ones.
    static void Build(int row) {
        Home().building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 900, .pos = 20, .type = row, .level = row % 100}));
    }
    // The index counts the rows drawn on that kind's page and is no piece id. Let the view settle
    // first, and fetch the row again after a reply that may redraw the list.
    static Ref<Node> Row(int kind, int index) {
        return At(fmt::format("Panel/Pages/Type{}/List/Viewport/Content", kind))->Child(index);
    }
    static bool Shown(const Ref<Node>& row, std::string_view path) { return row->Find(path)->IsActive(); }
    // Reads only whether the button accepts presses. A button can be shown and still refuse them,
    // as the common piece's does, so visibility is checked apart with Shown.
    static bool Pressable(const Ref<Node>& row, std::string_view path) {
        return row->Find(path)->GetComponent<Button>()->Interactable();
    }
    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<TText>()->Text(); }
    static std::string TextOf(const Ref<Node>& row, std::string_view path) {
        return row->Find(path)->GetComponent<TText>()->Text();
    }
};

// Covers the lookups by piece, type and id, including their misses, and then the progress figure
// as the held number changes.
TEST_F(PieceViews, TheBookTableFindsEntriesAndMeasuresProgress) {
    const auto book = PictorialBookProxy::GetInstance();
    EXPECT_EQ(book->GetPictorialBookVOByPiecesId(0)->ID, 1001) << "the first entry that needs no piece";
    EXPECT_EQ(book->GetPictorialBookVOByPiecesId(kIonLance)->PropId, 4);
    // An unknown piece gives a null entry, while an unknown type gives an empty list that can be
    // used without a check.
    EXPECT_FALSE(book->GetPictorialBookVOByPiecesId(9999));
    EXPECT_TRUE(book->GetPictorialBookVOByType(9).Empty());
    EXPECT_EQ(book->GetPictorialBookVOByType(PictorialBookProxy::CONST_TECH).Count(), 2);

    const Ptr<PictorialBookVO> lance = book->GetPictorialBookVOByPiecesId(kIonLance);
    EXPECT_EQ(lance->GetPieceMaxNum(), 30);
    EXPECT_EQ(lance->Progress(), 0.0f);
    // The entry fetched earlier is kept on purpose: it must count the pieces at the time of the
    // call. 12 of 30 gives 0.4.
    Hold(kIonLance, 12);
    EXPECT_EQ(lance->GetHaveNum(), 12);
    EXPECT_FLOAT_EQ(lance->Progress(), 0.4f);
    // Index 0 is the piece just held, as the fixture emptied the list. 36 of 30 would be 1.2, so
    // this checks that progress stops at 1.
    Home().piece_info->piece_info[0]->num = 36;
    EXPECT_EQ(lance->Progress(), 1.0f);
    // ElementsAre also fixes the length, so a second skill in the list would fail here.
    EXPECT_THAT(lance->sdskillVOList().Map([](const Ptr<ShipDesignSkillVO>& s) { return s->ID; }), ElementsAre(3));
    const Ptr<PictorialBookVO> ship = book->GetDataVOByID(1001);
    EXPECT_FALSE(ship->hasSkill());
    EXPECT_TRUE(ship->sdskillVOList().Empty());
    EXPECT_EQ(ship->Progress(), 1.0f) << "nothing needed, nothing to divide by";
    EXPECT_EQ(book->GetDataVOByID(1501)->StatusStr(), LM::GetText("com@statetext_1"));
}

// Puts three weapon pieces side by side: one that common pieces can complete, one that stays
// short, and the common piece itself.
TEST_F(PieceViews, RowsOfferTheButtonThatFitsThePiece) {
    Hold(kIonLance, 27);
    Hold(kSwarm, 5);
    Hold(kCommonWeapon, 3);
    PieceView::Create(1);
    Settle();
    Shot("pieces");
    // ActiveSelf reads the note's own flag, so the answer for Type3 does not depend on which page
    // is open.
    EXPECT_FALSE(At("Panel/Pages")->Find("Type1/Empty")->ActiveSelf());
    EXPECT_TRUE(At("Panel/Pages")->Find("Type3/Empty")->ActiveSelf());
    const Ref<Node> lance = Row(1, 0), swarm = Row(1, 1), common = Row(1, 2);
    EXPECT_EQ(TextOf(lance, "Counts/Have"), "27");
    EXPECT_EQ(TextOf(lance, "Counts/Need"), "/30");
    // 30 - 27 = 3 are missing, and exactly 3 common pieces are held.
    EXPECT_TRUE(Pressable(lance, "btn")) << "three common pieces make up the rest";
    // The same three common pieces do not bring the swarm's 5 up to what it needs.
    EXPECT_FALSE(Pressable(swarm, "btn"));
    // A common piece has no target of its own: its button is visible but disabled, nothing follows
    // the held number, and a description fills the total's place.
    EXPECT_TRUE(Shown(common, "btn"));
    EXPECT_FALSE(Pressable(common, "btn"));
    EXPECT_FALSE(Shown(common, "btnBreak"));
    EXPECT_EQ(TextOf(common, "Counts/Need"), "");
    EXPECT_FALSE(Shown(common, "IconPanel/BG"));
    EXPECT_EQ(TextOf(common, "totalText"), PieceProxy::GetInstance()->GetDataVOByID(kCommonWeapon)->PieceDesc);
    EXPECT_TRUE(Shown(swarm, "IconPanel/Suit"));
    // Fails only if the suit panel is visible and V1 has text at the same time; either one alone
    // passes.
    EXPECT_FALSE(Shown(lance, "IconPanel/Suit") && TextOf(lance, "Parms/V1") != "") << "weapons show no figures";
}

// Follows a combination that needs common pieces through the missing building, the confirmation
// dialog, the request and the reply.
TEST_F(PieceViews, CombiningShortOfTheCountSpendsCommonPieces) {
    Hold(kIonLance, 27);
    Hold(kCommonWeapon, 3);
    PieceView::Create(1);
    Settle();
    // Without a design bureau nothing is combined.
    Row(1, 0)->GetComponent<PieceRender>()->OnCombineBtnClick();
    Settle();
    EXPECT_EQ(TextAt("Alert(Clone)/Panel/Panel/Text"), LM::GetText("com@CantCombinePiece"));
    // Closes the refusal before the second attempt, so that the next dialog is the only one up.
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_OK");
    // The bureau is added after the rows were drawn, and the same row then goes on to the dialog,
    // so the building is looked up at the click.
    Build(kDesignBureau);

    Row(1, 0)->GetComponent<PieceRender>()->OnCombineBtnClick();
    Settle();
    Shot("piece-combine");
    // The dialog asks for the shortfall, 30 - 27 = 3, and not for all the common pieces by rule;
    // here the two happen to be equal.
    EXPECT_EQ(TextAt("PieceCombineAlert(Clone)/Panel/Panel/Frame/Text"), "3");
    EXPECT_FALSE(
        At("PieceCombineAlert(Clone)/Panel/Panel/Panel_Button/CombineBtn")->GetComponent<Button>()->Interactable());
    // The combine button stays disabled until this toggle is on, so the tap below depends on it.
    At("PieceCombineAlert(Clone)/Panel/Panel/Confirm")->GetComponent<Toggle>()->SetOn(true);
    // Drops earlier traffic, so that the request found next comes from the tap.
    TakeSent();
    Tap("PieceCombineAlert(Clone)/Panel/Panel/Panel_Button/CombineBtn");
    const auto sent = LastSent<CmdReqUnlockPiece>();
    EXPECT_EQ(sent->id, kIonLance);
    EXPECT_EQ(sent->comm_piece_id, kCommonWeapon);
    EXPECT_EQ(sent->comm_piece_num, 3);
    // The reply carries the numbers left, not the numbers spent. Both are 0, which takes both rows
    // off the list.
    Receive(CmdRspUnlockPiece{.id = kIonLance, .num = 0, .comm_piece_id = kCommonWeapon, .comm_piece_num = 0});
    Settle();
    EXPECT_FALSE(Scene::Find("PieceCombineAlert(Clone)"));
    EXPECT_EQ(At("Panel/Pages/Type1/List/Viewport/Content")->ChildCount(), 0) << "both rows are spent";
}

// With enough pieces the click sends the request without a dialog, and the unlocked piece's
// surplus can then be broken.
TEST_F(PieceViews, AFullCountCombinesAtOnceAndTheRowThenOffersToBreak) {
    Build(kDesignBureau);
    Hold(kIonLance, 35);
    PieceView::Create(1);
    Settle();
    TakeSent();
    Row(1, 0)->GetComponent<PieceRender>()->OnCombineBtnClick();
    const auto sent = LastSent<CmdReqUnlockPiece>();
    // 35 covers the 30 needed, so no common piece is named or counted.
    EXPECT_EQ(sent->comm_piece_id, 0);
    EXPECT_EQ(sent->comm_piece_num, 0);
    // Entered before the reply arrives, so that the redrawn row already finds the piece unlocked.
    // The reply's 5 is the surplus, 35 - 30.
    Home().piece_info->unlock_list.Add(kIonLance);
    Receive(CmdRspUnlockPiece{.id = kIonLance, .num = 5});
    Settle();
    const Ref<Node> row = Row(1, 0);
    EXPECT_FALSE(Shown(row, "btn"));
    EXPECT_TRUE(Shown(row, "btnBreak"));
    EXPECT_EQ(TextOf(row, "Counts/Have"), "5");
    TakeSent();
    row->GetComponent<PieceRender>()->OnBreakBtnClick();
    Settle();
    EXPECT_FALSE(LastSent<CmdReqBreakPiece>()) << "breaking is confirmed first";
    // Only the confirmation sends the request; the check above shows that the row's click alone
    // sent none.
    Scene::FindComponent<Alert>()->OnYesBtnClick();
    // Stops here when nothing was sent, because the next line dereferences the request.
    ASSERT_TRUE(LastSent<CmdReqBreakPiece>());
    EXPECT_EQ(LastSent<CmdReqBreakPiece>()->id, kIonLance);
    Receive(CmdRspBreakPiece{.id = kIonLance, .num = 0, .add_num = 50});
    Settle();
    EXPECT_EQ(At("Panel/Pages/Type1/List/Viewport/Content")->ChildCount(), 0);
}

// Moves the rarer piece into the other one's group, unlocks it and checks that the lesser piece
// now offers breaking in place of combining.
TEST_F(PieceViews, ATechnologyPieceOutdoneByARarerOneOfItsGroupMayBeBroken) {
    const Ptr<PieceVO> rarer = PieceProxy::GetInstance()->GetDataVOByID(kShielding);
    // The row belongs to the shared table, so its group is kept and put back at the end. Only
    // EXPECT checks lie between, and they let the restoring line run even when they fail.
    const int group = rarer->TheTypeID();
    rarer->SetTheTypeID(PieceProxy::GetInstance()->GetDataVOByID(kMining)->TheTypeID());
    Hold(kMining, 2);
    Home().piece_info->unlock_list.Add(kShielding);
    PieceView::Create(4);
    Settle();
    EXPECT_TRUE(Shown(Row(4, 0), "btnBreak"));
    EXPECT_FALSE(Shown(Row(4, 0), "btn"));
    rarer->SetTheTypeID(group);
}

// Counterpart of the test above: the same group id and a higher rarity must not count when the
// unlocked piece is a weapon.
TEST_F(PieceViews, APieceOfAnotherKindWithTheSameBindIdSupersedesNoTechnology) {
    const Ptr<PieceVO> weapon = PieceProxy::GetInstance()->GetDataVOByID(kIonLance);
    const int bind = weapon->TheTypeID();
    const int rarity = weapon->Rare;
    weapon->SetTheTypeID(PieceProxy::GetInstance()->GetDataVOByID(kMining)->TheTypeID());
    // One above the technology's rarity, so that rarity cannot be the reason the piece is not
    // superseded.
    weapon->Rare = PieceProxy::GetInstance()->GetDataVOByID(kMining)->Rare + 1;
    Hold(kMining, 2);
    Home().piece_info->unlock_list.Add(kIonLance);
    PieceView::Create(4);
    Settle();
    EXPECT_FALSE(Shown(Row(4, 0), "btnBreak"));
    EXPECT_TRUE(Shown(Row(4, 0), "btn"));
    weapon->SetTheTypeID(bind);
    weapon->Rare = rarity;
}

// Opens the book on a given piece, then checks that the selection follows the player and that the
// ring suits each sort of entry.
TEST_F(PieceViews, TheBookOpensOnAPiecesEntryWithItsProgress) {
    Hold(kLancerII, 12);
    const auto book = PictorialBookView::Creat();
    book->Init(kLancerII, 3);
    Settle();
    Shot("pokedex");
    EXPECT_EQ(book->GetCurrentPictorialBook(), PictorialBookView::kLantuTab);
    const Ptr<PictorialBookVO> entry = PictorialBookProxy::GetInstance()->GetPictorialBookVOByPiecesId(kLancerII);
    // Compares the object itself: the view holds the table's own entry, not a copy with equal
    // fields.
    EXPECT_EQ(book->choosePictorialBookVO, entry);
    // 12 held of 30 needed is 40%, shown as text here and as a fill of 0.4 below.
    EXPECT_EQ(TextAt("Panel/Pages/Lantu/Details/Ring/Text"), "40%");
    EXPECT_FLOAT_EQ(At("Panel/Pages/Lantu/Details/Ring/Fill")->GetComponent<Image>()->FillAmount(), 0.4f);
    const Ref<Node> list = At("Panel/Pages/Lantu/List/List/Viewport/Content");
    // The rows are drawn in the table's order for the type, so an entry's index there is also its
    // child index in the list.
    const int index = PictorialBookProxy::GetInstance()->GetPictorialBookVOByType(3).IndexOf(entry);
    const Ref<Node> row = list->Child(index);
    EXPECT_TRUE(row->Find("Selected")->IsActive());
    const auto count = row->Find("Num")->GetComponent<TText>();
    EXPECT_EQ(count->Text(), "12/30");
    EXPECT_EQ(count->GetColor(), FontColorExtensionMethods::GetColor(FontColor::LIGHTYELLOW));
    EXPECT_EQ(row->Find("Name")->GetComponent<TText>()->GetColor(),
              FontColorExtensionMethods::GetColor(FontColor::GRAY));

    // The player's choice stays when rows are drawn again, as scrolling does, and is what go-to acts on.
    const Ref<Node> other = list->Child(index == 0 ? 1 : 0);
    // Picks a neighbour of the opening row, the second row if the opening one is first, so the two
    // are sure to differ.
    book->ChooseItem(other->GetComponent<PictorialBookItem>());
    for (const Ptr<Node>& each : list->Children()) {
        // Forces each row to draw again. A selection taken from the opening piece would jump back
        // to the first row here.
        if (const auto item = each->GetComponent<PictorialBookItem>()) item->SetInvalidate(true);
    }
    Settle();
    EXPECT_TRUE(other->Find("Selected")->IsActive());
    EXPECT_FALSE(row->Find("Selected")->IsActive());
    EXPECT_EQ(book->ShownEntry(), other->GetComponent<PictorialBookItem>()->Entry());

    // A design not yet drawn leaves its ring empty; a fixed status fills it.
    list->Child(0)->GetComponent<PictorialBookItem>()->OnPointerClick({});
    Settle();
    // Checks the text's key and not its wording, so the result does not depend on the language.
    EXPECT_EQ(At("Panel/Pages/Lantu/Details/Ring/Text")->GetComponent<TText>()->langID(), "com@Pokedex_07");
    EXPECT_EQ(At("Panel/Pages/Lantu/Details/Ring/Fill")->GetComponent<Image>()->FillAmount(), 0.0f);
    // The last entry of the type is the one with a fixed status; its ring shows the status text
    // and is full.
    const int licensed = PictorialBookProxy::GetInstance()->GetPictorialBookVOByType(3).Count() - 1;
    list->Child(licensed)->GetComponent<PictorialBookItem>()->OnPointerClick({});
    Settle();
    EXPECT_EQ(TextAt("Panel/Pages/Lantu/Details/Ring/Text"), LM::GetText("com@statetext_1"));
    EXPECT_EQ(At("Panel/Pages/Lantu/Details/Ring/Fill")->GetComponent<Image>()->FillAmount(), 1.0f);
    // The earlier click selected row 0, so this checks that a new choice clears the old mark.
    EXPECT_FALSE(list->Child(0)->Find("Selected")->IsActive());
}

// The common piece appears in no entry, so the kind passed to Init decides both the tab and the
// entry: kind 1 gives the weapon tab and its first entry. No pieces are held, hence 0%.
TEST_F(PieceViews, APieceThatNoEntryNamesOpensItsKindsFirstEntry) {
    const auto book = PictorialBookView::Creat();
    book->Init(kCommonWeapon, 1);
    Settle();
    Shot("pokedex-weapons");
    EXPECT_EQ(book->GetCurrentPictorialBook(), PictorialBookView::kWeaponTab);
    EXPECT_EQ(book->choosePictorialBookVO, PictorialBookProxy::GetInstance()->GetPictorialBookVOByType(1).First());
    EXPECT_EQ(TextAt("Panel/Pages/Weapon/Details/Ring/Text"), "0%");
    EXPECT_TRUE(At("Panel/Pages/Weapon/Details/SkillTitle")->IsActive());
}

} // namespace
} // namespace zen
