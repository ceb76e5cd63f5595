/*
 * Opens the captain views in a test scene and checks what they show, what they send and when they
 * close. The fixture logs a player in and gives access to the live home data; a test fills that
 * data, opens a view, calls Settle(), and then reads nodes by path. Server replies go in through
 * Receive() and another Settle() before the next reading. DrawCardSession carries state between
 * views, such as IsManageHero and the captain being fed, so tests set it before opening a view
 * that depends on it.
 */
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "engine/ui/Button.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/views/CardRender.h"
#include "heroes/views/DrawCardAddExpView.h"
#include "heroes/views/DrawCardView.h"
#include "heroes/views/HeroDetailAlert.h"
#include "heroes/views/HeroSkillAlert.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "station/tables/PrisonProxy.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/widgets/TProgressBar.h"

namespace zen {
namespace {

using testing::ElementsAre;

// Building row for the academy. Put() takes the level from the last two digits, so this is level
// 1.
constexpr int kAcademyRow = 801;

class HeroViews : public ViewTest {
protected:
    // Home() dereferences the data of the logged-in player, so LogIn() has to come first. Put(11,
    // 102) then adds a building of level 2, the same level as the base.
    HeroViews() {
        LogIn();
        Home().base_info->level = 2;
        Put(11, 102);
    }

    static CUserData& Home() { return *Login()->Home(); }
    static DBHeroInfo& Heroes() { return *Home().hero_info; }
    // The instance is derived from the position, so two buildings at one position would share an
    // id. Put(22, 801) gives instance 1022, type 801 and level 1.
    static void Put(int pos, int row) {
        Home().building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1000 + pos, .pos = pos, .type = row, .level = row % 100}));
    }
    // Here the instance is always named, and mine becomes param: 1 for an owned captain, 0 for a
    // candidate not yet recruited. A single skill is given, which leaves two of the three skill
    // places empty for the tests that look at them.
    static Ptr<HeroInfo> Captain(int kind, int inst, int level = 1, int mine = 1) {
        const int rank = DrawCardProxy::GetInstance()->getHeroBaseVOByID(kind)->raretype;
        const int total = DrawCardProxy::GetInstance()->getHeroEXPVOByLevel(level)->getExpByRank(rank);
        return Share(HeroInfo{.hero_inst_id = inst,
                              .hero_id = kind,
                              .hero_exp = total,
                              .hero_level = level,
                              .name_id = 1,
                              .family_id = 2,
                              .pic_id = 3,
                              .param = mine,
                              .skill_id = {1}});
    }
    static std::string TextAt(std::string_view path) { return At(path)->GetComponent<TText>()->Text(); }
    // False for a missing node as well as for an inactive one.
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node && node->IsActive();
    }
    // Empties the sent commands while counting, so each call reports just the draws asked for
    // since the last one, and commands of other kinds are dropped too.
    int Refreshes() {
        int count = 0;
        for (const CmdID cmd : TakeSent()) count += cmd == CmdID::ReqRefreashHero;
        return count;
    }
};

TEST_F(HeroViews, OwnedCaptainsSortByRarityThenInstance) {
    const HeroVO a(Captain(23, 7), false), b(Captain(24, 3), false), c(Captain(19, 1), false);
    // The list holds pointers to the locals above, which must outlive it. Kind 19 starts in front
    // and ends last although its instance is the smallest, because rarity is compared first;
    // instance 3 then goes before 7.
    List<const HeroVO*> order = {&c, &a, &b};
    order.Sort([](const HeroVO* x, const HeroVO* y) { return DrawCardView::SortHeroVO(*x, *y); });
    EXPECT_THAT(order.Map([](const HeroVO* h) { return h->instID; }), ElementsAre(3, 7, 1));
    // However large its instance id, a captain of lower rarity never comes first.
    const HeroVO wrapped(Captain(0, 200000), false);
    // Makes sure the table still ranks kind 0 below kind 24; without that, the two checks below
    // would say nothing about rarity. Both directions are asked, since a sort needs an ordering
    // that does not claim both.
    ASSERT_LT(wrapped.rank(), b.rank());
    EXPECT_FALSE(DrawCardView::SortHeroVO(wrapped, b));
    EXPECT_TRUE(DrawCardView::SortHeroVO(b, wrapped));
}

