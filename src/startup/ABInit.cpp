/*
 * Reads two bundle lists, merges them into `dic` and has ABLoader cache the bundles that are
 * missing. `init` sets the resource version, then starts a time-out alongside the reading task,
 * and whichever finishes first cancels the other. A successful reading goes straight on to
 * `checkABs`, which counts the results until the last one is in and `FinishCheck` picks the
 * closing handler. `dic` is static, so it outlives the component, and ABLoader takes its versions
 * from it.
 */
#include "startup/ABInit.h"

#include "base/Log.h"
#include "engine/assets/AssetPath.h"
#include "startup/ABLoader.h"

#include <pugixml.hpp>

namespace zen {

namespace {

constexpr float kTimeOutSeconds = 10;
// The random number makes the address differ between requests, so that an HTTP cache on the way
// does not answer with an old list.
constexpr int kCacheBusterEnd = 999'999'999;

struct ListReading {
    BundleList list;
    std::string error;
};

// Turns an exception into text, so that a failure of one list does not hide that of the other:
// `loadBundleList` can report both, joined by "; ".
ListReading ListFrom(const HttpRequest& request) {
    try {
        if (!request.ErrorText().empty()) Fail("{}", request.ErrorText());
        return {.list = ABInit::parseBundleList(request.Text())};
    } catch (const Error& error) {
        Log::Error("{}   {}", error.what(), request.Url());
        return {.error = error.what()};
    }
}

List<BundleInfoVO> MissingBundles() {
    if (!ABInit::dic) return {};
    return ABInit::dic->Values().Where(
        [](const BundleInfoVO& entry) { return !BundleCache::Holds(entry.bundleName, entry.ver); });
}

} // namespace

BundleList ABInit::parseBundleList(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()) || !document.child("AB")) Fail("Not a bundle list");
    BundleList list;
    for (const pugi::xml_node entry : document.child("AB").children("bundle")) {
        const std::string name(entry.child_value("name"));
        const std::optional<int> version = ParseInt(entry.child_value("ver"));
        // One bad entry rejects the whole list, whereas a root without entries gives an empty
        // list.
        if (!AssetPath::IsSafeBundleName(name) || !version) Fail("Bad entry \"{}\" in the bundle list", name);
        list.Set(name, {name, *version});
    }
    return list;
}

// The server's version wins even where the packaged one is higher: server a=3 with packaged a=5
// and b=1 gives a=3 and b=1.
BundleList ABInit::combineAB(BundleList server, const BundleList& packaged) {
    for (const auto& [name, entry] : packaged) {
        if (!server.Contains(name)) server.Set(name, entry);
    }
    return server;
}

BundleInfoVO ABInit::getBunldeVer(const std::string& bundleName) {
    return dic && dic->Contains(bundleName) ? dic->At(bundleName) : BundleInfoVO{bundleName, 0};
}

void ABInit::init(const std::string& sourceVersion) {
    // A second call replaces the first. Without these two stops, the old time-out could end the
    // new reading.
    m_Reading.Stop();
    CancelCall(&ABInit::OnTimeOut);
    if (!ABLoader::SetSOURCE_VER(sourceVersion)) {
        const std::string error = fmt::format("Bad resource version \"{}\"", sourceVersion);
        Log::Error("{}", error);
        return onLoadBundleListFailHander.CallIfSet(error);
    }
    // Set before the task starts, because the task cancels it once both answers are in. The ten
    // seconds cover both requests, which run one after the other.
    CallLater(kTimeOutSeconds, &ABInit::OnTimeOut);
    m_Reading = StartTask(loadBundleList());
}

