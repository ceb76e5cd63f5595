/*
 * Keeps the loaded bundles in one shared table and fills it either within the call, through
 * `LoadNow`, or by coroutines on a loader object that destroys itself when done. Both ways load
 * the manifest bundle first, take the dependencies from it and load those before the bundle
 * itself. `CacheAll` is a separate path that brings listed versions into the cache, from the
 * packaged copy or the server. The version, the data folder, the lists and the table are shared by
 * the whole process. The table has a lock, the rest belongs to the main thread.
 */
#include "startup/ABLoader.h"

#include "base/Log.h"
#include "core/Singletons.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/PackedContent.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "platform/analytics/EngineAnalyticsManager.h"
#include "platform/errors/ErrReporter.h"
#include "startup/ABInit.h"
#include "startup/GameConfig.h"

namespace zen {

namespace {

constexpr float kRetrySeconds = 1.5f;
// The pause between the two attempts that `getPathInStreamingAssetFolder` makes for one bundle.
constexpr float kPackagedListRetrySeconds = 2;
constexpr int kLoadsPerFrame = 12;
constexpr const char* kFirstSourceVersion = "1.0.0";

/// The bundles in memory. Table parsers on other threads look here for the texts.
class LoadedBundles {
public:
    // The lock covers only the lookup. The caller works with its own Ptr, so reading from a bundle
    // does not hold up other threads.
    Ptr<Bundle> Find(const std::string& name) const {
        const std::scoped_lock lock(m_Mutex);
        return m_Bundles.GetOr(name);
    }

    // Returns the names by value, so that callers can remove bundles while they go through them.
    List<std::string> Names() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Bundles.Keys();
    }

    void Store(const Ptr<Bundle>& bundle) {
        const std::scoped_lock lock(m_Mutex);
        m_Bundles.Set(bundle->Name(), bundle);
    }

    bool Remove(const std::string& name) {
        const std::scoped_lock lock(m_Mutex);
        return m_Bundles.Remove(name);
    }

private:
    mutable std::mutex m_Mutex;
    OrderedMap<std::string, Ptr<Bundle>> m_Bundles;
};

// Never destroyed: the assets would go after the renderer that owns their textures.
LoadedBundles& loadedAssetBundles = *new LoadedBundles;
// Answers already taken from the manifest. `unloadBundle` drops the entry of its bundle.
OrderedMap<std::string, List<std::string>> dependenciesDic;
// Names that a `loadABCor` is working on; other tasks that want the same bundle wait until the
// name is gone.
std::set<std::string> loadingAssetBundles;
// The packaged list, kept after the first successful reading. While it is unset, each bundle of a
// list download tries to read it again.
std::optional<BundleList> _streamingAssetBundleListDic;
std::string g_SourceVersion = kFirstSourceVersion;
// Empty means that the folder of the built-in resources is used.
std::filesystem::path g_DataFolder;

/// Marks a bundle as being loaded for as long as the task that does it lives.
class LoadingMark {
public:
    explicit LoadingMark(std::string name) : m_Name(std::move(name)) { loadingAssetBundles.insert(m_Name); }
    // A copy would erase the name while the first mark still stands, and a second load of the same
    // bundle could begin.
    LoadingMark(const LoadingMark&) = delete;
    ~LoadingMark() { loadingAssetBundles.erase(m_Name); }

private:
    std::string m_Name;
};

/// Spreads a request for hundreds of cached bundles over enough frames to keep the loading screen moving.
class LoadBudget {
public:
    // The first call in a new frame restores the full budget, whatever the refused calls have
    // taken it down to. If 30 loads ask at once and ask again each frame, 12 go in the first
    // frame, 12 in the second and 6 in the third.
    bool Take() {
        if (std::exchange(m_Frame, Time::Frame()) != Time::Frame()) m_Left = kLoadsPerFrame;
        return m_Left-- > 0;
    }

private:
    int64_t m_Frame = -1;
    int m_Left = 0;
};

std::string StreamingAssetsFolder() {
    return ((g_DataFolder.empty() ? PackedContent::Folder() : g_DataFolder) / "StreamingAssets").string();
}

/// None while the manifest bundle is not loaded, or holds no manifest.
std::optional<List<std::string>> DependenciesOf(const std::string& name) {
    if (!dependenciesDic.Contains(name)) {
        const Ptr<Bundle> bundle = loadedAssetBundles.Find(ABLoader::platformName());
        const Ptr<BundleManifest> manifest = bundle ? bundle->Load<BundleManifest>("AssetBundleManifest") : nullptr;
        // Nothing is stored in this case, so a later call can succeed once the manifest bundle is
        // loaded.
        if (!manifest) return std::nullopt;
        dependenciesDic.Set(name, List<std::string>::From(manifest->AllDependencies(name)));
    }
    return dependenciesDic.At(name);
}

// Gives null for a refused name or a failed fetch. The version is 0 as long as the lists are
// unread or do not name the bundle.
Ptr<Bundle> LoadAloneNow(const std::string& name) {
    Ptr<Bundle> bundle = loadedAssetBundles.Find(name);
    if (bundle || !AssetPath::IsSafeBundleName(name)) return bundle;
    bundle = BundleCache::FetchNow(ABLoader::abURL() + name, name, ABInit::getBunldeVer(name).ver);
    if (bundle) loadedAssetBundles.Store(bundle);
    return bundle;
}

// Blocks until the bundle and its dependencies are loaded, and makes one attempt at each. If one
// cannot be had, the result is empty, but those loaded before it stay in the table.
Ptr<Bundle> LoadNow(const std::string& name, std::string_view assetName) {
    if (!dependenciesDic.Contains(name)) LoadAloneNow(ABLoader::platformName());
    std::optional<List<std::string>> needed = DependenciesOf(name);
    if (!needed) return {};
    if (!loadedAssetBundles.Find(name)) Log::Info("loading assets: {} from:{}{}", assetName, ABLoader::abURL(), name);
    // Added last, so that the dependencies are loaded before the bundle that needs them.
    needed->Add(name);
    for (const std::string& each : *needed) {
        if (!LoadAloneNow(each)) {
            Log::Warning("Can't Find AB from:{}{}  for asset {}", ABLoader::abURL(), each, assetName);
            return {};
        }
    }
    return loadedAssetBundles.Find(name);
}

void realUnload(const std::string& name) {
    if (loadedAssetBundles.Remove(name)) Log::Info("UNLOAD AB : {}", name);
}

// The version becomes a folder name in `abURL`, so nothing but digits and dots may get through:
// "1.0.12" passes, "1.0b" and "1/0" do not.
bool IsDottedDigits(const std::string& version) {
    return Split(version, '.').All([](const std::string& piece) {
        return !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
    });
}

const Singletons::ResetHook kReset(&ABLoader::Reset);

} // namespace