TEST_F(HeroViews, TheAcademyDrawsFreelyWhenTheWaitIsOver) {
    Put(22, kAcademyRow);
    // A time of 0 stands for no draw so far, which makes the free one due as soon as the view
    // opens.
    Heroes().refreash_time = 0;
    Heroes().hero_max = 5;
    Heroes().hero_list = {Captain(19, 11), Captain(23, 12)};
    DrawCardView::create()->initView(DrawCardView::kRecruitTab);
    Settle();
    EXPECT_EQ(LastSent<CmdReqRefreashHero>()->cash, 0);
    EXPECT_EQ(Refreshes(), 1) << "a draw that never happened is due";
    EXPECT_EQ(TextAt("Panel/tabPanel/LimitText/Text"), "2 / 5");
    // A draw time equal to the server's present time starts the wait afresh, so the view shows the
    // countdown and must not ask again. The param of 0 leaves both candidates open.
    Receive(CmdRspRefreashHero{.refreash_time = Login()->ServerTimeUInt32(),
                               .refreash_hero_list = {Captain(8, 31, 1, 0), Captain(14, 32, 1, 0)}});
    Settle();
    Shot("academy-recruit");
    EXPECT_EQ(Refreshes(), 0);
    EXPECT_EQ(At("Panel/tabPanel/recruitPanel/Text")->GetComponent<TText>()->langID(), "com@RefreshCountdown");
    EXPECT_TRUE(Shown("Panel/tabPanel/recruitPanel/timeText"));
    const auto cards = At("Panel/tabPanel/recruitPanel/mask/list/Viewport/Content")->GetComponent<SimpleVList>();
    EXPECT_EQ(cards->dataProvider()->Count(), 2);
    EXPECT_EQ(TextAt("CardRender(Clone)/Hero_Flash_orange/word_font/Hero_Flash_word_03"),
              LM::GetText("com@WaitingForRecruit"));
    // The next draw reuses the cards, which show the new candidates.
    Receive(CmdRspRefreashHero{.refreash_time = Login()->ServerTimeUInt32(),
                               .refreash_hero_list = {Captain(8, 41, 3, 0), Captain(14, 42, 3, 0)}});
    Settle();
    // The kinds are the same as in the first draw, so the level, now 3 instead of 1, is what
    // proves that the card took the new data.
    EXPECT_EQ(TextAt("CardRender(Clone)/Panel_1_1/lvText"), "3");

    // The countdown asks for the next free draw when it runs out.
    Heroes().refreash_time = Login()->ServerTimeUInt32() - 86400 + 2;
    // The time was written straight into the home data, which tells the view nothing, so an event
    // is raised by hand to make it look again. Two seconds of the 86400 are left, and the 3.5
    // seconds that pass run beyond them.
    DrawCardService::GetInstance()->DispatchEvent(DrawCardService::SINGLE_HERO_CHANGE, 0);
    Pass(3.5);
    // No reply arrives to restart the wait, so the number of requests is not fixed at one.
    EXPECT_GE(Refreshes(), 1);
}

TEST_F(HeroViews, WithoutAnAcademyNothingIsDrawnAndTheTabHides) {
    // By its time a draw is due, as in the test before, but no academy stands here, so no request
    // may go out.
    Heroes().refreash_time = 0;
    DrawCardView::create()->initView(DrawCardView::kManageTab);
    Settle();
    Shot("academy-empty");
    EXPECT_EQ(Refreshes(), 0);
    EXPECT_FALSE(Shown("Panel/simlpeTab/recruitBtn"));
    EXPECT_TRUE(Shown("Panel/tabPanel/managePanel/boHeroText"));
    EXPECT_TRUE(DrawCardSession::GetInstance()->IsManageHero);
}

