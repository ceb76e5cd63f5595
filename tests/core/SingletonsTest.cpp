/*
 * Checks how the game's shared instances are made, found, started and ended: plain ones, ones that
 * are components in the scene, and services that hear server messages. The types declared here are
 * small subjects that count or record what happens to them, partly in static fields so that the
 * numbers outlast the instance. A service is useful between Initialize and Dispose, so the tests
 * send messages before, during and after that span. The last tests fix the order in which features
 * register their services, and the registry's rules behind it.
 */
#include "core/NoticeRegistManager.h"
#include "core/Registry.h"
#include "core/TMonoService.h"
#include "engine/scene/Scene.h"
#include "support/game/GameTest.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts how often it is made and initialised. The first count is static and atomic because
// threads race to make one, and refuse lets a test make the constructor throw before anything is
// counted.
struct Counter : TInstance<Counter> {
    static inline std::atomic<int> made = 0;
    static inline bool refuse = false;
    int initialised = 0;

    Counter() {
        if (refuse) Fail("not now");
        ++made;
    }
    void OnInitialize() override {
        ++initialised;
        // OnInitialize has to set this itself; it is what turns a second Initialize into a call
        // without effect.
        m_IsInit = true;
    }
};

struct Ticker : TMonoInstance<Ticker> {};

/// Knows whether it has ended, for threads that may have read it as it did.
struct Beacon : TInstanceLite<Beacon> {
    std::atomic<bool> ended = false;
    ~Beacon() override { ended = true; }
};

// A service that records each cash notice. Its message hook passes a good notice to OnCash, while
// a refused one goes out as the event with its error code.
class Teller : public TService<Teller> {
public:
    static constexpr Event<int> kCashRefused = "ON_CASH_FAIL";
    std::vector<uint64_t> seen;

    uint32_t Ask() { return Send(CmdReqChangeRateStatus{.rate_status = 2}); }
    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override {
        // The base comes first because it complains when the service has not been initialised.
        TService::OnSeverMsg(pCsInfo);
        if (pCsInfo->cmd == CmdID::NoticeCashChange) Apply(pCsInfo, &Teller::OnCash, kCashRefused);
    }

private:
    void OnCash(const CmdNoticeCashChange& notice) { seen.push_back(notice.cash); }
};

// Calls the base alone and does not set m_IsInit, so it hears messages but remains uninitialised.
struct Hesitant : TService<Hesitant> {
    void OnInitialize() override { TService::OnInitialize(); }
};

struct Till : TMonoService<Till> {
    // Static, because the test reads it after the component has been destroyed.
    static inline int heard = 0;

    void OnSeverMsg(const Ptr<CsInfo>&) override { ++heard; }
};

using SingletonsTest = GameTest;

TEST_F(SingletonsTest, APlainOneLivesFromFirstUseToDispose) {
    EXPECT_FALSE(Counter::HasInstance());
    const Ptr<Counter> first = Counter::GetInstance();
    first->Initialize();
    first->Initialize();
    EXPECT_EQ(first->initialised, 1);

    first->Dispose();
    const Ptr<Counter> second = Counter::GetInstance();
    // Disposing of the old instance again must not throw out the one that has taken its place, as
    // the next line shows.
    first->Dispose();
    EXPECT_EQ(Counter::Existing(), second);
    EXPECT_FALSE(second->IsInit());

    // Also disposes of an instance that somebody still holds, so the pointer stays valid but the
    // object is marked as ended.
    Singletons::ResetAll();
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_FALSE(Counter::HasInstance());

    const Ptr<Counter> started = Counter::Started();
    EXPECT_EQ(Counter::Started(), started) << "made and initialised once, then handed out as it is";
    EXPECT_EQ(started->initialised, 1);
}

TEST_F(SingletonsTest, AFailedConstructionIsTriedAgainAndRacingThreadsMakeOne) {
    // A construction that throws must leave the place empty and open, so that a later call makes a
    // new attempt.
    Counter::refuse = true;
    EXPECT_THROW(Counter::GetInstance(), Error);
    Counter::refuse = false;
    Counter::made = 0;
    {
        std::vector<std::jthread> threads;
        // The jthreads join when the vector goes at the end of this block, so the count is read
        // after all eight have finished.
        for (int i = 0; i < 8; ++i) threads.emplace_back([] { Counter::GetInstance(); });
    }
    EXPECT_EQ(Counter::made, 1);
}