std::string ABLoader::platformName() { return "standalone"; }

// Built anew at each call, so it follows a change of version. Version 1.2.0 gives SOURCE_URL
// followed by "asset_bundles/1.2.0/standalone/"; no slash is put after SOURCE_URL, which has to
// bring its own.
std::string ABLoader::abURL() {
    return fmt::format("{0}asset_bundles/{1}/{2}/", GameConfig::SOURCE_URL, g_SourceVersion, platformName());
}

std::string ABLoader::getStreamingAssetPath(std::string_view fileName) {
    return fmt::format("file://{}/asset_bundles/{}/{}", StreamingAssetsFolder(), platformName(), fileName);
}

bool ABLoader::isStreamingAssetPath(std::string_view path) { return Contains(path, StreamingAssetsFolder()); }

void ABLoader::SetDataFolder(const std::filesystem::path& folder) { g_DataFolder = folder; }

const std::string& ABLoader::SOURCE_VER() { return g_SourceVersion; }

// A refused version changes nothing: the earlier version and bundle source stay in force.
bool ABLoader::SetSOURCE_VER(const std::string& version) {
    if (version.empty() || !IsDottedDigits(version)) return false;
    g_SourceVersion = version;
    // From here on, what templates name in bundles is the content server's too.
    Resources::SetBundleSource([](const std::string& name) { return LoadNow(name, {}); });
    return true;
}

void ABLoader::UsePackedBundles() {
    // The names are read once per process, but the bundles are stored at every call, so this also
    // works again after `Reset`.
    static const std::vector<std::string> names = PackedContent::BundleNames();
    for (const std::string& name : names) loadedAssetBundles.Store(PackedContent::Open(name));
}

// Leaves `loadingAssetBundles` alone, because each mark in it goes away with its own task.
void ABLoader::Reset() {
    for (const std::string& name : loadedAssetBundles.Names()) loadedAssetBundles.Remove(name);
    dependenciesDic.Clear();
    _streamingAssetBundleListDic.reset();
    g_SourceVersion = kFirstSourceVersion;
    g_DataFolder.clear();
    ABInit::dic.reset();
    Resources::SetBundleSource({});
}

Ptr<Bundle> ABLoader::getABByName(const std::string& bundleName) {
    return loadedAssetBundles.Find(AssetPath::Fold(bundleName));
}