TEST_F(HeroViews, TheManagementTabListsCaptainsOnFlatCardsWithoutAnAcademy) {
    Heroes().hero_max = 5;
    Heroes().hero_list = {Captain(19, 1), Captain(23, 7), Captain(24, 3)};
    // Set before the view opens, so the card is built as a captive's from the start.
    Heroes().hero_list[0]->status = DrawCardService::kCaptured;
    DrawCardView::create()->initView(DrawCardView::kManageTab);
    Settle();
    Shot("academy-manage");
    const auto list = At("Panel/tabPanel/managePanel/mask/list/Viewport/Content")->GetComponent<SimpleVList>();
    // The provider holds the captains in DrawCardView::SortHeroVO order, so child 0 below is
    // instance 3 and child 2 is the captive, instance 1.
    EXPECT_THAT(list->dataProvider()->Map([](const Value& v) { return v.As<HeroVO>()->instID; }), ElementsAre(3, 7, 1));
    const Ref<Node> content = At("Panel/tabPanel/managePanel/mask/list/Viewport/Content");
    const Ref<Node> first = content->Child(0);
    // Without an academy the card uses its flat form: bg is on, the flash part is off, and the
    // state text is read under Panel_1_1.
    EXPECT_FALSE(first->Find("Hero_Flash_orange")->IsActive());
    EXPECT_TRUE(first->Find("bg")->IsActive());
    EXPECT_EQ(first->Find("Panel_1_1/stateText")->GetComponent<TText>()->Text(), LM::GetText("com@JustForHeroIdle"));
    const Ref<Node> captured = content->Child(2);
    EXPECT_EQ(captured->Find("Panel_1_1/stateText")->GetComponent<TText>()->Text(), LM::GetText("com@HeroCaught"));
    // The two mask nodes differ in name only by the suffix, and a captive turns on the one with it
    // while the other stays off.
    EXPECT_TRUE(captured->Find("mask/Skill_03 (1)")->IsActive());
    EXPECT_FALSE(captured->Find("mask/Skill_03")->IsActive());

    // A dismissed captain's card goes by itself.
    Receive(CmdRspDeleteHero{.hero_list = {Heroes().hero_list[0], Heroes().hero_list[2]}});
    Settle();
    EXPECT_EQ(content->ChildCount(), 2);
}

TEST_F(HeroViews, ACaptorsNameReachesOnlyTheCardStillShowingTheCaptive) {
    // With the academy built, the cards use the form whose state text lies under
    // Hero_Flash_orange, which is the path read below.
    Put(22, kAcademyRow);
    const Ptr<HeroInfo> captive = Captain(19, 1);
    captive->status = DrawCardService::kCaptured;
    // The captive knows its captor by id alone; the name has to be asked from the server and
    // arrives later.
    captive->prison_uin = 900;
    Heroes().hero_list = {captive, Captain(23, 7)};
    DrawCardView::create()->initView(DrawCardView::kManageTab);
    Settle();
    const Ref<Node> content = At("Panel/tabPanel/managePanel/mask/list/Viewport/Content");
    // Finds a card by the captain it shows, not by its place in the list. Children without a
    // CardRender or without data are passed over, and an empty Ref comes back when no card
    // matches.
    const auto cardOf = [&](int inst) {
        for (const Ptr<Node>& child : content->Children()) {
            const auto card = child->GetComponent<CardRender>();
            const Ptr<HeroVO> shown = card ? card->data().As<HeroVO>() : nullptr;
            if (shown && shown->instID == inst) return card;
        }
        return Ref<CardRender>();
    };
    const Ref<CardRender> card = cardOf(1);
    ASSERT_TRUE(card);
    // Reads the text anew at each call, as the same card is given other captains during the test.
    const auto state = [&] {
        return card->GetNode()->Find("Hero_Flash_orange/word_font/Hero_Flash_word_03")->GetComponent<TText>()->Text();
    };
    // Plays the server for one name request. The reply repeats the trans_id of the request so that
    // it can be matched to it.
    const auto answer = [&](int uin, std::string name) {
        Pass(1.5); // summaries are asked in batches
        const auto asked = LastSent<CmdReqGetUserSimpleInfo>();
        // A failed assertion leaves just this lambda; the test itself goes on to its next check.
        ASSERT_TRUE(asked);
        Server().Reply(CmdRspGetUserSimpleInfo{
            .user_simplet_info_list = {Share(UserSimpleInfo{.uin = uin, .name = std::move(name)})},
            .trans_id = asked->trans_id});
        Settle();
    };
    answer(900, "Warden Kell");
    EXPECT_EQ(state(), "Warden Kell");

    // Before the next captor's name is in, the card moves on to a free captain: the late name is not its.
    const Ptr<HeroInfo> other = Captain(24, 3);
    other->status = DrawCardService::kCaptured;
    other->prison_uin = 901;
    // Data is set on the card directly, so the very same card goes from captor 900 to 901 and then
    // to a free captain. The Settle() between the two lets the view act on captor 901 before the
    // captain is replaced.
    card->SetData(New<HeroVO>(other, false));
    Settle();
    card->SetData(New<HeroVO>(Heroes().hero_list[1], false));
    Settle();
    // Noted before the late answer arrives, so the check can tell that the text stayed as it was,
    // whatever its wording.
    const std::string free = state();
    answer(901, "Jailer Brand");
    EXPECT_EQ(state(), free);
    EXPECT_NE(state(), "Jailer Brand");
}

