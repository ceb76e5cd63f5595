#include "core/IDispatcher.h"
#include "engine/render/Gl.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventRouter.h"
#include "engine/ui/HitTest.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "journeys/runner/Gestures.h"
#include "journeys/runner/Target.h"
#include "journeys/runner/Verbs.h"
#include "net/ConnectionState.h"
#include "support/Sanitized.h"
#include "ui/view/BaseCanvas.h"

#include <malloc.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>

namespace zen::journey {
namespace {

constexpr int kLongestRest = 12;
constexpr float kFaultChance = 0.02f;
constexpr float kHealChance = 0.1f;
constexpr int kTriesForAnOpenTarget = 30;

const List<std::string> kTexts{
    "a",
    "42",
    "-1",
    "99999999999999999999",
    " ",
    "Nova Fleet",
    "<b><size=900>x",
    "#0# {0} %s",
    "星舰😀",
    std::string(300, 'W'),
};

template <class T>
T Pick(RandomSource& random, const List<T>& items) {
    return items[random.Range(0, items.Count())];
}

Vec2 Anywhere(RandomSource& random) {
    const float x = random.Unit();
    return Vec2(x, random.Unit()) * Screen::Size();
}

/// On something that takes touches and is not covered, if there is such a thing.
Vec2 OnATarget(RandomSource& random) {
    const List<Ref<Node>> targets = HitTest::Targets();
    for (int i = 0; i < kTriesForAnOpenTarget && !targets.Empty(); ++i) {
        const Ref<Node> target = Pick(random, targets);
        const std::optional<Rect> rect = HitTest::VisibleRect(*target);
        if (rect && HitTest::Top(rect->Center()) == target) return rect->Center();
    }
    return Anywhere(random);
}

/// Whether the player can still touch anything at all.
bool HasAnOpenTarget() {
    for (const Ref<Node>& target : HitTest::Targets()) {
        const std::optional<Rect> rect = HitTest::VisibleRect(*target);
        if (rect && HitTest::Top(rect->Center()) == target) return true;
    }
    return false;
}

/// A long stay keeps off the back key, which at the main screen leads out of the game.
void Act(Session& session, RandomSource& random, bool backKey = true) {
    const int roll = random.Range(0, backKey ? 100 : 92);
    if (EventRouter::Focused() && roll < 50) {
        TypeText(session, Pick(random, kTexts));
    } else if (roll < 68) {
        Press(session, OnATarget(random));
    } else if (roll < 80) {
        Press(session, Anywhere(random));
    } else if (roll < 90) {
        const Vec2 from = OnATarget(random);
        Drag(session, from, Anywhere(random));
    } else if (roll < 92) {
        const Vec2 centre = Anywhere(random);
        Pinch(session, centre, random.Range(0.4f, 2.5f));
    } else {
        Strike(session, Key::Back);
    }
}

void Misbehave(sandbox::Sandbox& servers, RandomSource& random) {
    using sandbox::Fault;
    using sandbox::Result;
    if (random.Chance(kHealChance)) servers.ClearFaults();
    if (!random.Chance(kFaultChance)) return;
    servers.AddFault({.kind = Pick<Fault::Kind>(random, {Fault::Refuse, Fault::Refuse, Fault::Stall, Fault::Drop}),
                      .result = static_cast<int>(Pick<Result>(random, {Result::Quiet, Result::NotAllowed}))});
}

/// Drawn as the game draws, so that what it caches for drawing ages as it does. The game presents each frame, which
/// hands it to the driver; with no window the stay waits for the frame instead. A frame only drawn stays queued in the
/// software rasteriser with all the triangles it sorted, and the next frames pile onto it or take more room beside it,
/// tens of megabytes that the game never holds.
void DrawFrame(Session& session) {
    session.Client().GetEngine().Draw();
    glFinish();
}

/// How long after the connection is dropped a sample is taken.
constexpr double kSecondsBeforeASample = 2;
/// One frame of this many is drawn where the stay only waits, as often as in its play, where a drawn frame follows
/// each rest of up to `kLongestRest` frames; its last frame is one of them.
constexpr int kFramesDrawnApart = kLongestRest / 2;

/// What a long stay must not pile up.
struct Footprint {
    double clock = 0;
    std::string scene;
    int objects = 0;
    int listeners = 0;
    int textures = 0;
    int threads = 0;
    double residentMB = 0;
};

/// Where resident memory lies at a sample, in MB, to tell what a rise is made of: the heap's blocks in use and its free
/// room, as the C library counts them, the heap's resident pages, the blocks mapped apart, all anonymous mappings
/// (those blocks, the threads' arenas and the driver's own) and the mapped files.
struct MemorySplit {
    double inUse = 0, free = 0, heap = 0, mapped = 0, anonymous = 0, files = 0;
    int programs = 0;
    /// The resident KB of each anonymous mapping of about a megabyte or more; the kernel merges neighbours.
    std::string largeMappings;
};

MemorySplit SplitOfNow() {
    constexpr double kMB = 1 << 20;
    constexpr int kLargeKB = 900;
    const struct mallinfo2 heap = mallinfo2();
    MemorySplit split{.inUse = double(heap.uordblks) / kMB,
                      .free = double(heap.fordblks) / kMB,
                      .mapped = double(heap.hblkhd) / kMB,
                      .programs = Program::LinkedCount()};
    std::ifstream maps("/proc/self/smaps");
    double* into = nullptr;
    for (std::string line; std::getline(maps, line);) {
        const List<std::string> fields = Split(line, ' ').Where([](const std::string& f) { return !f.empty(); });
        if (fields.Empty()) continue;
        if (fields.First().find('-') != std::string::npos) {
            // A mapping starts: its range, rights, offset, device, inode and the file, if any.
            const std::string file = fields.Count() > 5 ? fields[5] : "";
            into = file.empty()            ? &split.anonymous
                   : file == "[heap]"      ? &split.heap
                   : file.starts_with('/') ? &split.files
                                           : nullptr;
        } else if (fields.First() == "Rss:" && into && fields.Count() > 1) {
            const int kb = ParseInt(fields[1]).value_or(0);
            *into += kb / 1024.0;
            if (into == &split.anonymous && kb >= kLargeKB) split.largeMappings += fmt::format(" {}", kb);
        }
    }
    return split;
}

/// The names of the open views that lie in no other view, for telling a sample's panels apart.
std::string OpenViews() {
    std::string names;
    for (const Ref<BaseCanvas>& view : Scene::FindComponents<BaseCanvas>()) {
        const Ref<Node> parent = view->GetNode()->Parent();
        if (parent && parent->GetComponentInParent<BaseCanvas>()) continue;
        names += " " + Replace(view->GetNode()->Name(), "(Clone)", "");
    }
    return names;
}

/// For finding what a stay's memory is made of. The environment's STAY_SAMPLES names a file that takes a row for each
/// sample, split as above, with the time of day to match a heap profiler's timeline; STAY_STOP_AT=N kills the client
/// right after the Nth sample, so that a profiler attached to it shows what was live then as never freed. Each row ends
/// with the views open.
void WriteSplit(const Footprint& at, double start) {
    static const char* const path = std::getenv("STAY_SAMPLES");
    static const int stopAt = ParseInt(std::getenv("STAY_STOP_AT") ? std::getenv("STAY_STOP_AT") : "").value_or(0);
    static int written = 0;
    if (!path) return;
    static std::ofstream out(path);
    if (written == 0) {
        out << fmt::format(
            "{:>8} {:>6} {:>7} {:>8} {:>6} {:>6} {:>6} {:>6} {:>6} {:>6} {:>4}  scene | large mappings | views\n",
            "time", "minute", "objects", "resident", "inuse", "free", "heap", "mapped", "anon", "files", "prog");
    }
    const MemorySplit split = SplitOfNow();
    const double seconds = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    out << fmt::format("{:>8.1f} {:>6.1f} {:>7} {:>8.1f} {:>6.1f} {:>6.1f} {:>6.1f} {:>6.1f} {:>6.1f} {:>6.1f} {:>4}  "
                       "{} |{} |{}\n",
                       std::fmod(seconds, 86400), (at.clock - start) / 60, at.objects, at.residentMB, split.inUse,
                       split.free, split.heap, split.mapped, split.anonymous, split.files, split.programs, at.scene,
                       split.largeMappings, OpenViews())
        << std::flush;
    if (++written == stopAt) std::raise(SIGKILL);
}

/// The scene, and for a galaxy which one: a young player's first system holds far fewer objects than the others.
std::string SceneOfNow() {
    std::string scene = Scene::ActiveName();
    if (scene == "GalaxyScene") scene += " " + GalaxyCreator::currentGalaxyName();
    return scene;
}

Footprint Measure(const Session& session) {
    Footprint now{.clock = session.Clock(),
                  .scene = SceneOfNow(),
                  .objects = Entity::InstanceCount(),
                  .listeners = IDispatcher::SubscriptionCount(),
                  .textures = Texture::InstanceCount()};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) now.threads = ParseInt(Trim(line.substr(8))).value_or(0);
        if (line.starts_with("VmRSS:"))
            now.residentMB = ParseInt(Split(Trim(line.substr(6)), ' ').First()).value_or(0) / 1024.0;
    }
    return now;
}