Task ABInit::loadBundleList() {
    const HttpRequest remote(
        fmt::format("{}{}?ran={}", ABLoader::abURL(), kListName, Random::Range(0, kCacheBusterEnd)));
    do {
        co_await Wait::NextFrame();
    } while (!remote.IsDone());
    const HttpRequest local(ABLoader::getStreamingAssetPath(kListName));
    do {
        co_await Wait::NextFrame();
    } while (!local.IsDone());
    CancelCall(&ABInit::OnTimeOut);

    const ListReading server = ListFrom(remote);
    const ListReading packaged = ListFrom(local);
    if (!server.error.empty() || !packaged.error.empty()) {
        const bool both = !server.error.empty() && !packaged.error.empty();
        onLoadBundleListFailHander.CallIfSet(server.error + (both ? "; " : "") + packaged.error);
        co_return;
    }
    // Assigned before the handler runs, so that the handler can already ask
    // `getNeedLoadBundlesCount`. A failed reading has returned above and leaves the earlier `dic`
    // in place.
    dic = combineAB(server.list, packaged.list);
    onLoadBundleListSucessHandler.CallIfSet();
    checkABs();
}

void ABInit::OnTimeOut() {
    // Keeps a late answer from reporting a second ending.
    m_Reading.Stop();
    onLoadBundleListTimeoutHander.CallIfSet();
}

int ABInit::getNeedLoadBundlesCount() const { return MissingBundles().Count(); }

void ABInit::checkABs() {
    const List<BundleInfoVO> missing = MissingBundles();
    if (missing.Empty()) return onCheckBundleSucess();

    // Called once per bundle. If the second of three fails, the handler hears 1/3, 1/3 and 2/3,
    // and then `FinishCheck(2, 3)` reports the failure.
    auto onResult = [this, total = missing.Count(), finished = 0,
                     loaded = 0](const LoadBundleProgress& result) mutable {
        loaded += result.sucess ? 1 : 0;
        const bool isLast = ++finished == total;
        onLoadBundleUpdateHandler.CallIfSet(loaded, total, result.bundleName, result.localFromStreamingFolder);
        if (isLast) FinishCheck(loaded, total);
    };
    ABLoader::loadAndCacheAssetBundles(missing.Map(&BundleInfoVO::bundleName), missing.Map(&BundleInfoVO::ver),
                                       {this, onResult}, {this, &ABInit::OnDownloadStarted});
}

void ABInit::FinishCheck(int loaded, int total) {
    if (loaded < total) {
        Log::Warning("SOME AB DON'T LOADED ! {}/{}", loaded, total);
        onCheckBundleFail();
    } else {
        Log::Warning("ALL AB LOAD AND CACHE DONE! {}", loaded);
        onCheckBundleSucess();
    }
}

void ABInit::onCheckBundleSucess() { onCheckBundleSucessHandler.CallIfSet(); }

void ABInit::onCheckBundleFail() { onCheckBundleFailHandler.CallIfSet(); }

void ABInit::OnDownloadStarted(const DownloadProgress& download) {
    if (!onDownloadProgressHandler) return;
    // ABLoader announces each new attempt at a download as well, so the reporter of the previous
    // request has to end first.
    m_Reporting.Stop();
    m_Reporting = StartTask(ReportSpeed(download));
}

Task ABInit::ReportSpeed(DownloadProgress download) {
    // The total at the last report. Totals of 0, 300 and 800 bytes are reported as 0, 300 and 500.
    uint64_t reported = 0;
    do {
        const uint64_t bytes = download.Request->DownloadedBytes();
        onDownloadProgressHandler.CallIfSet(download.Index, download.Count, download.Name,
                                            static_cast<double>(bytes - std::exchange(reported, bytes)));
        co_await Wait::Seconds(1);
    } while (!download.Request->IsDone());
}

// The download goes on without the screen, and the handlers would keep that screen in memory.
void ABInit::OnDestroy() {
    onLoadBundleListSucessHandler = {};
    onLoadBundleListFailHander = {};
    onLoadBundleListTimeoutHander = {};
    onLoadBundleUpdateHandler = {};
    onDownloadProgressHandler = {};
    onCheckBundleSucessHandler = {};
    onCheckBundleFailHandler = {};
}

} // namespace zen
