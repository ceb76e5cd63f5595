#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/HttpRequest.h"

#include <filesystem>

namespace zen {

/// Downloaded bundles on disk, one version of each name. A bundle enters whole and verified, or not at all.
class BundleCache {
public:
    /// Keeps bundles in that folder from now on; an empty path closes the cache.
    static void Open(const std::filesystem::path& folder);

    static bool IsReady();
    static bool Holds(std::string_view name, int version);

    /// Empty when that version is not held. A damaged file is dropped, so that it is downloaded again.
    static Ptr<Bundle> Take(const std::string& name, int version);

    /// Forgets every bundle, so that each is downloaded again; the cache stays open. False when some file stays.
    static bool ClearCache();

    /// The bundle from the cache or else, blocking, from the address. Empty when neither works.
    static Ptr<Bundle> FetchNow(std::string url, std::string name, int version);
};

/// Fetches one bundle without blocking: from the cache if it holds the version, else from the address into the cache.
class BundleRequest {
public:
    BundleRequest(std::string url, std::string name, int version);

    const std::string& Url() const { return m_Url; }
    bool IsDone() const;
    uint64_t DownloadedBytes() const;

    /// Empty while the request runs and after a success.
    std::string ErrorText() const;

    /// Empty while the request runs and after an error.
    Ptr<Bundle> GetBundle();

    /// Blocks until the request is done.
    void Wait();

private:
    std::string m_Url;
    std::string m_Name;
    Ptr<Bundle> m_Bundle;
    std::optional<HttpRequest> m_Download;
};

} // namespace zen
