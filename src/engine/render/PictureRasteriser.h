#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zen {

/// Premultiplied Rgba pixels, packed row by row from the top.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

/// Rasterises SVG text on a thread of its own, so that a frame that wants a picture at a scale it has no rendition for
/// can draw it from another and take the new one in a later frame. One job runs at a time and only a few wait; the
/// pixels come back in the job itself, and only the thread that asked touches the atlas with them.
class PictureRasteriser {
public:
    /// What a picture waits for. It holds the job until the pixels are there, or lets go of it.
    class Job {
    public:
        enum class State : uint8_t { Queued, Done, Cancelled };
        /// Done once the pixels can be taken (none if the SVG failed); cancelled if the queue was emptied before it
        /// ran, or if its pixels were let go of untaken (see `LetGoOfUntaken`).
        State GetState() const { return m_State.load(std::memory_order_acquire); }
        /// The pixels of a job that is done, once.
        RgbaPixels Take();
        /// For a picture that goes: the job is passed over if it has not begun.
        void Drop() { m_Dropped.store(true, std::memory_order_relaxed); }

    private:
        friend PictureRasteriser;
        std::string m_Svg;
        std::function<void(RgbaPixels&)> m_Then;
        RgbaPixels m_Pixels;
        std::atomic<State> m_State{State::Queued};
        std::atomic<bool> m_Dropped{false};
        /// When `LetGoOfUntaken` first found it done with its pixels still there; negative until then.
        double m_UntakenSince = -1;
    };

    struct Counts {
        uint64_t asked = 0;   ///< Calls of `Ask`, those turned away included.
        uint64_t done = 0;    ///< Jobs rasterised.
        uint64_t dropped = 0; ///< Jobs passed over because their picture went.
    };

    static PictureRasteriser& Shared();
    ~PictureRasteriser();

    /// Loads SVG text that gives its own size, or a PNG or JPEG file, from any thread. Throws if it is damaged.
    static RgbaPixels Load(std::string_view svg);

    /// Queues a job, starting the thread if need be; null while the queue is full, so the caller asks again later.
    /// `then`, if given, runs on the thread too, on the pixels of an SVG that could be read, before the job is done:
    /// for work on them that the frame should not wait for either. What it leaves in them is what `Take` gives.
    std::shared_ptr<Job> Ask(std::string svg, std::function<void(RgbaPixels&)> then = {});
    /// A picture takes its pixels only when it is drawn again, and it may live on long after it was last drawn, held
    /// by a bundle or a view kept for later. The pixels of a job that was not taken for `kSecondsUntaken` of `now`'s
    /// clock are let go of, and the job counts as cancelled: a picture drawn again asks again. From the thread that
    /// takes the pixels, such as once a frame.
    void LetGoOfUntaken(double now);
    static constexpr double kSecondsUntaken = 10;
    /// The bytes of pixels made and not yet taken.
    size_t UntakenBytes() const;
    /// Waits until every queued job is done, so that the next frame draws each picture as sharp as it asked for.
    void Drain();
    /// While one lives, pictures make what they miss at once rather than let another rendition stand in: for a frame
    /// whose pixels must not depend on the thread's speed, such as a screenshot.
    class AtOnce {
    public:
        AtOnce();
        ~AtOnce();
        AtOnce(const AtOnce&) = delete;
        AtOnce& operator=(const AtOnce&) = delete;
    };
    bool IsAtOnce() const { return m_AtOnce.load(std::memory_order_relaxed) > 0; }
    /// Jobs that ended so far, done, cancelled or passed over: what drew a stand-in draws again when this changes, as
    /// what it waits for may be made then, or asked for again where a job of its was turned away.
    uint64_t Ended() const { return m_Ended.load(std::memory_order_acquire); }
    /// Cancels what waits, lets the job in hand finish and ends the thread; the next `Ask` starts it again.
    void Stop();
    /// While paused, queued jobs wait and none begins; `Drain` and `Stop` end a pause. For tests that look at the
    /// queue.
    void Pause();
    Counts GetCounts() const;

private:
    void Work();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::deque<std::shared_ptr<Job>> m_Queue;
    /// Jobs done with pixels that may not have been taken yet; those whose picture went expire.
    std::vector<std::weak_ptr<Job>> m_Untaken;
    std::thread m_Thread;
    bool m_Busy = false;
    bool m_Stopping = false;
    bool m_Paused = false;
    Counts m_Counts;
    std::atomic<uint64_t> m_Ended{0};
    std::atomic<int> m_AtOnce{0};
};

} // namespace zen