TEST_F(HeroViews, LeadershipShowsItsBonusOnlyForTheOwnFreeCaptain) {
    // No buff is added in this test, so the owned captain's text is the bare fleetLimit(), as is
    // the candidate's.
    const HeroVO hero(Captain(19, 1), false);
    EXPECT_EQ(CardRender::LeadershipText(hero), LM::GetFormat(hero.fleetLimit()));
    const HeroVO candidate(Captain(19, 2, 1, 0), true);
    EXPECT_EQ(CardRender::LeadershipText(candidate), LM::GetFormat(candidate.fleetLimit()));
}

TEST_F(HeroViews, TheSkillPopUpMarksEmptyPlaces) {
    const HeroVO hero(Captain(23, 7), false);
    const auto alert = HeroSkillAlert::create();
    EXPECT_EQ(HeroSkillAlert::create(), alert) << "one at a time";
    // The list has three entries although the captain has one skill. Place 0 shows the skill,
    // while places 1 and 2 switch to their NoSkill nodes.
    alert->InitView(hero._skillVOList);
    Settle();
    Shot("hero-skills");
    EXPECT_TRUE(Shown("Panel/Panel/skill_0"));
    EXPECT_FALSE(Shown("Panel/Panel/NoSkill_0"));
    EXPECT_EQ(TextAt("Panel/Panel/skill_0/Image/Text_1"), hero._skillVOList[0]->name);
    for (const char* empty : {"Panel/Panel/NoSkill_1", "Panel/Panel/NoSkill_2"}) EXPECT_TRUE(Shown(empty)) << empty;
    EXPECT_FALSE(Shown("Panel/Panel/skill_2"));
}

// Wraps the record in a new HeroVO for each pop-up. With forRecruit the captain is treated as a
// candidate from a draw, not as one already owned.
Ref<HeroDetailAlert> OpenDetail(const Ptr<HeroInfo>& info, bool forRecruit = false) {
    const auto alert = HeroDetailAlert::create();
    alert->initView(New<HeroVO>(info, forRecruit));
    return alert;
}

// Paths below Panel/Panel/. Their order is also the order of names in ShownButtons(), so expected
// strings must follow it.
constexpr const char* kButtons[] = {"Panel_1_2/RedeemPanel", "Panel_1_2/upButton", "Panel_1_2/SendBtn", "delBtn",
                                    "Panel_1_2/Button"};

// Joins the node names of the active buttons with spaces, for example "upButton delBtn". A missing
// node counts as hidden, and an empty string means that no button is offered.
std::string ShownButtons(const Ref<HeroDetailAlert>& alert) {
    std::string shown;
    for (const char* path : kButtons) {
        const Ref<Node> node = alert->GetNode()->Find(std::string("Panel/Panel/") + path);
        if (node && node->IsActive()) shown += std::string(shown.empty() ? "" : " ") + node->Name();
    }
    return shown;
}

TEST_F(HeroViews, TheDetailsOfferWhatFitsTheCaptain) {
    Heroes().hero_max = 5;
    const Ptr<HeroInfo> idle = Captain(23, 7);
    const Ptr<HeroInfo> serving = Captain(24, 8);
    serving->status = 1;
    serving->fleet_id = 3;
    Heroes().hero_list = {idle, serving};
    // The buttons depend on this session flag as well as on the captain, so it is set before the
    // pop-up is opened.
    DrawCardSession::GetInstance()->IsManageHero = true;

    auto alert = OpenDetail(idle);
    Settle();
    Shot("hero-detail");
    EXPECT_EQ(ShownButtons(alert), "upButton delBtn");
    EXPECT_TRUE(At("Panel/Panel/Panel_1_2/upButton")->GetComponent<Button>()->Interactable());
    EXPECT_EQ(At("Panel/Panel/Panel_1_2/upButton/Text")->GetComponent<TText>()->langID(), "com@Upgrade");
    const auto skills = At("Panel/Panel/SkillPanel/list/Viewport/Content");
    // Three rows for one skill: the free places get rows of their own, with Text on instead of
    // Panel.
    EXPECT_EQ(skills->ChildCount(), 3);
    EXPECT_TRUE(skills->Child(0)->Find("Panel")->IsActive());
    EXPECT_TRUE(skills->Child(1)->Find("Text")->IsActive()) << "an empty place says so";
    // Both pop-ups would answer to the same paths, so the first has to go before the next is
    // opened and searched.
    alert->Destroy();

    // A serving captain cannot be dismissed, and its detail says why.
    alert = OpenDetail(serving);
    Settle();
    EXPECT_FALSE(At("Panel/Panel/delBtn")->GetComponent<Button>()->Interactable());
    TakeSent();
    // Called directly, because a button that is not interactable cannot be pressed. The method
    // itself must also refuse, with an alert and without a request.
    alert->delBtn();
    Settle();
    EXPECT_TRUE(Alert::HasInstance());
    EXPECT_THAT(TakeSent(), testing::Not(testing::Contains(CmdID::ReqDeleteHero)));
    alert->Destroy();

    // At the top level the upgrade cannot be pressed.
    const Ptr<HeroInfo> top = Captain(23, 9, DrawCardProxy::GetInstance()->getHeroBaseVOByID(23)->maxLevel);
    Heroes().hero_list.Add(top);
    alert = OpenDetail(top);
    Settle();
    EXPECT_EQ(At("Panel/Panel/Panel_1_2/upButton/Text")->GetComponent<TText>()->langID(), "com@LevelIsMax");
    EXPECT_FALSE(At("Panel/Panel/Panel_1_2/upButton")->GetComponent<Button>()->Interactable());
}

