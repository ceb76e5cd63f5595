/*
 * Runs the bundle loading against a real HTTP server in the same process and checks what is
 * fetched, what is reported and in which order. The fixture packs two bundles into a temporary
 * folder, serves them from there and notes each request. StartCheck() turns the callbacks of a
 * check into lines in m_Heard, Run() moves the game's clock on while waiting for background work,
 * and TakeRequests() hands over the noted requests and empties the list. Restart() resets the
 * loader but leaves the cache on disk, so that a second check meets what the first one stored.
 */
#include "base/PendingWork.h"
#include "core/Singletons.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "startup/ABInit.h"
#include "startup/ABLoader.h"
#include "startup/GameConfig.h"
#include "startup/LoadManager.h"
#include "startup/UnloadUnusedSource.h"
#include "support/ExpectError.h"
#include "support/Packing.h"
#include "support/Sanitized.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <memory>

namespace zen {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Builds the form that parseBundleList() reads. Names go in as they are, so that the bad ones
// below reach the parser.
std::string ListOf(const OrderedMap<std::string, int>& versions) {
    std::string xml = "<AB>";
    for (const auto& [name, version] : versions) {
        xml += fmt::format("<bundle><name>{}</name><ver>{}</ver></bundle>", name, version);
    }
    return xml + "</AB>";
}

TEST(BundleListTest, TheServersVersionsWinAndOrderIsKept) {
    const BundleList server = ABInit::parseBundleList("<AB><bundle><name>a</name><ver>4</ver></bundle>"
                                                      "<bundle><name>b</name><ver>2</ver></bundle>"
                                                      "<bundle><name>a</name><ver>5</ver></bundle></AB>");
    // The server's list names a twice: the later version 5 wins but a keeps its first place. Then
    // b stays at the server's 2 although the other list says 3, and c, which only that list has,
    // comes last.
    const BundleList combined = ABInit::combineAB(server, ABInit::parseBundleList(ListOf({{"c", 1}, {"b", 3}})));
    EXPECT_EQ(combined.Keys(), (List<std::string>{"a", "b", "c"}));
    EXPECT_EQ(combined.Values().Map(&BundleInfoVO::ver), (List<int>{5, 2, 1}));

    // A name becomes part of a path and of an address. One that climbs out of its folder, starts
    // at the root, carries a query or is empty makes the whole list fail.
    for (const char* name : {"../a", "/a", "a/../b", "a?b", ""}) {
        EXPECT_THROW(ABInit::parseBundleList(ListOf({{name, 1}})), Error) << name;
    }
    EXPECT_THROW(ABInit::parseBundleList("<AB><bundle><name>a</name><ver>x</ver></bundle></AB>"), Error);
    EXPECT_THROW(ABInit::parseBundleList("<html/>"), Error);
}

/// A content server with bundle_a, which needs bundle_b.
class BundleLoadingTest : public testing::Test {
protected:
    BundleLoadingTest() {
        PackContent({{"x/bundle_a/A.txt", "see bundle_b/B"}, {"x/bundle_b/B.txt", "b"}}, m_Folder.Path());
        Write(Served("bundle_list.xml"), ListOf({{"bundle_a", 3}, {"bundle_b", 1}, {"standalone", 1}}));
        // The version in the address may hold only digits and dots, and the file name after it is
        // what gets noted, even when the answer is 404. This runs on the server's threads, hence
        // the lock; a test that holds the mutex keeps the server from answering.
        m_Server.Get("/asset_bundles/[0-9.]+/standalone/(.*)", [this](const auto& request, auto& response) {
            const std::scoped_lock lock(m_Mutex);
            m_Requests.push_back(request.matches[1]);
            const std::optional<std::string> body = ReadFile(Served(request.matches[1]));
            response.status = body ? 200 : 404;
            response.body = body.value_or("");
        });
        // Binding before the thread starts makes the port known here. The loop below then waits
        // until the server is really running.
        const int port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
        GameConfig::SOURCE_URL = fmt::format("http://127.0.0.1:{}/", port);
        BundleCache::Open(m_Folder.Path() / "cache");
        Restart();
    }

