#include "engine/render/PictureRasteriser.h"

#include "base/Error.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace zen {
namespace {

/// Enough to keep the thread busy for a few frames; a picture turned away asks again when next drawn.
constexpr size_t kMostQueued = 4;
/// Below the frame's thread, which should not wait for a core while the pictures of later frames are made.
constexpr int kNiceness = 10;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The bitmap loaders start their libraries when first used. The SVG loader keeps nothing from one call to the next
/// (all it has besides is a table of colour names that it reads), so it needs no turns.
std::mutex g_Bitmaps;

RgbaPixels ToPixels(SDL_Surface* loaded) {
    const Surface original(loaded, SDL_FreeSurface);
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!rgba) {
        Fail("{}", SDL_GetError());
    }
    auto* pixels = static_cast<uint8_t*>(rgba->pixels);
    // SDL does this for one format only, which has its alpha in the same place as ours.
    static_assert(SDL_PIXELFORMAT_ARGB8888 == SDL_PIXELFORMAT_BGRA32);
    SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, pixels, rgba->pitch, SDL_PIXELFORMAT_ARGB8888,
                         pixels, rgba->pitch);
    RgbaPixels out{rgba->w, rgba->h, {}};
    const size_t rowBytes = size_t(rgba->w) * 4;
    out.bytes.resize(rowBytes * size_t(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(&out.bytes[rowBytes * size_t(row)], pixels + ptrdiff_t(row) * rgba->pitch, rowBytes);
    }
    return out;
}

} // namespace

RgbaPixels PictureRasteriser::Job::Take() {
    if (GetState() != State::Done) {
        Fail("The pixels of a picture were taken before they were made");
    }
    return std::move(m_Pixels);
}

PictureRasteriser& PictureRasteriser::Shared() {
    static PictureRasteriser rasteriser;
    return rasteriser;
}

PictureRasteriser::~PictureRasteriser() { Stop(); }

RgbaPixels PictureRasteriser::Load(std::string_view data) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(data.data(), int(data.size())),
                                                                    SDL_RWclose);
    if (data.starts_with("<svg")) {
        return ToPixels(IMG_LoadSVG_RW(source.get()));
    }
    const std::lock_guard lock(g_Bitmaps);
    return ToPixels(IMG_Load_RW(source.get(), 0));
}

std::shared_ptr<PictureRasteriser::Job> PictureRasteriser::Ask(std::string svg, std::function<void(RgbaPixels&)> then) {
    const std::lock_guard lock(m_Mutex);
    ++m_Counts.asked;
    const size_t dropped = std::erase_if(
        m_Queue, [&](const std::shared_ptr<Job>& job) { return job->m_Dropped.load(std::memory_order_relaxed); });
    m_Counts.dropped += dropped;
    m_Ended.fetch_add(dropped, std::memory_order_release);
    if (m_Queue.size() >= kMostQueued) {
        return nullptr;
    }
    auto job = std::make_shared<Job>();
    job->m_Svg = std::move(svg);
    job->m_Then = std::move(then);
    m_Queue.push_back(job);
    if (!m_Thread.joinable()) {
        m_Stopping = false;
        m_Thread = std::thread([this] { Work(); });
    }
    m_Changed.notify_all();
    return job;
}

void PictureRasteriser::Drain() {
    std::unique_lock lock(m_Mutex);
    m_Paused = false;
    m_Changed.notify_all();
    m_Changed.wait(lock, [&] { return m_Queue.empty() && !m_Busy; });
}

void PictureRasteriser::Stop() {
    std::thread ending;
    {
        const std::lock_guard lock(m_Mutex);
        for (const std::shared_ptr<Job>& job : m_Queue) {
            job->m_State.store(Job::State::Cancelled, std::memory_order_release);
        }
        m_Ended.fetch_add(m_Queue.size(), std::memory_order_release);
        m_Queue.clear();
        m_Stopping = true;
        m_Paused = false;
        ending = std::move(m_Thread);
    }
    m_Changed.notify_all();
    if (ending.joinable()) {
        ending.join();
    }
}

void PictureRasteriser::LetGoOfUntaken(double now) {
    const std::lock_guard lock(m_Mutex);
    std::erase_if(m_Untaken, [&](const std::weak_ptr<Job>& held) {
        const std::shared_ptr<Job> job = held.lock();
        if (!job || job->m_Pixels.bytes.empty()) {
            return true;
        }
        if (job->m_UntakenSince < 0 || now < job->m_UntakenSince) {
            job->m_UntakenSince = now;
            return false;
        }
        if (now - job->m_UntakenSince < kSecondsUntaken) {
            return false;
        }
        job->m_Pixels = {};
        job->m_State.store(Job::State::Cancelled, std::memory_order_release);
        return true;
    });
}

size_t PictureRasteriser::UntakenBytes() const {
    const std::lock_guard lock(m_Mutex);
    size_t bytes = 0;
    for (const std::weak_ptr<Job>& held : m_Untaken) {
        if (const std::shared_ptr<Job> job = held.lock()) {
            bytes += job->m_Pixels.bytes.size();
        }
    }
    return bytes;
}

PictureRasteriser::AtOnce::AtOnce() { Shared().m_AtOnce.fetch_add(1, std::memory_order_relaxed); }

PictureRasteriser::AtOnce::~AtOnce() { Shared().m_AtOnce.fetch_sub(1, std::memory_order_relaxed); }

void PictureRasteriser::Pause() {
    const std::lock_guard lock(m_Mutex);
    m_Paused = true;
}

PictureRasteriser::Counts PictureRasteriser::GetCounts() const {
    const std::lock_guard lock(m_Mutex);
    return m_Counts;
}

void PictureRasteriser::Work() {
    setpriority(PRIO_PROCESS, id_t(gettid()), kNiceness);
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Changed.wait(lock, [&] { return m_Stopping || (!m_Paused && !m_Queue.empty()); });
        if (m_Stopping) {
            return;
        }
        const std::shared_ptr<Job> job = std::move(m_Queue.front());
        m_Queue.pop_front();
        if (job->m_Dropped.load(std::memory_order_relaxed)) {
            ++m_Counts.dropped;
            m_Ended.fetch_add(1, std::memory_order_release);
            m_Changed.notify_all();
            continue;
        }
        m_Busy = true;
        lock.unlock();
        RgbaPixels pixels;
        try {
            pixels = Load(job->m_Svg);
            if (job->m_Then) job->m_Then(pixels);
        } catch (const std::exception&) {
            // No pixels: the picture keeps what it has at that scale.
            pixels = {};
        }
        lock.lock();
        m_Busy = false;
        // What the job was given is not needed again, and the picture may hold the job for a while yet.
        job->m_Svg = {};
        job->m_Then = nullptr;
        job->m_Pixels = std::move(pixels);
        if (!job->m_Pixels.bytes.empty()) {
            std::erase_if(m_Untaken, [](const std::weak_ptr<Job>& held) { return held.expired(); });
            m_Untaken.push_back(job);
        }
        job->m_State.store(Job::State::Done, std::memory_order_release);
        ++m_Counts.done;
        m_Ended.fetch_add(1, std::memory_order_release);
        m_Changed.notify_all();
    }
}

} // namespace zen