std::optional<std::string> ABLoader::ReadText(std::string_view assetName, const std::string& bundleName) {
    // This branch uses nothing but the locked table, which is why other threads may ask for a
    // loaded bundle. The lines below use state without a lock and may download, so they are for
    // the main thread.
    if (const Ptr<Bundle> bundle = getABByName(bundleName)) return bundle->ReadText(assetName);
    const Location at = Locate(assetName, bundleName);
    return at.bundle ? at.bundle->ReadText(at.name) : std::nullopt;
}

// For a built-in folder, the folder name becomes part of the asset name: "coin" in "icons" is
// looked up as "icons/coin". Otherwise the bundle is loaded within the call, and `bundle` is empty
// if that fails.
ABLoader::Location ABLoader::Locate(std::string_view assetName, const std::string& bundleName) {
    if (IsBuiltIn(bundleName)) return {PackedContent::Open(""), fmt::format("{}/{}", bundleName, assetName)};
    return {LoadNow(AssetPath::Fold(bundleName), assetName), std::string(assetName)};
}

// A name counts as a folder only if the bundle list lacks it, `BundleOf` finds no bundle for it
// and it is not the manifest bundle. Before the lists are read, the last two tests decide alone.
bool ABLoader::IsBuiltIn(const std::string& bundleName) {
    const std::string name = AssetPath::Fold(bundleName);
    const bool isListed = ABInit::dic && ABInit::dic->Contains(name);
    return !isListed && AssetPath::BundleOf(name + "/").empty() && name != platformName();
}

void ABLoader::unloadBundle(const std::string& bundleName) {
    realUnload(bundleName);
    // Goes through the stored dependencies before the entry is removed below. A bundle whose
    // dependencies were never looked up has none to unload here.
    for (const std::string& needed : dependenciesDic.GetOr(bundleName)) realUnload(needed);
    dependenciesDic.Remove(bundleName);
}

void ABLoader::unloadAllBundles() {
    // A name may already have gone as a dependency of an earlier one; `realUnload` then does
    // nothing.
    for (const std::string& name : loadedAssetBundles.Names()) unloadBundle(name);
}

// The node survives scene changes, and the task started on it destroys it at its end. Whoever
// starts a new kind of task here has to do the same, or the node stays.
Ref<ABLoader> ABLoader::Create() {
    const Ref<Node> node = Node::Create("ABLoader");
    node->KeepAcrossScenes();
    return node->AddComponent<ABLoader>();
}

void ABLoader::loadAssetBundle(const std::string& bundleName, BundleCallback callback) {
    const Ref<ABLoader> loader = Create();
    loader->StartTask(loader->LoadWithDependencies(AssetPath::Fold(bundleName), callback));
}

// `onDone` must be set, even for an empty list, which answers true at once; `onCount` may be
// empty. If the second of three bundles fails, `onCount` hears 1, 2 and 3, and then `onDone` hears
// false. A name listed twice answers twice, so the total is still reached.
void ABLoader::loadAssetBundles(const List<std::string>& bundleNames, Delegate<void(bool)> onDone,
                                Delegate<void(int)> onCount) {
    if (bundleNames.Empty()) return onDone(true);

    struct Tally {
        int answered = 0;
        bool allCame = true;
    };
    // Shared, because every bundle has a callback of its own and all of them must count in one
    // place.
    const Ptr<Tally> tally = New<Tally>();
    for (const std::string& name : bundleNames) {
        loadAssetBundle(name, [tally, onDone, onCount, total = bundleNames.Count()](const Ptr<Bundle>& bundle) {
            if (!bundle) tally->allCame = false;
            onCount.CallIfSet(++tally->answered);
            if (tally->answered == total) onDone(tally->allCame);
        });
    }
}

void ABLoader::loadBundleOneByOne(const List<std::string>& bundleNames, int index, int loadedCount,
                                  Delegate<void(bool)> onDone) {
    // At the end `index` equals the number of names, so the test holds only if every bundle came:
    // 2 of 3 gives 2 >= 3, which is false. A failure does not stop the bundles after it.
    if (index >= bundleNames.Count()) return onDone(loadedCount >= index);
    loadAssetBundle(bundleNames[index], [=](const Ptr<Bundle>& bundle) {
        loadBundleOneByOne(bundleNames, index + 1, loadedCount + (bundle ? 1 : 0), onDone);
    });
}