    ~BundleLoadingTest() override {
        // Ends listen_after_bind(). Without it the jthread's destructor would wait for its thread
        // for ever.
        m_Server.stop();
        ABLoader::Reset();
        BundleCache::Open({});
        Singletons::ResetAll();
    }

    // Plays a new start of the game: loaded bundles are forgotten, while the files in the cache
    // folder stay.
    void Restart() {
        ABLoader::Reset();
        ABLoader::SetDataFolder(m_Folder.Path());
    }

    fs::path Served(const std::string& name) const { return m_Folder.Path() / "bundles" / name; }
    fs::path Packaged(const char* name) const {
        return m_Folder.Path() / "StreamingAssets/asset_bundles/standalone" / name;
    }
    // A failed ASSERT_TRUE leaves only this function; the test that called it goes on.
    static void Write(const fs::path& file, const std::string& text) { ASSERT_TRUE(WriteFileAtomically(file, text)); }

    // Waits for the pending work before each step of 0.05 seconds, so that the game's clock does
    // not run ahead of transfers that take real time.
    void Run(double seconds) {
        for (const double end = Time::Now() + seconds; Time::Now() < end; m_Stage.Step(0.05)) {
            while (PendingWork::Count() > 0) std::this_thread::yield();
        }
    }

    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Requests, {});
    }

    void StartCheck(const std::string& version = "2.3.1") {
        // Each check is judged by its own reports. The handlers are in place before init(), so
        // that nothing it reports at once is lost.
        m_Heard.clear();
        const Ref<ABInit> check = Node::Create("Check")->AddComponent<ABInit>();
        check->onLoadBundleListFailHander = [this](const std::string& errors) { m_Heard.push_back(errors); };
        check->onLoadBundleListTimeoutHander = [this] { m_Heard.emplace_back("late"); };
        check->onLoadBundleUpdateHandler = [this](int loaded, int total, const std::string& name, bool isPackaged) {
            m_Heard.push_back(fmt::format("{}/{} {}{}", loaded, total, name, isPackaged ? " packaged" : ""));
        };
        check->onCheckBundleSucessHandler = [this] { m_Heard.emplace_back("done"); };
        check->init(version);
    }

    TempFolder m_Folder;
    std::mutex m_Mutex;
    std::vector<std::string> m_Requests;
    std::vector<std::string> m_Heard;
    httplib::Server m_Server;
    // Declared after the server and the mutex, so that it is destroyed, and its thread joined,
    // before they go.
    std::jthread m_Thread;
    Stage m_Stage;
};

TEST_F(BundleLoadingTest, FetchesOnlyWhatTheCacheLacks) {
    StartCheck();
    // Eleven seconds reach past the point where a late list is reported, so a check that was done
    // and still called itself late would show up here.
    Run(11);
    EXPECT_THAT(m_Heard, ElementsAre("1/3 bundle_a", "2/3 bundle_b", "3/3 standalone", "done"));
    // A check only brings the files into the cache; it does not load the bundles.
    EXPECT_FALSE(ABLoader::getABByName("bundle_a"));
    TakeRequests();

    Restart();
    // Only bundle_b rises, from 1 to 2, so the second check counts one bundle in all.
    Write(Served("bundle_list.xml"), ListOf({{"bundle_a", 3}, {"bundle_b", 2}, {"standalone", 1}}));
    StartCheck();
    Run(1);
    EXPECT_THAT(m_Heard, ElementsAre("1/1 bundle_b", "done"));
    // Upper and lower case do not matter in either name. Loading bundle_a also loads bundle_b,
    // which it needs, and the requests below show that bundle_a itself came from the cache.
    EXPECT_EQ(ABLoader::loadAsset<TextAsset>("a", "Bundle_A")->text, "see bundle_b/B");
    EXPECT_TRUE(ABLoader::getABByName("bundle_b"));
    EXPECT_EQ(Resources::ReadText("bundle_b/B"), "b");
    EXPECT_THAT(TakeRequests(), ElementsAre("bundle_list.xml", "bundle_b"));
}

