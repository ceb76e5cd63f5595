#pragma once

#include "engine/scene/Component.h"
#include "startup/BundleInfoVO.h"

#include <optional>

namespace zen {

struct DownloadProgress;

/// The check at login: reads the content server's bundle list and the packaged one, and has the loader fetch what the
/// cache lacks. Set the handlers, then call `init`. A check ends with exactly one of list failure, time-out, check
/// success and check failure.
class ABInit : public Component {
public:
    static constexpr const char* kListName = "bundle_list.xml";

    /// Every bundle with its version; none until the lists have first been read.
    static inline std::optional<BundleList> dic;

    /// Throws when the text is no list, a version is no integer or a name is not a plain relative path.
    static BundleList parseBundleList(std::string_view text);
    /// The content server's entries, then those that only the packaged list has.
    static BundleList combineAB(BundleList server, const BundleList& packaged);
    /// Version 0 for a bundle that is not listed.
    static BundleInfoVO getBunldeVer(const std::string& bundleName);

    void init(const std::string& sourceVersion);
    int getNeedLoadBundlesCount() const;
    void checkABs();

    void OnDestroy() override;

    Action onLoadBundleListSucessHandler;
    Delegate<void(const std::string& errors)> onLoadBundleListFailHander;
    Action onLoadBundleListTimeoutHander;
    Delegate<void(int loaded, int total, const std::string& bundleName, bool isPackaged)> onLoadBundleUpdateHandler;
    /// Once a second while a bundle downloads, with the bytes of that second.
    Delegate<void(int index, int count, const std::string& bundleName, double bytes)> onDownloadProgressHandler;
    Action onCheckBundleSucessHandler;
    Action onCheckBundleFailHandler;

private:
    Task loadBundleList();
    void OnTimeOut();
    void FinishCheck(int loaded, int total);
    void onCheckBundleSucess();
    void onCheckBundleFail();
    void OnDownloadStarted(const DownloadProgress& download);
    Task ReportSpeed(DownloadProgress download);

    TaskHandle m_Reading;
    TaskHandle m_Reporting;
};

} // namespace zen