// An additive scene is populated at once, whatever `isAsync` says. For a built-in folder the
// callback runs within this call, so a missing scene throws to the caller; otherwise it throws
// inside the Guard of `LoadWithDependencies`.
void ABLoader::loadScene(const std::string& sceneName, const std::string& bundleName, bool isAsync, bool isAdditive) {
    loadAssetAsync<Template>(sceneName, bundleName, [=](const Ptr<Template>& scene) {
        if (!scene) Fail("There is no scene {} in {}", sceneName, bundleName);
        if (isAdditive) return scene->Populate();
        Scene::Define(sceneName, scene);
        if (isAsync) {
            Scene::LoadAsync(sceneName);
        } else {
            Scene::Load(sceneName);
        }
    });
}

// Takes its arguments by value, because the caller's are gone by the time the task resumes. The
// callback gets null if the dependencies failed, in which case the bundle itself is not tried.
Task ABLoader::LoadWithDependencies(std::string name, BundleCallback callback) {
    bool failed = false;
    co_await loadDependency(name, failed);
    if (!failed) co_await loadABCor(name);
    Guard("ABLoader", [&] { callback(failed ? nullptr : loadedAssetBundles.Find(name)); });
    GetNode()->Destroy();
}

// `failed` lives in the awaiting `LoadWithDependencies`. It becomes true if there is no manifest
// or a dependency is absent after its load, yet the remaining dependencies are still loaded.
Task ABLoader::loadDependency(std::string name, bool& failed) {
    if (!dependenciesDic.Contains(name)) co_await loadABCor(platformName());
    const std::optional<List<std::string>> needed = DependenciesOf(name);
    failed = !needed;
    for (const std::string& each : needed.value_or(List<std::string>())) {
        co_await loadABCor(each);
        if (!loadedAssetBundles.Find(each)) failed = true;
    }
}

// Returns once the bundle is in the table, or at once for a refused name. A failed request is
// repeated without limit, so callers have to look in the table rather than expect an error.
Task ABLoader::loadABCor(std::string name) {
    if (!AssetPath::IsSafeBundleName(name)) {
        Log::Error("\"{}\" cannot be the name of a bundle", name);
        co_return;
    }
    const auto isLoaded = [name] { return bool(loadedAssetBundles.Find(name)); };
    while (!isLoaded() && (!BundleCache::IsReady() || loadingAssetBundles.contains(name))) co_await Wait::NextFrame();
    if (isLoaded()) co_return;

    // Nothing suspends between the wait above and this mark, so two tasks cannot both take on the
    // same bundle. The mark also covers the wait for the frame budget.
    const LoadingMark mark(name);
    const int version = ABInit::getBunldeVer(name).ver;
    while (!Stage::Local<LoadBudget>().Take()) co_await Wait::NextFrame();
    while (!isLoaded()) {
        BundleRequest request(abURL() + name, name, version);
        while (!request.IsDone()) co_await Wait::NextFrame();
        // `LoadNow` may have stored the bundle while this request ran. The stored one is kept,
        // since others may already use it.
        if (isLoaded()) co_return;
        if (const Ptr<Bundle> bundle = request.GetBundle()) {
            loadedAssetBundles.Store(bundle);
            Log::Info("loaded AB {}", name);
            co_return;
        }
        Log::Warning("读取AB失败，重试...   {}", request.ErrorText());
        ReportOnce("loadABCorError", request.ErrorText(), Place::Load);
        co_await Wait::Seconds(kRetrySeconds);
    }
}

// Lists that are empty or of unequal length are only logged, and `onResult` is never called for
// them.
void ABLoader::loadAndCacheAssetBundles(const List<std::string>& bundleNames, const List<int>& versions,
                                        ResultCallback onResult, DownloadCallback onDownload) {
    if (bundleNames.Empty() || bundleNames.Count() != versions.Count()) return Log::Error("要下载的AB数量不合规范");
    const Ref<ABLoader> loader = Create();
    loader->StartTask(loader->CacheAll(bundleNames, versions, onResult, onDownload));
}