TEST_F(BundleLoadingTest, UsesAPackagedCopyThatIsRecentAndSound) {
    // The packaged bundle_a has version 2 against the server's 3 and is fetched. For bundle_b 2 is
    // not older than 1, so the packaged copy serves. The version of standalone matches, but its
    // content is damaged, so it is fetched too.
    Write(Packaged("bundle_list.xml"), ListOf({{"bundle_a", 2}, {"bundle_b", 2}, {"standalone", 1}}));
    fs::copy(Served("bundle_a"), Packaged("bundle_a"));
    fs::copy(Served("bundle_b"), Packaged("bundle_b"));
    Write(Packaged("standalone"), "damaged");
    StartCheck();
    Run(2);
    EXPECT_THAT(m_Heard, ElementsAre("1/3 bundle_a", "2/3 bundle_b packaged", "3/3 standalone", "done"));
    EXPECT_THAT(TakeRequests(), ElementsAre("bundle_list.xml", "bundle_a", "standalone"));
    EXPECT_TRUE(ABLoader::getABByName("bundle_b"));
}

TEST_F(BundleLoadingTest, ACheckEndsOnceWhenTheListIsBadOrLate) {
    const ExpectError badVersion("Bad resource version");
    // The version goes into the address. This one is refused before any request is made, and the
    // eleven seconds show that no late report follows the failure.
    StartCheck("1/../..");
    Run(11);
    EXPECT_THAT(m_Heard, ElementsAre(StartsWith("Bad resource version")));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    const ExpectError missing("404");
    fs::remove(Served("bundle_list.xml"));
    StartCheck();
    Run(11);
    EXPECT_THAT(m_Heard, ElementsAre("HTTP status 404"));
    {
        // The server's handler waits for this lock, so the list cannot arrive. The stage is run
        // directly, because Run() would first wait for pending work that cannot finish while the
        // lock is held.
        const std::scoped_lock stall(m_Mutex);
        StartCheck();
        m_Stage.Run(10.1);
    }
    // Now the answer may come in, and it must add nothing to the one report.
    Run(1);
    EXPECT_THAT(m_Heard, ElementsAre("late"));
}

TEST_F(BundleLoadingTest, LoadsShareOneFetchWhichIsRetriedAtLeisureAcrossScenes) {
    // Requests for bundle_b get a 404 until the file is moved back.
    fs::rename(Served("bundle_b"), Served("away"));
    List<Ptr<Bundle>> answers;
    for (int i = 0; i < 2; ++i) {
        ABLoader::loadAssetBundle("bundle_a", [&](const Ptr<Bundle>& bundle) { answers.Add(bundle); });
    }
    Scene::Define("Next", New<Template>("Next", "<Scene/>"));
    Scene::Load("Next");
    Run(2.5);
    // Two callers, yet standalone is fetched once. The failed bundle_b is tried a second time
    // within 2.5 seconds, although another scene has been loaded meanwhile.
    EXPECT_THAT(TakeRequests(), ElementsAre("standalone", "bundle_b", "bundle_b"));
    EXPECT_FALSE(ABLoader::loadAsset<TextAsset>("A", "bundle_a"));
    // Drops what was asked for up to here, so that the next list starts with the try that
    // succeeds.
    TakeRequests();

    fs::rename(Served("away"), Served("bundle_b"));
    Run(2);
    // The bundle that is needed comes first, then bundle_a, once for both callers, who receive the
    // same object.
    EXPECT_THAT(TakeRequests(), ElementsAre("bundle_b", "bundle_a"));
    EXPECT_EQ(answers, (List<Ptr<Bundle>>{ABLoader::getABByName("bundle_a"), ABLoader::getABByName("bundle_a")}));
    EXPECT_FALSE(Scene::Find("ABLoader"));
}

