/*
 * Serves bundles and published texts over HTTP on a loopback port and spoils chosen downloads on
 * demand. The outer class only locks and edits the state of the inner Server, whose worker threads
 * read the same state under the same mutex. A request is looked up, matched against the faults and
 * answered through a content provider, which runs after the lock is released and so may stall
 * without blocking the other calls.
 */
#include "sandbox/ContentServer.h"

#include "base/Error.h"
#include "base/Files.h"
#include "engine/assets/PackedContent.h"
#include "sandbox/FrameServer.h"

#include <algorithm>
#include <condition_variable>
#include <httplib.h>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace zen::sandbox {
namespace {

constexpr const char* kRoot = "/zentarion/";
constexpr const char* kBundleList = "bundle_list.xml";
constexpr const char* kContentType = "application/octet-stream";
// A stalled download occupies one worker, so six of them leave none for further requests.
constexpr size_t kWorkers = 6;
// The longest a stalled worker waits before it looks again whether its client has gone.
constexpr std::chrono::milliseconds kStallPoll{20};
constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;

// Appending an absolute path would replace the bundle folder, and ".." could climb out of it, so
// both kinds of name count as not found. An empty name yields the folder itself, which is no
// regular file.
std::optional<std::string> ReadBundleFile(const std::string& name) {
    const std::filesystem::path path = PackedContent::BundleFolder() / name;
    if (name.starts_with('/') || name.find("..") != std::string::npos || !std::filesystem::is_regular_file(path)) {
        return std::nullopt;
    }
    return ReadFile(path);
}

} // namespace

