/*
 * Checks how assets are packed, read back, shared, stored and downloaded. The bundle tests pack
 * three small files and load them through a loader defined here, whose counter tells a fresh load
 * from a shared one. The download tests serve the same bundle from a local HTTP server on its own
 * thread, whole or spoilt, and look at what reaches the cache. Preferences and BundleCache are
 * reached through static calls, so the tests that open them finish by opening an empty path.
 */
#include "base/PendingWork.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/PackedContent.h"
#include "engine/assets/Preferences.h"
#include "engine/assets/Resources.h"
#include "support/ExpectError.h"
#include "support/Packing.h"
#include "support/TempFolder.h"

#include <httplib.h>

#include <future>

namespace zen {

namespace {
struct Number {
    int value = 0;
};
} // namespace

// Counts a call before parsing, so a load that fails is counted too. std::stoi throws on text such
// as "x", which makes Bad.number a damaged asset, and -1 marks the placeholder because no packed
// file holds it.
template <>
struct AssetLoader<Number> {
    static constexpr std::string_view kExtensions[] = {".number"};
    static Ptr<Number> Load(const AssetFile& file) {
        ++loads;
        return New<Number>(Number{std::stoi(file.text)});
    }
    static Ptr<Number> Placeholder() { return New<Number>(Number{-1}); }
    static inline int loads = 0;
};

namespace {

namespace fs = std::filesystem;

// Returns the bundle's bytes, not its path, so that they outlive the temporary folder. value()
// throws if there is no such file to read.
std::string SmallBundle() {
    const TempFolder folder;
    PackContent({{"a/bundle_a/Seven.number", "7"}, {"a/bundle_a/Seven.txt", "seven"}, {"a/bundle_a/Bad.number", "x"}},
                folder.Path());
    return ReadFile(folder.Path() / "bundles/bundle_a").value();
}

TEST(BundleTest, SharesAnAssetUntilNobodyHoldsIt) {
    Bundle bundle("bundle_a", SmallBundle());
    Ptr<Number> held = bundle.Load<Number>("seven");
    EXPECT_EQ(held->value, 7);
    EXPECT_EQ(bundle.ReadText("SEVEN"), "seven");
    EXPECT_FALSE(bundle.Load<Number>("eight"));

    // The asset is still held, so the sweep has to leave it and the next load has to give the same
    // pointer.
    Resources::ReleaseUnused();
    EXPECT_EQ(bundle.Load<Number>("Seven"), held);
    held = nullptr;
    Resources::ReleaseUnused();
    // The counter is static and other tests raise it too, so only its growth is compared.
    const int loads = AssetLoader<Number>::loads;
    bundle.Load<Number>("Seven");
    EXPECT_EQ(AssetLoader<Number>::loads, loads + 1);
}

TEST(BundleTest, ADamagedAssetIsReportedOnceAndReplaced) {
    Bundle bundle("bundle_a", SmallBundle());
    const ExpectError error("bundle_a/Bad");
    bundle.Load<Number>("Bad");
    // Nobody kept the first result, so the sweep may drop it. The second load must still give the
    // placeholder without a second report.
    Resources::ReleaseUnused();
    EXPECT_EQ(bundle.Load<Number>("Bad")->value, -1);
    EXPECT_EQ(error.Count(), 1);
}

TEST(BundleTest, NoDamagedByteChangesWhatIsRead) {
    const std::string sound = SmallBundle();
    for (size_t i = 0; i < sound.size(); ++i) {
        std::string damaged = sound;
        // Flips four bits of one byte, as 0x55 is 01010101. An Error or a missing entry is
        // accepted, but different text is not, and an exception of another type would fail the
        // test.
        damaged[i] ^= 0x55;
        try {
            EXPECT_EQ(Archive(damaged).Read("Seven.txt").value_or("seven"), "seven") << i;
        } catch (const Error&) {
        }
    }
    EXPECT_THROW(Archive(""), Error);
}

TEST(ResourcesTest, FindsBuiltInAndBundledAssetsByPath) {
    const std::optional<std::string> english = Resources::ReadText("lang/en-US");
    ASSERT_TRUE(english);
    // The full path through the bundle leads to the same text as the short one, also when written
    // in capitals.
    EXPECT_EQ(Resources::ReadText("XMLS/bundle_lang/lang/en-US"), english);
    EXPECT_EQ(PackedContent::ReadText("xmls/bundle_lang/lang/en-US"), english);
    EXPECT_FALSE(Resources::ReadText("../bundle_x/../y"));
}

TEST(PreferencesTest, KeepsValuesAndSetsADamagedFileAside) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
    Preferences::Open(file);
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "Zoë");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    // A string is stored under this key, so asking for an integer gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("name", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    ASSERT_TRUE(WriteFileAtomically(file, "{\"count\": "));
    const ExpectError damaged("is damaged");
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"count\": ");

    const ExpectError unsaved("Cannot save");
    // The parent of this path is the regular file just set aside, so no folder can be made there.
    // Both saves fail, but only one report is expected.
    Preferences::Open(file.string() + ".damaged/below-a-file");
    Preferences::SetInt("count", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(unsaved.Count(), 1);
    Preferences::Open({});
}

