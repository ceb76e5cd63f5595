/*
 * Keeps downloaded bundles on disk and fetches the ones it lacks. A request first tries the cache;
 * on a miss it starts a download whose body is verified and stored on the download's thread, and
 * the bundle itself is built later, when the caller asks for it. All paths hang off one shared
 * folder, which has to be set before a request can be made.
 */
#include "engine/assets/BundleCache.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace zen {

namespace fs = std::filesystem;

namespace {

fs::path g_Folder;

/// Each bundle has one folder directly in the cache, whatever its name holds.
fs::path FileOf(std::string_view name, int version) {
    // Version 7 of "ui" is the file "ui.bundle/7" in the cache folder.
    return g_Folder / (PercentEncode(name) + ".bundle") / std::to_string(version);
}

void Store(const fs::path& file, const std::string& bytes) {
    // Verified before anything is written: a throw here leaves the version already held in place
    // and becomes the download's error.
    Archive(bytes).Verify();

    // Two requests may bring the same bundle at once.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    if (!WriteFileAtomically(file, bytes)) {
        Fail("Cannot write to the bundle cache");
    }
    std::error_code ignored;
    // Older versions go only once the new file is in place, so a failed write does not cost the
    // copy that was there.
    for (const fs::directory_entry& other : fs::directory_iterator(file.parent_path(), ignored)) {
        if (other.path() != file) {
            fs::remove(other.path(), ignored);
        }
    }
}

} // namespace

void BundleCache::Open(const fs::path& folder) { g_Folder = folder; }

bool BundleCache::IsReady() { return !g_Folder.empty(); }

bool BundleCache::Holds(std::string_view name, int version) {
    std::error_code ignored;
    // The readiness test comes first because an empty folder would turn the path into one relative
    // to the working directory.
    return IsReady() && fs::is_regular_file(FileOf(name, version), ignored);
}

Ptr<Bundle> BundleCache::Take(const std::string& name, int version) {
    if (!Holds(name, version)) {
        return {};
    }
    const fs::path file = FileOf(name, version);
    try {
        Ptr<Bundle> bundle = New<Bundle>(name, ReadFile(file).value_or(""));
        bundle->Files().Verify();
        return bundle;
    } catch (const std::exception& error) {
        Log::Error("The cached bundle {} is damaged: {}", name, error.what());
        std::error_code ignored;
        fs::remove(file, ignored);
        return {};
    }
}

bool BundleCache::ClearCache() {
    if (!IsReady()) {
        return false;
    }
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    bool cleared = true;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(g_Folder, error)) {
        std::error_code failed;
        // An entry that cannot be removed does not stop the loop: the others still go, and the
        // result turns false.
        fs::remove_all(entry.path(), failed);
        cleared = cleared && !failed;
    }
    return cleared && !error;
}

Ptr<Bundle> BundleCache::FetchNow(std::string url, std::string name, int version) {
    if (!IsReady()) {
        return {};
    }
    BundleRequest request(std::move(url), std::move(name), version);
    // Without the wait a running download would give no bundle. After a cache hit it returns at
    // once.
    request.Wait();
    return request.GetBundle();
}

// The cache is asked with `m_Name`, since `name` has been moved from by then; this relies on
// `m_Name` being declared before `m_Bundle`.
BundleRequest::BundleRequest(std::string url, std::string name, int version)
    : m_Url(std::move(url)), m_Name(std::move(name)), m_Bundle(BundleCache::Take(m_Name, version)) {
    if (!BundleCache::IsReady()) {
        Fail("The bundle cache is not open");
    }
    if (!m_Bundle) {
        // The check runs on the download's thread, so it owns a copy of the path and touches
        // neither this request nor the cache folder, which may change meanwhile.
        m_Download.emplace(m_Url, [file = FileOf(m_Name, version)](const std::string& bytes) { Store(file, bytes); });
    }
}

// No download means that the cache had the bundle.
bool BundleRequest::IsDone() const { return !m_Download || m_Download->IsDone(); }

uint64_t BundleRequest::DownloadedBytes() const { return m_Download ? m_Download->DownloadedBytes() : 0; }

std::string BundleRequest::ErrorText() const { return m_Download ? m_Download->ErrorText() : std::string(); }

Ptr<Bundle> BundleRequest::GetBundle() {
    // Built on the caller's thread, because a bundle registers itself in a set without a lock. The
    // result is kept, so later calls give the same bundle.
    if (!m_Bundle && IsDone() && ErrorText().empty()) {
        m_Bundle = New<Bundle>(m_Name, m_Download->Text());
    }
    return m_Bundle;
}

void BundleRequest::Wait() {
    if (m_Download) {
        m_Download->Wait();
    }
}

} // namespace zen