class ContentServer::Server {
public:
    Server() {
        // The default options let two servers share a port.
        m_Http.set_socket_options([](socket_t) {});
        // One request per connection, so that an idle client does not hold on to a worker.
        m_Http.set_tcp_nodelay(true).set_keep_alive_max_count(1);
        m_Http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // The first group is the path below the root and the second the bundle's name:
        // asset_bundles/a/b/c.xml gives c.xml. For any other path the second group is empty.
        m_Http.Get(fmt::format("{}((?:asset_bundles/[^/]+/[^/]+/(.+))|.+)", kRoot),
                   [this](const httplib::Request& request, httplib::Response& response) {
                       Answer(request.matches[1], request.matches[2], response);
                   });
        // Binding comes before the thread starts, so the port is known for the URL.
        const int port = m_Http.bind_to_any_port(kLoopback);
        if (port < 0) {
            Fail("The content server finds no free port");
        }
        url = fmt::format("http://{}:{}{}", kLoopback, port, kRoot);
        m_Thread = std::thread([this] { m_Http.listen_after_bind(); });
        // stop() acts only on a running server. Without this wait, a server destroyed right away
        // could go on listening and the join would not return.
        while (!m_Http.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Server() {
        // Stalled workers must be let go first, because the listening thread waits for its workers
        // before it ends.
        ClearFaults();
        m_Http.stop();
        m_Thread.join();
    }

    void ClearFaults() {
        const std::scoped_lock lock(mutex);
        faults.clear();
        // Emptied here so that StalledDownloads drops to zero at once, before the workers wake up.
        stalled.clear();
        m_Released.notify_all();
    }

    std::string url;
    std::mutex mutex; ///< Guards everything below.
    std::map<std::string, std::string> files;
    std::optional<std::string> bundleList;
    std::map<std::string, Fault> faults;
    std::set<httplib::DataSink*> stalled;
    std::vector<std::string> requests;

private:
    // Published files come first, then a bundle list changed by RaiseVersion, then the bundle
    // folder. The caller holds the mutex, as it must for FaultOf.
    std::optional<std::string> Find(const std::string& path, const std::string& bundle) const {
        if (const auto file = files.find(path); file != files.end()) {
            return file->second;
        }
        return bundle == kBundleList && bundleList ? bundleList : ReadBundleFile(bundle);
    }

    // The map is sorted, so if several parts occur in the path, the first in string order decides.
    std::optional<Fault> FaultOf(const std::string& path) const {
        for (const auto& [part, fault] : faults) {
            if (path.find(part) != std::string::npos) {
                return fault;
            }
        }
        return std::nullopt;
    }

    void Answer(const std::string& path, const std::string& bundle, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back(path);
        std::optional<std::string> body = Find(path, bundle);
        const std::optional<Fault> fault = FaultOf(path);
        if (!body || fault == Fault::Refuse) {
            // A missing file gives 404 even under Refuse.
            response.status = body ? kUnavailable : kNotFound;
            return;
        }
        if (fault == Fault::Damage) {
            std::reverse(body->begin(), body->end());
        }
        // The provider outlives this call and its lock, so it captures path, body and fault by
        // value.
        response.set_content_provider(body->size(), kContentType, [=, this](size_t, size_t, httplib::DataSink& sink) {
            if (fault == Fault::Stall) {
                Stall(path, sink);
            }
            // The full length has already been announced, so for Drop a body of 10 bytes sends 5,
            // and returning false makes httplib end the connection.
            sink.write(body->data(), fault == Fault::Drop ? body->size() / 2 : body->size());
            return fault != Fault::Drop;
        });
    }

    void Stall(const std::string& path, httplib::DataSink& sink) {
        std::unique_lock lock(mutex);
        while (FaultOf(path) == Fault::Stall && sink.is_writable()) {
            // Inserted on every round, because ClearFaults may empty the set and a new Stall may
            // be set before this thread wakes. The wait releases the mutex.
            stalled.insert(&sink);
            m_Released.wait_for(lock, kStallPoll);
        }
        // Removed under the lock before the sink goes away, so StalledDownloads does not touch a
        // dead one.
        stalled.erase(&sink);
    }

    std::condition_variable m_Released;
    httplib::Server m_Http;
    std::thread m_Thread;
};

ContentServer::ContentServer() : m_Server(std::make_unique<Server>()) {}

ContentServer::~ContentServer() = default;

// Needs no lock, since the URL is set in the constructor and stays as it is.
const std::string& ContentServer::Url() const { return m_Server->url; }

void ContentServer::Publish(const std::string& path, std::string text) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->files[path] = std::move(text);
}

void ContentServer::RaiseVersion(const std::string& bundle) {
    const std::scoped_lock lock(m_Server->mutex);
    pugi::xml_document list;
    // Starts from the list raised earlier, if there is one, so repeated calls add up: 3 becomes 4,
    // then 5. A failure below leaves the served list as it was.
    list.load_string(m_Server->bundleList.value_or(ReadBundleFile(kBundleList).value_or("")).c_str());
    const auto isBundle = [&](pugi::xml_node entry) { return entry.child_value("name") == bundle; };
    pugi::xml_text version = list.child("AB").find_child(isBundle).child("ver").text();
    if (!version) {
        Fail("There is no bundle {}", bundle);
    }
    version = version.as_int() + 1;
    std::ostringstream text;
    list.save(text);
    m_Server->bundleList = text.str();
}

void ContentServer::SetFault(const std::string& part, Fault fault) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->faults[part] = fault;
}

void ContentServer::ClearFaults() { m_Server->ClearFaults(); }

int ContentServer::StalledDownloads() const {
    const std::scoped_lock lock(m_Server->mutex);
    const auto& stalled = m_Server->stalled;
    // Asks each sink again, because a worker may need up to kStallPoll to notice that its client
    // has left.
    return static_cast<int>(
        std::count_if(stalled.begin(), stalled.end(), [](auto* sink) { return sink->is_writable(); }));
}

std::vector<std::string> ContentServer::TakeRequests() {
    const std::scoped_lock lock(m_Server->mutex);
    return std::exchange(m_Server->requests, {});
}

} // namespace zen::sandbox
