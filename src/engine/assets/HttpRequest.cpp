/*
 * Runs one GET, or one local file read, on a thread of its own and publishes the outcome through
 * an atomic flag. The thread fills the body, lets the optional check inspect it, and only then
 * sets the flag; until that moment the accessors show an empty body and error. Failures travel as
 * exceptions inside the thread and come out as the error text. Destroying the request asks the
 * thread to stop and joins it.
 */
#include "engine/assets/HttpRequest.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/PendingWork.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace zen {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kFileScheme = "file://";
constexpr long kConnectSeconds = 15;
constexpr long kSilentSeconds = 20;
constexpr long kMostRedirects = 5;
// 256 MiB, or 268435456 bytes; a body that would grow past it fails the transfer.
constexpr size_t kLargestBody = 256 << 20;
constexpr int kPollMilliseconds = 100;

/// A transfer that has been silent this long is stalled: a stepped clock should go on, so that time-outs can fire.
constexpr auto kStallTime = std::chrono::seconds(1);

void StartCurl() {
    // Runs once for the process, even when several threads arrive together. A failure is
    // remembered, so every later request fails with it too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) {
        Fail("{}", curl_easy_strerror(started));
    }
}

} // namespace

class HttpRequest::Transfer {
public:
    Transfer(std::string address, BodyCheck check) : url(std::move(address)) {
        StartCurl();
        m_Multi.reset(curl_multi_init());
        // Started last, when every member exists, since the new thread uses them at once.
        m_Thread = std::jthread([this, check = std::move(check)](std::stop_token stop) { Run(stop, check); });
    }

    const std::string url;
    std::atomic<uint64_t> received = 0;
    /// `body` and `error` belong to the transfer's thread until this is set.
    std::atomic<bool> isDone = false;
    std::string body;
    std::string error;

private:
    // Nothing may escape from here: an exception leaving the thread's function would end the
    // process.
    void Run(const std::stop_token& stop, const BodyCheck& check) {
        try {
            url.starts_with(kFileScheme) ? ReadLocalFile() : Download(stop);
            if (check) {
                check(body);
            }
        } catch (const std::exception& failure) {
            error = failure.what();
            // Drops a partial or rejected body, so that a failed request shows none.
            body.clear();
        }
        // Must follow the last write to `body` and `error`: other threads read both without a lock
        // as soon as they see the flag.
        isDone = true;
        isDone.notify_all();
        m_Pending.Finish();
    }

    void ReadLocalFile() {
        std::optional<std::string> text = ReadFile(url.substr(kFileScheme.size()));
        if (!text) {
            Fail("Cannot read the file");
        }
        body = std::move(*text);
        received = body.size();
    }

    void Download(const std::stop_token& stop) {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        Configure(curl.get());
        curl_multi_add_handle(m_Multi.get(), curl.get());
        const CURLcode result = Pump(stop);
        // The handle has to leave the multi handle before it is cleaned up at the end of this
        // scope.
        curl_multi_remove_handle(m_Multi.get(), curl.get());

        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_HTTP_RETURNED_ERROR) {
            Fail("HTTP status {}", status);
        }
        if (result != CURLE_OK) {
            Fail("{}", curl_easy_strerror(result));
        }
    }

    void Configure(CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // An address that starts with "https:" may be redirected only to https, never down to
        // plain http.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Makes a status of 400 or more end with `CURLE_HTTP_RETURNED_ERROR`, which `Download`
        // turns into a message with the status.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for time-outs, which does not work with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Together with the next option this gives up after 20 seconds below one byte per second.
        // There is no limit on the total time, so a slow but steady download may finish.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kSilentSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    }

    CURLcode Pump(const std::stop_token& stop) {
        // Wakes the poll below as soon as a stop is asked for, so that cancelling need not wait
        // out the 100 milliseconds.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(m_Multi.get()); });
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(m_Multi.get(), &count) == CURLM_OK) {
            // Only one transfer is ever added, so the first message is its end. The result is
            // copied out here because the message does not outlive the handle's removal.
            if (const CURLMsg* finished = curl_multi_info_read(m_Multi.get(), &count)) {
                return finished->data.result;
            }
            if (Clock::now() - m_LastData > kStallTime) {
                // Reached again on each turn while the silence lasts, and `Run` calls it once more
                // at the end, so `Finish` has to bear repeated calls.
                m_Pending.Finish();
            }
            curl_multi_poll(m_Multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    // Called by libcurl from within `curl_multi_perform`, hence on the transfer's thread. The
    // unnamed size argument is always 1, so `size` is the count of bytes.
    static size_t OnData(char* data, size_t, size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + size > kLargestBody) {
            // Taking fewer bytes than offered makes libcurl abort the transfer with a write error.
            return 0;
        }
        transfer.body.append(data, size);
        transfer.received = transfer.body.size();
        transfer.m_LastData = Clock::now();
        return size;
    }

    PendingWork m_Pending;
    Clock::time_point m_LastData = Clock::now();
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_Multi{nullptr, curl_multi_cleanup};
    std::jthread m_Thread; // last, so that it has ended before the rest goes
};

HttpRequest::HttpRequest(std::string url, BodyCheck check)
    : m_Transfer(std::make_unique<Transfer>(std::move(url), std::move(check))) {}

HttpRequest::~HttpRequest() = default;

const std::string& HttpRequest::Url() const { return m_Transfer->url; }

bool HttpRequest::IsDone() const { return m_Transfer->isDone; }

uint64_t HttpRequest::DownloadedBytes() const { return m_Transfer->received; }

// The flag is tested first, since the thread may still be writing the text.
std::string HttpRequest::ErrorText() const { return IsDone() ? m_Transfer->error : std::string(); }

const std::string& HttpRequest::Text() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNothing;
    return IsDone() ? m_Transfer->body : kNothing;
}

// Returns at once when the flag is already set.
void HttpRequest::Wait() { m_Transfer->isDone.wait(false); }

} // namespace zen