// Works through the names one at a time and calls `onResult` once for each, refused names
// included. `ABInit::checkABs` depends on that, because it finishes when the number of results
// reaches its total.
Task ABLoader::CacheAll(List<std::string> names, List<int> versions, ResultCallback onResult,
                        DownloadCallback onDownload) {
    co_await Wait::Until(&BundleCache::IsReady);
    for (int index = 0; index < names.Count(); ++index) {
        LoadBundleProgress progress{.bundleName = names[index], .ver = versions[index]};
        if (AssetPath::IsSafeBundleName(progress.bundleName)) {
            co_await getPathInStreamingAssetFolder(progress);
            progress.localFromStreamingFolder = !progress.path.empty();
            if (progress.path.empty()) progress.path = abURL() + progress.bundleName;

            // Asked before anything is fetched, so `isInCache` tells an old entry from a new one.
            // If it holds, both steps below are skipped; if the packaged copy fails, the download
            // still follows.
            progress.sucess = progress.isInCache = BundleCache::Holds(progress.bundleName, progress.ver);
            if (!progress.sucess && progress.localFromStreamingFolder) co_await TakePackagedCopy(progress);
            if (!progress.sucess) co_await Download(progress, {names[index], index, names.Count()}, onDownload);
        } else {
            Log::Error("\"{}\" cannot be the name of a bundle", progress.bundleName);
        }
        Guard("ABLoader", [&] { onResult(progress); });
    }
    co_await Wait::NextFrame();
    GetNode()->Destroy();
}

Task ABLoader::getPathInStreamingAssetFolder(LoadBundleProgress& progress) {
    co_await Wait::NextFrame();
    if (!_streamingAssetBundleListDic) co_await ReadPackagedList();
    if (!_streamingAssetBundleListDic) {
        co_await Wait::Seconds(kPackagedListRetrySeconds);
        co_await ReadPackagedList();
    }
    if (!_streamingAssetBundleListDic) co_return;
    const BundleInfoVO* packaged = _streamingAssetBundleListDic->Find(progress.bundleName);
    // A packaged copy that is newer than wanted will do: with version 5 packaged, a wish for 4
    // gets the packaged path, while a wish for 6 leaves `path` empty and leads to the server.
    if (packaged && packaged->ver >= progress.ver) progress.path = getStreamingAssetPath(progress.bundleName);
}

Task ABLoader::ReadPackagedList() {
    const HttpRequest request(getStreamingAssetPath(ABInit::kListName));
    while (!request.IsDone()) co_await Wait::NextFrame();
    try {
        if (!request.ErrorText().empty()) Fail("{}", request.ErrorText());
        _streamingAssetBundleListDic = ABInit::parseBundleList(request.Text());
    } catch (const Error& error) {
        Log::Warning("{}   {}", error.what(), request.Url());
        ErrReporter::create(error.what(), static_cast<int>(Place::PackagedList));
    }
}

// Asks for the copy under the wanted version, even if the packaged list names a higher one. Unlike
// `Download`, it also puts the bundle into the table of loaded ones. On failure `sucess` stays
// false.
Task ABLoader::TakePackagedCopy(LoadBundleProgress& progress) {
    BundleRequest request(progress.path, progress.bundleName, progress.ver);
    while (!request.IsDone()) co_await Wait::NextFrame();
    Ptr<Bundle> bundle = request.GetBundle();
    if (!bundle) bundle = BundleCache::Take(progress.bundleName, progress.ver);
    if (bundle) {
        loadedAssetBundles.Store(bundle);
        progress.sucess = true;
    } else {
        Log::Warning("{}", request.ErrorText());
        ReportOnce("loadLocalABError", request.ErrorText(), Place::PackagedCopy);
    }
}

Task ABLoader::Download(LoadBundleProgress& progress, DownloadProgress download, DownloadCallback onDownload) {
    // Undoes what `CacheAll` set for a packaged copy that then failed.
    progress.localFromStreamingFolder = false;
    progress.path = abURL() + progress.bundleName;
    while (true) {
        // Every attempt has a new request and is announced again, so that a listener can follow
        // the one that is running.
        download.Request = New<BundleRequest>(progress.path, progress.bundleName, progress.ver);
        Guard("ABLoader", [&] { onDownload.CallIfSet(download); });
        while (!download.Request->IsDone()) co_await Wait::NextFrame();
        // The cache decides, not the request: an attempt counts only if the wanted version is now
        // held.
        progress.sucess = BundleCache::Holds(progress.bundleName, progress.ver);
        if (progress.sucess) co_return;

        Log::Warning("{}   {}", progress.path, download.Request->ErrorText());
        ReportOnce("loadRemoteABError", download.Request->ErrorText(), Place::Download);
        co_await Wait::Seconds(kRetrySeconds);
    }
}

void ABLoader::ReportOnce(const std::string& eventName, const std::string& error, Place place) {
    // Retries tend to bring the same text every 1.5 seconds. The texts are remembered per loader
    // object, whatever the event name, so a new loader reports them again.
    if (!recordedErrorEvents.insert(error).second) return;
    EngineAnalyticsManager::CustomEvent(eventName, {{"value", error}});
    ErrReporter::create(error, static_cast<int>(place));
}

} // namespace zen