TEST_F(HeroViews, ACandidateOffersOnlyRecruitmentAndNoneOnceTheDrawIsTaken) {
    // Room for exactly one captain: the first recruit fits, and afterwards the limit is reached.
    Heroes().hero_max = 1;
    Heroes().hero_list = {};
    DrawCardSession::GetInstance()->IsManageHero = false;
    const Ptr<HeroInfo> candidate = Captain(8, 31, 1, 0);
    Heroes().refreash_hero_list = {candidate, Captain(14, 32, 1, 0)};
    auto alert = OpenDetail(candidate, true);
    Settle();
    Shot("hero-detail-candidate");
    EXPECT_EQ(ShownButtons(alert), "Button");
    TakeSent();
    alert->OnRecruitBtnClick();
    EXPECT_EQ(LastSent<CmdReqRecruitHero>()->hero_inst_id, 31);
    // Builds the state after the recruit: the captain is now owned, yet also stays in the draw
    // with param 1. That mark is what takes the button away from the other candidate.
    auto after = Share(Heroes());
    const Ptr<HeroInfo> recruited = Share(*candidate);
    recruited->param = 1;
    after->hero_list = {recruited};
    after->refreash_hero_list = {recruited, Heroes().refreash_hero_list[1]};
    Receive(CmdRspRecruitHero{.hero_info = after});
    Settle();
    // The Ref turns false once the view it points to is destroyed.
    EXPECT_FALSE(alert) << "the pop-up closes after the recruit";

    alert = OpenDetail(Heroes().refreash_hero_list[1], true);
    Settle();
    EXPECT_EQ(ShownButtons(alert), "") << "one candidate a draw";
    // At the limit nothing is sent, and the pop-up goes.
    TakeSent();
    alert->OnRecruitBtnClick();
    Settle();
    EXPECT_THAT(TakeSent(), testing::Not(testing::Contains(CmdID::ReqRecruitHero)));
    EXPECT_FALSE(alert);
}