TEST_F(BundleLoadingTest, SeveralBundlesReportAFailureAndNoneAnswerAtOnce) {
    // Serves as answer and as progress callback: fmt writes a bool as true or false and a count as
    // a number.
    const auto hear = [this](auto what) { m_Heard.push_back(fmt::format("{}", what)); };
    ABLoader::loadAssetBundles({}, hear);
    // Nothing has been run in between, so an empty list is answered within the call.
    EXPECT_THAT(m_Heard, ElementsAre("true"));

    const ExpectError error("../secret");
    ABLoader::loadAssetBundles({"bundle_a", "../secret"}, hear, hear);
    Run(1);
    // The bad name counts towards the progress as well, and the failure is told only after both
    // have been dealt with.
    EXPECT_THAT(m_Heard, ElementsAre("true", "1", "2", "false"));
}

TEST_F(BundleLoadingTest, TheQueueGoesByPriorityAndRemembersWhatCame) {
    const Ref<LoadManager> queue = Node::Create("Queue")->AddComponent<LoadManager>();
    const auto load = [&](const std::string& name, int priority) {
        // The name is captured by copy, because the callbacks may run after this lambda has
        // returned.
        queue->Load({ABLoader::abURL() + name, LoadFileType::Bundle, priority, [=, this] { m_Heard.push_back(name); },
                     [=, this] { m_Heard.push_back("no " + name); }});
    };
    load("bundle_a", 0);
    load("gone", 1);
    load("bundle_list.xml", 2);
    Run(1);
    TakeRequests();
    load("bundle_a", 0);
    // The highest priority goes first, although bundle_a was queued first. The list file is there
    // but is no bundle, so it fails like the missing one. The second bundle_a is answered within
    // Load(), without a request.
    EXPECT_THAT(m_Heard, ElementsAre("no bundle_list.xml", "no gone", "bundle_a", "bundle_a"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(BundleLoadingTest, UnusedAssetsGoOnceAMinuteUnlessPaused) {
    Node::Create("Releaser")->AddComponent<UnloadUnusedSource>();
    const auto text = [] { return ABLoader::loadAsset<TextAsset>("B", "bundle_b"); };
    // Marks the object in memory. As long as it is held, each load returns it with "kept"; once it
    // is let go, the file is read again and gives "b".
    text()->text = "kept";
    m_Stage.SetPaused(true);
    // The clock goes on in a paused stage, so more than a minute passes here without a release.
    Run(61);
    EXPECT_EQ(text()->text, "kept");
    m_Stage.SetPaused(false);
    Run(60);
    EXPECT_EQ(text()->text, "b");
}

// A scene's first frames let go of what its load decoded, in blocks that lie between others still held, and the heap
// keeps such pages: only its top goes back by itself.
TEST_F(BundleLoadingTest, TheHeapsFreedPagesGoBackASecondAfterASceneLoads) {
    if (kSanitized) GTEST_SKIP() << "a sanitizer keeps freed memory for a while";
    // The second number in statm is the count of resident pages, and it overwrites the first one
    // read. The result is in megabytes: 256 pages of 4096 bytes make 1.
    const auto resident = [] {
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        statm >> pages >> pages;
        return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
    };
    Node::Create("Releaser")->AddComponent<UnloadUnusedSource>();
    // Only announces a loaded scene to those who listen; no scene is loaded.
    Scene::OnLoaded()("StationScene");
    std::vector<std::unique_ptr<char[]>> decoded, kept;
    // The large blocks make 32 MB, and the small ones between them keep the freed space from
    // joining up. At 64 KB a block stays below the size from which glibc by default maps it
    // separately, and make_unique zeroes it, so its pages really become resident.
    for (int i = 0; i < 512; ++i) {
        decoded.push_back(std::make_unique<char[]>(64 << 10));
        kept.push_back(std::make_unique<char[]>(64));
    }
    decoded.clear();
    const double freed = resident();
    Run(0.5);
    // Half a second in, less than 8 MB may have gone. After 1.5 seconds more than 24 of the 32
    // must have; the margins leave room for other use of memory.
    EXPECT_GT(resident(), freed - 8);
    Run(1);
    EXPECT_LT(resident(), freed - 24);
}

} // namespace
} // namespace zen