// Members are destroyed in reverse order, so m_Thread, declared last, joins while the server and
// the promise still exist. A new member that the server thread uses must be declared before it.
class DownloadTest : public testing::Test {
protected:
    DownloadTest() {
        Serve("/whole", m_Bundle);
        Serve("/half", m_Bundle.substr(0, m_Bundle.size() / 2));
        // Announces 100 bytes, sends 3 and gives up, so the client gets less than the stated
        // length.
        m_Server.Get("/cut", [](const auto&, httplib::Response& response) {
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("abc", 3);
                return false;
            });
        });
        // The future is shared because the server keeps handlers as std::function, which needs a
        // copyable callable, and a plain std::future cannot be copied.
        m_Server.Get("/stall", [released = m_Release.get_future().share()](const auto&, auto&) { released.wait(); });
        m_Base = fmt::format("http://127.0.0.1:{}", m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) {
            std::this_thread::yield();
        }
        BundleCache::Open(m_Cache.Path());
    }

    ~DownloadTest() override {
        // The stalled handler has to be let go before the server stops. Otherwise it would block
        // its worker, and the join of m_Thread would not end.
        m_Release.set_value();
        m_Server.stop();
        BundleCache::Open({});
    }

    void Serve(const char* path, const std::string& body) {
        m_Server.Get(path, [body](const auto&, httplib::Response& response) { response.set_content(body, "a/b"); });
    }

    const std::string m_Bundle = SmallBundle();
    TempFolder m_Cache;
    std::promise<void> m_Release;
    httplib::Server m_Server;
    std::string m_Base;
    std::jthread m_Thread;
};

TEST_F(DownloadTest, OnlyAWholeBundleEntersTheCacheAndItReplacesTheLast) {
    // "/half" is a complete answer holding a truncated bundle, "/cut" breaks off during the
    // transfer, and "/missing" has no handler.
    for (const char* path : {"/half", "/cut", "/missing"}) {
        BundleRequest request(m_Base + path, "a/b", 1);
        request.Wait();
        EXPECT_NE(request.ErrorText(), "") << path;
        EXPECT_FALSE(request.GetBundle());
        EXPECT_FALSE(BundleCache::Holds("a/b", 1));
    }
    EXPECT_TRUE(BundleCache::FetchNow(m_Base + "/whole", "a/b", 1));
    // Nothing is served at this address, so the text can only come from the cached version 1.
    EXPECT_EQ(BundleCache::FetchNow(m_Base + "/missing", "a/b", 1)->ReadText("Seven"), "seven");
    EXPECT_TRUE(BundleCache::FetchNow(m_Base + "/whole", "a/b", 2));
    EXPECT_FALSE(BundleCache::Holds("a/b", 1));
}

TEST_F(DownloadTest, ADamagedCacheFileIsFetchedAgain) {
    BundleCache::FetchNow(m_Base + "/whole", "../b", 1);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(m_Cache.Path())) {
        if (entry.is_regular_file()) {
            fs::resize_file(entry, 10);
            ++files;
        }
    }
    // Finding the one file inside the cache folder also shows that the ".." in the bundle's name
    // did not lead out of it.
    ASSERT_EQ(files, 1);
    const ExpectError error("../b is damaged");
    EXPECT_TRUE(BundleCache::FetchNow(m_Base + "/whole", "../b", 1));
}

TEST_F(DownloadTest, ACacheThatCannotBeWrittenFailsTheRequest) {
    ASSERT_TRUE(WriteFileAtomically(m_Cache.Path() / "file", ""));
    // A regular file stands where the cache folder would be. The download itself is whole, but a
    // bundle that cannot be stored fails the request.
    BundleCache::Open(m_Cache.Path() / "file");
    EXPECT_FALSE(BundleCache::FetchNow(m_Base + "/whole", "a", 1));
    EXPECT_FALSE(BundleCache::Holds("a", 1));
}

TEST_F(DownloadTest, AStalledRequestIsCancelledAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    {
        // The handler waits until the fixture is destroyed, so a request whose destructor waited
        // for the answer would hang at the end of this scope.
        const HttpRequest request(m_Base + "/stall");
        EXPECT_FALSE(request.IsDone());
        EXPECT_EQ(PendingWork::Count(), 1);
    }
    EXPECT_EQ(PendingWork::Count(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
} // namespace zen