TEST_F(HeroViews, ACaptiveShowsItsRansomInTheColourOfWhatThePlayerHolds) {
    const Ptr<HeroInfo> captive = Captain(19, 5);
    captive->status = DrawCardService::kCaptured;
    Heroes().hero_list = {captive};
    const HeroVO hero(captive, false);
    // The ransom follows from level and rarity, so its price and currency are looked up here
    // instead of being fixed in the test.
    const RansomVO ransom = PrisonProxy::GetInstance()->GetTheRansomByLevelAndRank(hero.level, hero.rank());
    const ResourceEnum resource = ResourceUtil::GetResourceEnum(ransom.MoneyType);
    // One short of the price is the closest amount that must still show red; the exact price at
    // the end of the test is enough for white.
    Login()->UpdateResource(resource, ransom.Money - 1);
    DrawCardSession::GetInstance()->IsManageHero = false;
    const auto alert = OpenDetail(captive);
    Settle();
    Shot("hero-detail-captive");
    EXPECT_EQ(ShownButtons(alert), "RedeemPanel");
    const auto amount = At("Panel/Panel/Panel_1_2/RedeemPanel/Image/Text")->GetComponent<TText>();
    EXPECT_EQ(amount->Text(), LM::GetFormat(ransom.Money));
    EXPECT_EQ(amount->GetColor(), FontColorExtensionMethods::GetColor(FontColor::RED));

    // Short of it, confirming leads to the purchase and sends nothing.
    TakeSent();
    alert->RedeemHero();
    Settle();
    // Two alerts follow each other under the same path: the first confirms the ransom, the second
    // the purchase. The Settle() between them lets the second take the first one's place.
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    Tap("Alert(Clone)/Panel/Panel/Panel_Button/Button_Yes");
    Settle();
    EXPECT_THAT(TakeSent(), testing::Not(testing::Contains(CmdID::ReqRedeemHero)));
    EXPECT_TRUE(At("QuickBuyResourceView(Clone)"));

    Login()->UpdateResource(resource, ransom.Money);
    // Raised by hand so that the pop-up, still open, compares the new amount and recolours its
    // text.
    Login()->DispatchEvent(LoginService::ON_RESOURCE_CHANGE, resource);
    EXPECT_EQ(amount->GetColor(), FontColorExtensionMethods::GetColor(FontColor::WHITE));
}

TEST_F(HeroViews, FeedingExperienceAdvancesTheBarAndKnowsALevelGained) {
    const Ptr<HeroInfo> info = Captain(23, 7, 2);
    Heroes().hero_list = {info};
    // This is the shared table entry, not a copy for the test, so the flag is put back below;
    // otherwise later tests would find the item unsold.
    const Ptr<ItemVO> unsold = ItemConfProxy::GetInstance()->FindDataVO(54);
    unsold->IsProduct = false;
    // Setting the captain in the session is enough to open the view; nothing here calls create()
    // before the check that it exists.
    DrawCardSession::GetInstance()->SetCurrentAddEXPHeroVO(New<HeroVO>(info, false));
    ASSERT_TRUE(DrawCardAddExpView::HasInstnace());
    EXPECT_EQ(DrawCardAddExpView::create(), DrawCardAddExpView::GetInstance()) << "one at a time";
    Settle();
    Shot("hero-exp");
    const auto list = At("Panel/Scroll View/Viewport/Content")->GetComponent<SimpleVList>();
    EXPECT_THAT(list->dataProvider()->Map([](const Value& v) { return v.As<ItemVO>()->ID; }), ElementsAre(51, 52, 53))
        << "an item neither sold nor held is left out";
    unsold->IsProduct = true;

    // Kept as a number before the reply, so the check does not depend on whether the old record is
    // updated too.
    const int start = info->hero_exp;
    auto gained = Share(*info);
    gained->hero_exp += 1;
    Receive(CmdRspAddHeroExp{.hero_info = gained});
    Settle();
    EXPECT_EQ(DrawCardSession::GetInstance()->CurrentAddEXPHeroVO()->heroInfo->hero_exp, start + 1);
    EXPECT_EQ(TextAt("Panel_Top/Panel/Text"), HeroVO(gained, false).currentExpStrForSlider());

    DrawCardAddExpView::GetInstance()->Destroy();
    Settle();
    // Closing the view also clears the session's captain, which leads to the next case: a view
    // created without one closes itself.
    EXPECT_FALSE(DrawCardSession::GetInstance()->CurrentAddEXPHeroVO());

    // Without a captain the view does not stay.
    DrawCardAddExpView::create();
    Settle();
    EXPECT_FALSE(DrawCardAddExpView::HasInstnace());
}

TEST_F(HeroViews, AtTheTopLevelTheExperienceBarIsFull) {
    // Captain() puts the experience right at the top level's threshold, where progress within the
    // level counts as 0. The view must therefore treat this case apart and fill the bar instead of
    // showing it empty.
    const Ptr<HeroInfo> info = Captain(23, 7, DrawCardProxy::GetInstance()->getHeroBaseVOByID(23)->maxLevel);
    Heroes().hero_list = {info};
    DrawCardSession::GetInstance()->SetCurrentAddEXPHeroVO(New<HeroVO>(info, false));
    Settle();
    EXPECT_EQ(At("Panel_Top/Panel/Text")->GetComponent<TText>()->langID(), "com@max");
    const auto bar = At("Panel_Top/Panel/ProgressBar")->GetComponent<TProgressBar>();
    EXPECT_EQ(bar->value(), bar->maxValue());
}

} // namespace
} // namespace zen
