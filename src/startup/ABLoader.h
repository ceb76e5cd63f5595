#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "engine/assets/BundleCache.h"
#include "engine/scene/Component.h"

#include <set>

namespace zen {

/// The outcome for one bundle of a list download.
struct LoadBundleProgress {
    bool sucess = false; ///< The cache now holds the bundle.
    std::string bundleName;
    int ver = 0;
    bool isInCache = false; ///< It already did.
    bool localFromStreamingFolder = false;
    std::string path;
};

/// A download from the content server that has just started.
struct DownloadProgress {
    std::string Name;
    int Index = 0;
    int Count = 0;
    Ptr<BundleRequest> Request;
};

/// Downloads bundles into the cache, loads them with their dependencies, and reads assets from them.
///
/// A loaded bundle stays loaded and is shared. Each operation with a callback runs on an object of its own, which
/// outlives scene changes; it tries a failed download again for as long as it takes. Main thread only.
class ABLoader : public Component {
public:
    using BundleCallback = Delegate<void(const Ptr<Bundle>&)>;
    using ResultCallback = Delegate<void(const LoadBundleProgress&)>;
    using DownloadCallback = Delegate<void(const DownloadProgress&)>;

    /// The asset, within the call: a bundle that is not loaded yet is read from the cache or else downloaded.
    /// Empty when there is none of that name and kind. A built-in folder also answers as a bundle.
    template <class T>
    static Ptr<T> loadAsset(std::string_view assetName, const std::string& bundleName) {
        const Location at = Locate(assetName, bundleName);
        return at.bundle ? at.bundle->Load<T>(at.name) : Ptr<T>();
    }

    /// The same without blocking; the callback is called once, and may be called before this returns.
    template <class T>
    static void loadAssetAsync(const std::string& assetName, const std::string& bundleName,
                               Delegate<void(const Ptr<T>&)> callback) {
        if (IsBuiltIn(bundleName)) {
            return callback(loadAsset<T>(assetName, bundleName));
        }
        loadAssetBundle(bundleName, [assetName, callback](const Ptr<Bundle>& bundle) {
            callback(bundle ? bundle->Load<T>(assetName) : Ptr<T>());
        });
    }

    /// A text asset's content, which is not kept. Any thread may ask, once the bundle is loaded.
    static std::optional<std::string> ReadText(std::string_view assetName, const std::string& bundleName);

    /// Empty unless the bundle is loaded. Any thread may ask.
    static Ptr<Bundle> getABByName(const std::string& bundleName);

    /// Loads the bundle after its dependencies. The callback gets nothing if one of them cannot be had.
    static void loadAssetBundle(const std::string& bundleName, BundleCallback callback);

    /// Loads all at once. `onCount` hears how many have answered, `onDone` whether all came.
    static void loadAssetBundles(const List<std::string>& bundleNames, Delegate<void(bool)> onDone,
                                 Delegate<void(int)> onCount = {});

    /// Loads those from `index` on in turn; `loadedCount` of the earlier ones came.
    static void loadBundleOneByOne(const List<std::string>& bundleNames, int index, int loadedCount,
                                   Delegate<void(bool)> onDone);

    /// Brings the bundles into the cache in turn, each from the packaged copy if that is recent enough.
    static void loadAndCacheAssetBundles(const List<std::string>& bundleNames, const List<int>& versions,
                                         ResultCallback onResult, DownloadCallback onDownload = {});

    /// Loads the bundle and opens its scene, alone or in addition to what is there.
    static void loadScene(const std::string& sceneName, const std::string& bundleName, bool isAsync, bool isAdditive);

    /// Also unloads its dependencies. Assets already taken from them live on.
    static void unloadBundle(const std::string& bundleName);
    static void unloadAllBundles();

    /// The name of this platform's folder of bundles, and of its manifest bundle.
    static std::string platformName();
    /// The content server's folder of bundles; it ends in '/'.
    static std::string abURL();
    /// The address of a file of the packaged copy.
    static std::string getStreamingAssetPath(std::string_view fileName);
    static bool isStreamingAssetPath(std::string_view path);
    /// Where the packaged copy lies, if not beside the built-in resources.
    static void SetDataFolder(const std::filesystem::path& folder);

    /// The resource version, which names the content server's folder. Only dotted digits are taken.
    static const std::string& SOURCE_VER();
    [[nodiscard]] static bool SetSOURCE_VER(const std::string& version);

    /// For tests and tools: every bundle counts as loaded, straight from the build's output.
    static void UsePackedBundles();

    /// Forgets every bundle and list, as at the start of the process.
    static void Reset();

private:
    struct Location {
        Ptr<Bundle> bundle;
        std::string name;
    };

    /// The numbers are those of the error report.
    enum class Place { PackagedCopy = 1, Download = 2, Load = 3, PackagedList = 4 };

    static Location Locate(std::string_view assetName, const std::string& bundleName);
    static bool IsBuiltIn(const std::string& bundleName);
    static Ref<ABLoader> Create();

    Task LoadWithDependencies(std::string name, BundleCallback callback);
    Task loadDependency(std::string name, bool& failed);
    Task loadABCor(std::string name);

    Task CacheAll(List<std::string> names, List<int> versions, ResultCallback onResult, DownloadCallback onDownload);
    Task getPathInStreamingAssetFolder(LoadBundleProgress& progress);
    Task ReadPackagedList();
    Task TakePackagedCopy(LoadBundleProgress& progress);
    Task Download(LoadBundleProgress& progress, DownloadProgress download, DownloadCallback onDownload);

    /// Tells analytics and the error report, once for each text.
    void ReportOnce(const std::string& eventName, const std::string& error, Place place);

    std::set<std::string> recordedErrorEvents;
};

} // namespace zen
