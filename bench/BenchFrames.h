#pragma once

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/render/Frame.h"
#include "engine/render/Gl.h"
#include "engine/render/ParticleSwarm.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace zen::bench {

inline double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(share * double(samples.size())))];
}

inline double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The CPU time of all of the process's threads so far.
inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// The minor page faults of the calling thread, or of the whole process, so far.
inline int64_t PageFaults(bool process = false) {
    rusage usage{};
    getrusage(process ? RUSAGE_SELF : RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

/// The CPU time of the calling thread so far.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// Our own work for each frame, up to where the driver takes over: `before` (the scene's own motion, such as the
/// camera's), the step and the making of the draw calls, into `drawn` if given (one that has drawn the scene before,
/// as a session's has) or else into a frame whose first is the scene's first. Reports "p99 ms", "first ms", "worst ms"
/// (of the others), "draw calls", "resident MB", "rasterising frames": those after the first that rasterised a
/// picture on the spot, and "page faults" and "allocations": the calling thread's, a frame, after the first. With
/// FRAME_TIMES=FILE each frame's milliseconds go there, a line each, in order, and with FRAME_COUNTS=FILE each frame's
/// page faults and allocations.
inline void TimeFrames(benchmark::State& state, Engine& engine, const std::function<void()>& before = {},
                       Frame* drawn = nullptr) {
    Frame own;
    Frame& frame = drawn ? *drawn : own;
    std::vector<double> milliseconds;
    int rasterising = 0;
    double recordMs = 0;
    std::vector<std::pair<int64_t, int64_t>> counts;
    for (auto _ : state) {
        const uint64_t rasterised = Picture::RasterisedAtOnce();
        const int64_t faults = PageFaults();
        const int64_t allocations = Allocations();
        const auto begin = std::chrono::steady_clock::now();
        if (before) before();
        engine.Step(1.0 / 30);
        const auto recordBegin = std::chrono::steady_clock::now();
        frame.Record();
        recordMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - recordBegin).count();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        counts.emplace_back(PageFaults() - faults, Allocations() - allocations);
        rasterising += milliseconds.size() > 1 && Picture::RasterisedAtOnce() != rasterised ? 1 : 0;
    }
    if (const char* out = std::getenv("FRAME_TIMES")) {
        std::ofstream times(out);
        for (const double ms : milliseconds) times << ms << '\n';
    }
    if (const char* out = std::getenv("FRAME_COUNTS")) {
        std::ofstream lines(out);
        for (const auto& [faults, allocations] : counts) lines << faults << ' ' << allocations << '\n';
    }
    const double later = double(std::max<size_t>(counts.size(), 2) - 1);
    int64_t faults = 0;
    int64_t allocations = 0;
    for (size_t i = 1; i < counts.size(); ++i) {
        faults += counts[i].first;
        allocations += counts[i].second;
    }
    state.counters["page faults"] = double(faults) / later;
    state.counters["allocations"] = double(allocations) / later;
    state.counters["draw calls"] = double(frame.DrawCalls());
    state.counters["record ms"] = recordMs / double(milliseconds.size());
    state.counters["p99 ms"] = Percentile(milliseconds, 0.99);
    state.counters["first ms"] = milliseconds.empty() ? 0 : milliseconds.front();
    state.counters["worst ms"] =
        milliseconds.size() < 2 ? 0 : *std::max_element(milliseconds.begin() + 1, milliseconds.end());
    state.counters["rasterising frames"] = rasterising;
    state.counters["resident MB"] = ResidentMegabytes();
}

/// Whole frames at the engine's size, rasterising included. Reports "fps", "cpu ms", "page faults" (the whole
/// process's, the driver's threads included, a frame) and "resident MB". With SHOT=FILE.png the last
/// frame is saved there, to see what was measured, and with SHOT_ALONE=FILE.png that frame drawn again on the calling
/// thread alone, to compare with a frame drawn in strips, and with SHOT_LIT_BY_PIXEL=FILE.png drawn again with every
/// pixel of the meshes working out its light, and with SHOT_SKY_FIRST=FILE.png drawn again with the sky first rather
/// than beneath the solid meshes, and with SHOT_WHOLE_PARTICLES=FILE.png drawn again with particles on their whole
/// squares. STRIPS=N asks for N strips, 1 for none.
inline void DrawFrames(benchmark::State& state, Engine& engine, const std::function<void()>& before = {}) {
    if (const char* strips = std::getenv("STRIPS")) engine.GetRenderer().SetStrips(std::atoi(strips));
    engine.Draw();
    const double cpuBefore = ProcessCpuSeconds();
    const int64_t faultsBefore = PageFaults(true);
    const double mainBefore = ThreadCpuSeconds();
    double stripMs = 0;
    int64_t drawn = 0;
    for (auto _ : state) {
        if (before) before();
        engine.Step(1.0 / 30);
        engine.Draw();
        // Strips may still be shading while the next frame steps, as in the game; the last frame is waited for whole.
        if (++drawn == state.max_iterations) {
            engine.GetRenderer().Finish();
        } else if (!engine.GetRenderer().Shading()) {
            glFinish();
        }
        stripMs += engine.GetRenderer().LastFrame().stripCpuMs;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // On a busy machine the rate is mostly the scheduler's; the CPU that a frame took, the driver's threads included,
    // tells changes to the drawing apart.
    state.counters["cpu ms"] =
        (ProcessCpuSeconds() - cpuBefore) * 1000 / double(std::max<int64_t>(state.iterations(), 1));
    // The driver works out the vertices and sorts the triangles into tiles on the calling thread, so that thread's
    // CPU bounds the rate however many threads shade the pixels.
    state.counters["main cpu ms"] =
        (ThreadCpuSeconds() - mainBefore) * 1000 / double(std::max<int64_t>(state.iterations(), 1));
    // Where the passes with meshes are drawn in strips, the driver does that work on each strip's thread instead, and
    // the busiest of them bounds the rate.
    state.counters["strips"] = engine.GetRenderer().LastFrame().strips;
    state.counters["strip cpu ms"] = stripMs / double(std::max<int64_t>(state.iterations(), 1));
    // What that thread's share of the driver's work grows with, as the last frame handed it over.
    state.counters["mesh triangles"] = double(engine.GetRenderer().LastFrame().meshTriangles);
    state.counters["flat triangles"] = double(engine.GetRenderer().LastFrame().flatTriangles);
    state.counters["page faults"] =
        double(PageFaults(true) - faultsBefore) / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["resident MB"] = ResidentMegabytes();
    if (const char* shot = std::getenv("SHOT")) engine.SaveScreenshot(shot);
    if (const char* shot = std::getenv("SHOT_ALONE")) {
        engine.GetRenderer().SetStrips(1);
        engine.Draw();
        engine.SaveScreenshot(shot);
    }
    if (const char* shot = std::getenv("SHOT_LIT_BY_PIXEL")) {
        engine.GetRenderer().SetLightingAtCorners(false);
        engine.Draw();
        engine.SaveScreenshot(shot);
        engine.GetRenderer().SetLightingAtCorners(true);
    }
    if (const char* shot = std::getenv("SHOT_WHOLE_PARTICLES")) {
        ParticleSwarm::SetQuadsKeepToCover(false);
        engine.Draw();
        engine.SaveScreenshot(shot);
        ParticleSwarm::SetQuadsKeepToCover(true);
    }
    if (const char* shot = std::getenv("SHOT_SKY_FIRST")) {
        engine.GetRenderer().SetSkyBeneathMeshes(false);
        engine.Draw();
        engine.SaveScreenshot(shot);
        engine.GetRenderer().SetSkyBeneathMeshes(true);
    }
}

} // namespace zen::bench
