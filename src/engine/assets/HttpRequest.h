#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zen {

/// One GET of an http, https or file address. It starts at once, on a thread of its own, and is polled:
///
///     HttpRequest request(url);
///     while (!request.IsDone()) co_await NextFrame();
///
/// Certificates are verified. A status of 400 or more, a body cut short and a long silence are errors.
/// Destroying the request cancels it.
class HttpRequest {
public:
    /// Looks at a complete body on the request's thread; what it throws becomes the request's error.
    using BodyCheck = std::function<void(const std::string& body)>;

    explicit HttpRequest(std::string url, BodyCheck check = {});
    ~HttpRequest();

    const std::string& Url() const;
    bool IsDone() const;
    uint64_t DownloadedBytes() const;

    /// Empty while the request runs and after a success.
    std::string ErrorText() const;

    /// The body; empty while the request runs and after an error.
    const std::string& Text() const;

    /// Blocks until the request is done.
    void Wait();

private:
    class Transfer;
    std::unique_ptr<Transfer> m_Transfer;
};

} // namespace zen