TEST_F(SingletonsTest, ThreadsThatLookAnInstanceUpWhileItIsDisposedHoldOneThatHasNotEnded) {
    constexpr int kReaders = 4;
    std::atomic<bool> done = false;
    std::atomic<int> started = 0, found = 0, ended = 0;
    {
        std::vector<std::jthread> readers;
        for (int i = 0; i < kReaders; ++i) {
            readers.emplace_back([&, i] {
                ++started;
                while (!done) {
                    // Odd readers look up an instance that may be missing; even ones may make a
                    // new one. Both race with the Dispose below.
                    const Ptr<Beacon> beacon = i % 2 ? Beacon::Existing() : Beacon::GetInstance();
                    if (!beacon) continue;
                    ++found;
                    // Set by the destructor, so finding it true would mean a reader was handed an
                    // object whose count had already reached zero.
                    if (beacon->ended) ++ended;
                }
            });
        }
        while (started < kReaders) std::this_thread::yield();
        // Runs at least 5000 rounds and goes on until the readers have found 5000 instances, with
        // an upper bound so that a starved reader cannot hold the test for ever.
        for (int round = 0; round < 5000 || (found < 5000 && round < 500000); ++round) Beacon::GetInstance()->Dispose();
        // Must come before the block ends, as the joins there would otherwise wait for loops that
        // do not stop.
        done = true;
    }
    EXPECT_GE(found, 5000);
    EXPECT_EQ(ended, 0);
}

TEST_F(SingletonsTest, AComponentOneIsFoundOrMadeAndIsGoneOnQuit) {
    const Ref<Ticker> placed = Node::Create("Placed")->AddComponent<Ticker>();
    // The component already in the scene is taken up, and no second one is made.
    EXPECT_EQ(Ticker::GetInstance(), placed);

    placed->Destroy();
    // Asked for before the frame that clears the destroyed one away, so a new one has to be made.
    // The old one's removal must then leave the new one in place, which is checked after the
    // frame.
    const Ref<Ticker> made = Ticker::GetInstance();
    Frame();
    EXPECT_EQ(Ticker::Existing(), made);
    EXPECT_THAT(made->GetNode()->Name(), HasSubstr("Ticker"));

    Stage::Current().AnnounceQuit();
    EXPECT_FALSE(Ticker::HasInstance());
    // After the quit a lookup gives an empty pointer and no longer makes a component, so callers
    // have to test for that.
    EXPECT_FALSE(Ticker::GetInstance());
}

TEST_F(SingletonsTest, AServiceWorksBetweenInitializeAndDispose) {
    const Ptr<Teller> teller = Teller::GetInstance();
    EXPECT_THAT([&] { teller->Ask(); }, ThrowsMessage<Error>(HasSubstr("Teller,Has not initialized!")));
    EXPECT_THROW(teller->Reset(), Error);
    // Arrives before Initialize and must not be recorded; the list at the end holds just 2, as the
    // 3 comes after Dispose.
    Receive(CmdNoticeCashChange{.cash = 1});

    teller->Initialize();
    EXPECT_NE(teller->Ask(), 0u);
    EXPECT_EQ(LastSent<CmdReqChangeRateStatus>()->rate_status, 2);
    Receive(CmdNoticeCashChange{.cash = 2});
    // A refusal with a code becomes the event with that code, while the one with code 0 below ends
    // in a reported error.
    Refuse(CmdID::NoticeCashChange, 44);
    EXPECT_EQ(LastEvent("ON_CASH_FAIL").Data().As<int>(), 44);
    const ExpectError error("NoticeCashChange 回包数据错误!");
    Refuse(CmdID::NoticeCashChange, 0);

    teller->Dispose();
    Receive(CmdNoticeCashChange{.cash = 3});
    EXPECT_THAT(teller->seen, ElementsAre(2));
}

