/*
 * Downloads addresses by priority, decodes each body as the type its request names and hands the
 * result to that request's delegates. Load queues a request and starts a repeating poll; Poll
 * moves requests from waiting to running, and Advance ends them with a result, an error or a
 * timeout. Bodies are remembered undecoded, so one address can be asked for again as another type.
 */
#include "startup/LoadManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/render/Picture.h"
#include "engine/scene/Template.h"

namespace zen {

namespace {

constexpr int kMostRunning = 2;
constexpr int kMostRemembered = 100;
constexpr float kPollSeconds = 0.1f;
constexpr int kMostPolls = 600;

Ptr<Template> MainAssetOf(Bundle& bundle) {
    for (const std::string& file : bundle.Files().Entries()) {
        // Cuts the extension; a name without a dot makes rfind return npos, and substr then keeps
        // it whole.
        if (Ptr<Template> found = bundle.Load<Template>(file.substr(0, file.rfind('.')))) return found;
    }
    Fail("The bundle holds no template");
}

Value Decode(const LoadParam& param, const std::string& body) {
    switch (param.type) {
    case LoadFileType::Image: return Picture::Decode(param.url, body);
    case LoadFileType::Bundle: return New<Bundle>(param.url, body);
    case LoadFileType::MainAsset: return MainAssetOf(*New<Bundle>(param.url, body));
    case LoadFileType::Audio: return AssetLoader<SoundClip>::Load({param.url, body});
    default: return body;
    }
}

void Deliver(const LoadParam& param, const std::string& body) {
    Value result;
    // Only the decoding is guarded, so an error thrown by onComplete does not also reach onError.
    try {
        result = Decode(param, body);
    } catch (const Error& error) {
        return param.onError.CallIfSet(error.what());
    }
    param.onComplete.CallIfSet(result);
}

} // namespace

void LoadManager::Load(const LoadParam& param) {
    // A remembered address is delivered before Load returns, so the caller must be ready for its
    // delegate by then.
    if (m_Bodies.Contains(param.url)) return Deliver(param, m_Bodies.At(param.url));
    m_Waiting.Add(param);
    m_Waiting.Sort([](const LoadParam& a, const LoadParam& b) { return a.priority > b.priority; });
    if (!HasPendingCalls()) CallEvery(kPollSeconds, kPollSeconds, &LoadManager::Poll);
}

void LoadManager::Poll() {
    for (const Ptr<LoadRequest>& request : m_Running) {
        // Stays true if Advance throws, so that the request is dropped and frees its place.
        bool hasEnded = true;
        Guard("LoadManager", [&] { hasEnded = Advance(*request); });
        if (hasEnded) m_Running.Remove(request);
    }
    while (m_Running.Count() < kMostRunning && !m_Waiting.Empty()) {
        const LoadParam next = m_Waiting.RemoveAt(0);
        m_Running.Add(Share(LoadRequest{next, New<HttpRequest>(next.url)}));
    }
    // With no call pending, the next Load starts the poll anew.
    if (m_Running.Empty()) CancelCalls();
}

bool LoadManager::Advance(LoadRequest& request) {
    const HttpRequest& download = *request.download;
    const bool isDone = download.IsDone();
    // Polls count from the start of the download, not of the wait: 600 at 0.1 s give it about a
    // minute.
    if (!isDone && ++request.polls < kMostPolls) {
        request.param.onProgress.CallIfSet(download.DownloadedBytes());
        return false;
    }
    if (const std::string error = isDone ? download.ErrorText() : "Timed out"; !error.empty()) {
        request.param.onError.CallIfSet(error);
    } else {
        // Remembered first, so that an onComplete which loads the same address again finds the
        // body.
        Remember(download.Url(), download.Text());
        Deliver(request.param, download.Text());
    }
    return true;
}

void LoadManager::Remember(const std::string& url, const std::string& body) {
    m_Bodies.Set(url, body);
    if (m_Bodies.Count() > kMostRemembered) m_Bodies.Remove(m_Bodies.Keys().First());
}

} // namespace zen