/// The first minutes of play fill what the client keeps: textures, bakes and caches of the scenes it visits.
constexpr double kWarmUpSeconds = 20 * 60;
/// A scene's bar is never set by fewer samples: its first sample may follow a scene change and hold little.
constexpr int kSamplesForABar = 3;
/// A fit of resident memory over time needs this many samples after the warm-up to tell a rise from the scatter.
constexpr int kSamplesForATrend = 20;

/// When the warm-up ends: after twenty minutes, or after the first two thirds of a stay shorter than half an hour.
double WarmUpEnd(const List<Footprint>& samples) {
    const double start = samples.First().clock;
    return start + std::min(kWarmUpSeconds, (samples.Last().clock - start) * 2 / 3);
}

/// How much resident memory rose over the stay after its warm-up, going by a straight line fitted to those samples
/// with each scene at its own level (a galaxy holds more than the station); nothing if there are too few samples.
/// Printed beside the samples: the panels open at a sample scatter them by 10 to 25 MB, so that the rise of the level
/// shows better here than in any one of them.
std::optional<double> ResidentTrend(const List<Footprint>& samples, double warmUpEnd) {
    struct Sums {
        int count = 0;
        double clock = 0, resident = 0;
    };
    std::map<std::string, Sums> means;
    const List<Footprint> late = samples.Where([&](const Footprint& at) { return at.clock > warmUpEnd; });
    if (late.Count() < kSamplesForATrend) return std::nullopt;
    for (const Footprint& at : late) {
        Sums& sums = means[at.scene];
        ++sums.count;
        sums.clock += at.clock;
        sums.resident += at.residentMB;
    }
    double covariance = 0, variance = 0;
    for (const Footprint& at : late) {
        const Sums& sums = means[at.scene];
        const double clock = at.clock - sums.clock / sums.count;
        covariance += clock * (at.residentMB - sums.resident / sums.count);
        variance += clock * clock;
    }
    if (variance <= 0) return std::nullopt;
    return covariance / variance * (late.Last().clock - late.First().clock);
}