TEST_F(SingletonsTest, AServiceThatNeverFinishesInitialisingHearsEachMessageOnceAndComplains) {
    Hesitant::GetInstance()->Initialize();
    // As the service never counts as initialised, the second call goes through again. It must not
    // subscribe it twice, or the one message below would bring two complaints.
    Hesitant::GetInstance()->Initialize();
    const ExpectError error("Hesitant,Has not initialized!");
    Receive(CmdNoticeCashChange{});
    EXPECT_EQ(error.Count(), 1);
}

TEST_F(SingletonsTest, AComponentServiceStopsHearingWhenDestroyed) {
    Till::heard = 0;
    Till::GetInstance()->Initialize();
    Receive(CmdNoticeCashChange{});
    Till::GetInstance()->Destroy();
    Frame();
    Receive(CmdNoticeCashChange{});
    EXPECT_EQ(Till::heard, 1);
}

TEST_F(SingletonsTest, TheRegistryBearsAnyOrderOfLoginsAndLogouts) {
    // A logout before any login has to be harmless, as has a login that follows a logout.
    NoticeRegistManager::GetInstance()->Logout();
    LogIn();
    NoticeRegistManager::GetInstance()->Logout();
    LogIn();
    EXPECT_EQ(Login()->UID(), kPlayerId);
}

TEST_F(SingletonsTest, TheFeaturesHandTheRegistryTheirServicesInTheFixedOrder) {
    // The order is part of the behaviour, so a service added or moved has to be entered here on
    // purpose.
    EXPECT_THAT(NoticeRegistManager::StartNames(),
                ElementsAre("SimpleInfoManager", "UnionCreateAndJoinService", "UnionHelpService", "UnionMemberService",
                            "UnionManageService", "UnionBanService", "UnionLegionService", "UnionShopService",
                            "UnionRecruitService", "AllianceLogService", "HeartBeatManager", "ProgressService",
                            "ChatService", "PurchasingManager", "BuildingService", "ResearchService", "ShipyardService",
                            "InfluenceService", "GalaxyService", "DetectService", "DrawCardService", "PrisonService",
                            "RadarService", "DefenseBuildingService", "AchieveService", "MonthCardService",
                            "DailyService", "GalaxyStoryService", "MailService", "MissionService", "FleetManageService",
                            "BuffService", "PieceService", "NoticeAwardInfoService", "SystemAwardService",
                            "RepairShipSerivce", "PvPService", "BlackHeartShopService", "ProtectZoneBuffService",
                            "SpecialMissionService", "BackFlowService", "MissionEventService", "ChestForSaleService",
                            "UnionWorkShopService", "RankEventService", "SlotBuildingService", "MonsterService",
                            "InstanceEventService", "InstanceMissionService"));
    // A smaller set with an order of its own: ResearchService starts before InfluenceService but
    // is reset after DetectService.
    EXPECT_THAT(NoticeRegistManager::ResetNames(),
                ElementsAre("UnionHelpService", "UnionMemberService", "UnionManageService", "UnionBanService",
                            "UnionLegionService", "UnionShopService", "UnionRecruitService", "ChatService",
                            "InfluenceService", "GalaxyService", "DetectService", "ResearchService", "MissionService"));
    EXPECT_THAT(LoginService::LoginStepNames(),
                ElementsAre("GetUserSimpleInfoProcess", "NodeProxy", "GalaxyCreator", "ArmyService"));
}

TEST(RegistryTest, KeepsPlacesApartFromTheOrderOfRegistrationAndRefusesTwoNamesAtOnePlace) {
    Registry<int> registry;
    registry.Add(20, "second", 2);
    // Added later but with the lower place, so it comes out first.
    registry.Add(10, "first", 1);
    registry.Add(20, "second", 3); // registering again replaces
    List<int> entries;
    registry.ForEach([&](const std::string&, int entry) { entries.Add(entry); });
    EXPECT_THAT(registry.Names(), ElementsAre("first", "second"));
    // The second entry is 3 and not 2: the same name at the same place replaced the value without
    // adding a line.
    EXPECT_THAT(entries, ElementsAre(1, 3));
    // Place 10 already belongs to "first". Another name there is refused with both names in the
    // message, so the clash can be found.
    EXPECT_THAT([&] { registry.Add(10, "other", 4); },
                ThrowsMessage<std::exception>(HasSubstr("first and other both want place 10")));
}

} // namespace
} // namespace zen
