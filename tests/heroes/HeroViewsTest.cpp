#include "core/LM.h"
#include "heroes/model/DrawCardService.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/views/CardRender.h"
#include "heroes/views/DrawCardView.h"
#include "heroes/views/HeroSkillAlert.h"
#include "support/game/ViewTest.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

using testing::ElementsAre;

constexpr int kAcademyRow = 801;

class HeroViews : public ViewTest {
protected:
    HeroViews() {
        LogIn();
        Home().base_info->level = 2;
        Put(11, 102);
    }

    static CUserData& Home() { return *Login()->Home(); }
    static DBHeroInfo& Heroes() { return *Home().hero_info; }
    static void Put(int pos, int row) {
        Home().building_info->building_list.Add(
            Share(BuildingBaseInfo{.inst = 1000 + pos, .pos = pos, .type = row, .level = row % 100}));
    }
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
    static bool Shown(std::string_view path) {
        const Ref<Node> node = Scene::Find(path);
        return node && node->IsActive();
    }
    int Refreshes() {
        int count = 0;
        for (const CmdID cmd : TakeSent()) count += cmd == CmdID::ReqRefreashHero;
        return count;
    }
};

TEST_F(HeroViews, OwnedCaptainsSortByRarityThenInstance) {
    const HeroVO a(Captain(23, 7), false), b(Captain(24, 3), false), c(Captain(19, 1), false);
    List<const HeroVO*> order = {&c, &a, &b};
    order.Sort([](const HeroVO* x, const HeroVO* y) { return DrawCardView::SortHeroVO(*x, *y); });
    EXPECT_THAT(order.Map([](const HeroVO* h) { return h->instID; }), ElementsAre(3, 7, 1));
    // A key that goes below zero reads as a huge unsigned number, and comes first.
    const HeroVO wrapped(Captain(0, 200000), false);
    EXPECT_TRUE(DrawCardView::SortHeroVO(wrapped, b));
}

TEST_F(HeroViews, TheAcademyDrawsFreelyWhenTheWaitIsOver) {
    Put(22, kAcademyRow);
    Heroes().refreash_time = 0;
    Heroes().hero_max = 5;
    Heroes().hero_list = {Captain(19, 11), Captain(23, 12)};
    DrawCardView::create()->initView(DrawCardView::kRecruitTab);
    Settle();
    EXPECT_EQ(LastSent<CmdReqRefreashHero>()->cash, 0);
    EXPECT_EQ(Refreshes(), 1) << "a draw that never happened is due";
    EXPECT_EQ(TextAt("Panel/tabPanel/LimitText/Text"), "2 / 5");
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

    // The countdown asks for the next free draw when it runs out.
    Heroes().refreash_time = Login()->ServerTimeUInt32() - 86400 + 2;
    DrawCardService::GetInstance()->DispatchEvent(DrawCardService::SINGLE_HERO_CHANGE, 0);
    Pass(3.5);
    EXPECT_GE(Refreshes(), 1);
}

TEST_F(HeroViews, WithoutAnAcademyNothingIsDrawnAndTheTabHides) {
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
    Heroes().hero_list[0]->status = DrawCardService::kCaptured;
    DrawCardView::create()->initView(DrawCardView::kManageTab);
    Settle();
    Shot("academy-manage");
    const auto list = At("Panel/tabPanel/managePanel/mask/list/Viewport/Content")->GetComponent<SimpleVList>();
    EXPECT_THAT(list->dataProvider()->Map([](const Value& v) { return v.As<HeroVO>()->instID; }), ElementsAre(3, 7, 1));
    const Ref<Node> content = At("Panel/tabPanel/managePanel/mask/list/Viewport/Content");
    const Ref<Node> first = content->Child(0);
    EXPECT_FALSE(first->Find("Hero_Flash_orange")->IsActive());
    EXPECT_TRUE(first->Find("bg")->IsActive());
    EXPECT_EQ(first->Find("Panel_1_1/stateText")->GetComponent<TText>()->Text(), LM::GetText("com@JustForHeroIdle"));
    const Ref<Node> captured = content->Child(2);
    EXPECT_EQ(captured->Find("Panel_1_1/stateText")->GetComponent<TText>()->Text(), LM::GetText("com@HeroCaught"));
    EXPECT_TRUE(captured->Find("mask/Skill_03 (1)")->IsActive());
    EXPECT_FALSE(captured->Find("mask/Skill_03")->IsActive());

    // A dismissed captain's card goes by itself.
    Receive(CmdRspDeleteHero{.hero_list = {Heroes().hero_list[0], Heroes().hero_list[2]}});
    Settle();
    EXPECT_EQ(content->ChildCount(), 2);
}

TEST_F(HeroViews, LeadershipShowsItsBonusOnlyForTheOwnFreeCaptain) {
    const HeroVO hero(Captain(19, 1), false);
    EXPECT_EQ(CardRender::LeadershipText(hero), LM::GetFormat(hero.fleetLimit()));
    const HeroVO candidate(Captain(19, 2, 1, 0), true);
    EXPECT_EQ(CardRender::LeadershipText(candidate), LM::GetFormat(candidate.fleetLimit()));
}

TEST_F(HeroViews, TheSkillPopUpMarksEmptyPlaces) {
    const HeroVO hero(Captain(23, 7), false);
    const auto alert = HeroSkillAlert::create();
    EXPECT_EQ(HeroSkillAlert::create(), alert) << "one at a time";
    alert->InitView(hero._skillVOList);
    Settle();
    Shot("hero-skills");
    EXPECT_TRUE(Shown("Panel/Panel/skill_0"));
    EXPECT_FALSE(Shown("Panel/Panel/NoSkill_0"));
    EXPECT_EQ(TextAt("Panel/Panel/skill_0/Image/Text_1"), hero._skillVOList[0]->name);
    for (const char* empty : {"Panel/Panel/NoSkill_1", "Panel/Panel/NoSkill_2"}) EXPECT_TRUE(Shown(empty)) << empty;
    EXPECT_FALSE(Shown("Panel/Panel/skill_2"));
}

} // namespace
} // namespace zen