/// Whether what the stay measured after its first twenty minutes (its first two thirds, if it is shorter than half an
/// hour) stays within what those reached, with a little slack; resident memory is not held to it under a sanitizer. A
/// galaxy holds far more than the station, so each sample is held to what was measured in the same scene (each galaxy
/// apart), and to at least its first few samples there; a scene first reached later is held to its first visits.
std::string Growth(const List<Footprint>& samples) {
    const double warmUpEnd = WarmUpEnd(samples);
    const auto check = [&](const char* what, auto field, double slack) -> std::string {
        struct Bar {
            double most = 0;
            int samples = 0;
        };
        std::map<std::string, Bar> bars;
        for (const Footprint& at : samples) {
            const double value = double(at.*field);
            Bar& bar = bars[at.scene];
            if (at.clock <= warmUpEnd || bar.samples < kSamplesForABar) {
                bar.most = bar.samples == 0 ? value : std::max(bar.most, value);
                ++bar.samples;
            } else if (value > bar.most * 1.05 + slack) {
                return fmt::format("{} grew from at most {} to {} in {}", what, bar.most, value, at.scene);
            }
        }
        return "";
    };
    for (const std::string& problem :
         {check("live objects", &Footprint::objects, 200), check("listeners", &Footprint::listeners, 50),
          check("textures", &Footprint::textures, 10), check("threads", &Footprint::threads, 1),
          kSanitized ? "" : check("resident memory (MB)", &Footprint::residentMB, 16)}) {
        if (!problem.empty()) return problem;
    }
    return "";
}

} // namespace

/// "stay DURATION RECONNECTS SEED": random play for that long with the game connection dropped RECONNECTS times at
/// even intervals; after each reconnect the footprint is measured, and it must level off.
void Stay(Session& session, const Step& step) {
    const double duration = step.Seconds(0);
    const int reconnects = std::max(2, step.Int(1));
    RandomSource random(static_cast<uint64_t>(step.Int(2)));
    session.Start();
    List<Footprint> samples;
    for (int round = 1; round <= reconnects; ++round) {
        const double end = session.Clock() + duration / reconnects;
        while (session.Clock() < end) {
            // Settings and accounts are left at once: a new language or account ends the game on purpose.
            List<Ref<Node>> settings = Target({Word{"OptionView"}}).Find();
            if (settings.Empty()) settings = Target({Word{"AccountView"}}).Find();
            if (!settings.Empty()) {
                if (const auto view = settings.First()->GetComponent<BaseCanvas>()) view->DestroyCanvas();
                session.Pass(1);
                continue;
            }
            Act(session, random, false);
            session.Pass(random.Range(0, kLongestRest) * Session::kFrame);
            DrawFrame(session);
            // Now and then the player looks on for a while.
            if (random.Chance(0.3f)) session.Frame(random.Range(0.5f, 4.f));
            if (session.HasQuit()) Fail("The client quit during the stay");
        }
        // Nothing checks what random play sent or fetched; kept, it would grow with the stay and be measured as the
        // client's.
        session.Requests().Clear();
        session.Downloads().Clear();
        session.Servers().Game().DropAll();
        session.Await([] { return IsPlayerLoggedIn() ? "" : "the client has not logged in again"; });
        // The reconnect loads the scene again, and the sample follows it by two seconds, drawn as play is: a sample of
        // frames only stepped would lack what drawing the scene takes (its programs, the driver's copies of its meshes
        // and pictures), and hold what the driver keeps of pictures let go of until frames are drawn.
        for (int frame = 1; frame <= RoundToInt(kSecondsBeforeASample / Session::kFrame); ++frame) {
            session.Frame();
            if (frame % kFramesDrawnApart == 0) DrawFrame(session);
        }
        samples.Add(Measure(session));
        WriteSplit(samples.Last(), samples.First().clock);
    }
    fmt::print("{:>8} {:>8} {:>9} {:>8} {:>7} {:>10}  {}\n", "minute", "objects", "listeners", "textures", "threads",
               "resident", "scene");
    for (int i = 0; i < samples.Count(); i += std::max(1, samples.Count() / 10)) {
        const Footprint& at = samples[i];
        fmt::print("{:>8.0f} {:>8} {:>9} {:>8} {:>7} {:>7.0f} MB  {}\n", (at.clock - samples.First().clock) / 60,
                   at.objects, at.listeners, at.textures, at.threads, at.residentMB, at.scene);
    }
    if (const std::optional<double> rise = ResidentTrend(samples, WarmUpEnd(samples))) {
        fmt::print("resident memory after the warm-up: {:+.1f} MB along a fitted line\n", *rise);
    }
    if (const std::string problem = Growth(samples); !problem.empty()) Fail("Over the stay, {}", problem);
    session.Await([] { return HasAnOpenTarget() ? "" : "nothing on the screen takes a touch"; });
}

void Monkey(Session& session, const Step& step) {
    const bool withFaults = step.HasArg(2) && step.Arg(2) == "faults";
    int& done = session.GetProgress().monkeySteps;
    RandomSource random(static_cast<uint64_t>(step.Int(0)) << 32 | done);
    session.Start();
    while (done < step.Int(1)) {
        ++done;
        if (withFaults) Misbehave(session.Servers(), random);
        Act(session, random);
        session.Pass(random.Range(0, kLongestRest) * Session::kFrame);
        CheckForRawKeys();
        if (session.HasQuit()) return session.Stop();
    }
    done = 0;
    if (withFaults) session.Servers().ClearFaults();
    // However it was left, the screen must still be usable.
    session.Await([] { return HasAnOpenTarget() ? "" : "nothing on the screen takes a touch"; });
}

} // namespace zen::journey
