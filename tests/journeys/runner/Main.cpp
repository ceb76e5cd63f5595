// The journey runner; see docs/journeys.md. This process only reads scripts and forks: each life of the client is a
// child, so that every static starts fresh and a crash still names its line.

#include "base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Survivors.h"
#include "journeys/runner/Target.h"
#include "journeys/runner/Verbs.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstring>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zen::journey {
namespace {

namespace fs = std::filesystem;

/// How a child ends. A sanitizer's report ends it with yet another status.
enum Outcome { kFinished = 0, kRestart = 75, kFailed = 76 };

constexpr int kLogLinesShown = 10;

// Built in Run to check a script's verbs before any child starts, and again in each life to play
// them.
Verbs AllVerbs() {
    Verbs verbs;
    AddPlayingVerbs(verbs);
    AddCheckingVerbs(verbs);
    AddLifeVerbs(verbs);
    AddSandboxVerbs(verbs);
    return verbs;
}

std::string SourceOf(const List<Step>& steps, int index) {
    // A failure after the last step has an index one past the end.
    return steps.HasIndex(index) ? steps[index].source : "At the end of the script";
}

void ReportFailure(Session& session, const std::string& source, const std::string& problem) {
    fmt::print("\n{}\n{}\n\nThe log ends:\n{}\n", source, problem, session.Logs().Tail(kLogLinesShown));
    if (!session.IsStarted()) return;
    fmt::print("\nOn screen in {}:\n{}", Scene::ActiveName(), DescribeScreen(Scene::Top()));
    Guard("screenshot", [&] { fmt::print("Screenshot: {}\n", session.Shoot("failed").string()); });
}

/// Once the client has gone, every node and component it made has gone with it, or a cycle keeps them.
void ExpectNoSurvivors() {
    const List<std::string> kept = SurvivorsSince(0);
    if (!kept.Empty())
        Fail("{} nodes and components outlived the client, so a cycle holds them:\n  {}", kept.Count(),
             Join(kept, "\n  "));
}

// Plays the script from progress.step, which outlasts this process, until it ends, fails or the
// session stops. Leaving by return destroys the session before the process exits.
Outcome Live(const Settings& settings, const List<Step>& steps, Progress& progress) {
    const Verbs verbs = AllVerbs();
    Session session(settings, progress);
    try {
        while (steps.HasIndex(progress.step)) {
            const Step& step = steps[progress.step];
            verbs.at(step.verb)(session, step);
            session.Logs().ThrowIfFailed();
            if (session.IsStarted()) CheckForRawKeys();
            // A `monkey` step cut short by the client's quitting leaves its count above 0, so the
            // next life plays the same step again for the rest: stopped after 120 of 500, it goes
            // on with 121. Otherwise the step must advance before the return below, or a `restart`
            // would repeat without end.
            if (progress.monkeySteps == 0) ++progress.step;
            if (session.IsStopped()) return kRestart;
        }
        if (progress.killStep >= 0) {
            // This life outlived its moment of death: the next one starts again where the kills began.
            progress.step = progress.killStep;
            // Killed draws a new moment when its step is played again, if lives are left.
            progress.killAt = 0;
            session.Stop();
            return kRestart;
        }
        if (progress.checksAgreement) AwaitAgreement(session);
        session.Stop();
        ExpectNoSurvivors();
        return kFinished;
    } catch (const std::exception& error) {
        ReportFailure(session, SourceOf(steps, progress.step), error.what());
        return kFailed;
    }
}

/// Runs children until one finishes the script or fails.
bool Supervise(const Settings& settings, const List<Step>& steps, Progress& progress) {
    for (;;) {
        const pid_t child = fork();
        // The child must exit here, or it would go on in the parent's loop and fork children of
        // its own.
        if (child == 0) std::exit(Live(settings, steps, progress));
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0) Fail("Cannot run the client: {}", std::strerror(errno));

        const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (outcome == kRestart) continue;
        // A SIGKILL that the life announced in progress.killed is part of the script. Clearing the
        // flag makes a later kill without it count as a crash.
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && std::exchange(progress.killed, false)) continue;
        // A life that ended with kFailed has already printed its report; what is left counts as a
        // crash, placed by the step index it left in shared memory.
        if (outcome != kFinished && outcome != kFailed) {
            const std::string how =
                WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : fmt::format("status {}", outcome);
            fmt::print("\n{}\nThe client crashed: {}\n", SourceOf(steps, progress.step), how);
        }
        return outcome == kFinished;
    }
}

fs::path MakeProfileFolder() {
    std::string pattern = (fs::temp_directory_path() / "zentarion-journey-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("Cannot make a profile: {}", std::strerror(errno));
    return pattern;
}

bool Run(const fs::path& file, Settings settings, Progress& progress) {
    const List<Step> steps = ReadScript(file);
    const Verbs verbs = AllVerbs();
    for (const Step& step : steps) {
        if (!verbs.contains(step.verb)) Fail("{}\nThere is no verb \"{}\"", step.source, step.verb);
    }
    settings.name = file.stem().string();
    // One folder serves every life of the script, so what the client stores there is still there
    // after a restart.
    settings.profile = MakeProfileFolder();
    const bool passed = Supervise(settings, steps, progress);
    fs::remove_all(settings.profile);
    return passed;
}

int RunAll(const std::vector<std::string>& files, const Settings& settings) {
    // Shared, not copied on fork: with private memory each new child would start again at the
    // first step.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) Fail("Cannot share memory: {}", std::strerror(errno));
    int failures = 0;
    for (const std::string& file : files) {
        const auto start = std::chrono::steady_clock::now();
        // Starts each script afresh in the same memory. Progress must hold plain values only:
        // anything on the heap would exist in just the child that made it.
        Progress& progress = *new (shared) Progress;
        bool passed = false;
        Guard("journey", [&] { passed = Run(file, settings, progress); });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // The clock's starting value is taken off, which leaves the seconds played.
        fmt::print("{} {} ({:.0f} s of play in {:.1f} s)\n", passed ? "passed" : "FAILED", file,
                   progress.clock - Progress().clock, took.count());
        failures += !passed;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace zen::journey

int main(int argc, char** argv) {
    using namespace zen;
    std::vector<std::string> files;
    std::string shots;
    std::string size = "1280x720";
    journey::Settings settings;

    CLI::App parser("Plays scripts on the client, against the sandbox. See docs/journeys.md.", "journey");
    parser.add_option("files", files, "The scripts")->type_name("FILE")->required();
    parser.add_option("--shots", shots, "Where screenshots go; without it, only a failure is drawn")->type_name("DIR");
    parser.add_option("--size", size, "The size of the screen")->type_name("WxH")->capture_default_str();
    parser.add_flag("--log", settings.printsLog, "Print the client's whole log");
    CLI11_PARSE(parser, argc, argv);

    // Unbuffered, so a fork does not copy pending text to be printed twice, and a killed child
    // loses none.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // A write to a closed connection then fails with an error in place of ending the process; the
    // children inherit this.
    std::signal(SIGPIPE, SIG_IGN);
    int status = EXIT_FAILURE;
    Guard("journey", [&] {
        settings.size = ScreenSize::Parse(size);
        settings.keepsShots = !shots.empty();
        // Set even without --shots, since ReportFailure draws a failed life's screen.
        settings.shots = shots.empty() ? ProgramFolder().parent_path() / "shots" : std::filesystem::path(shots);
        status = journey::RunAll(files, settings);
    });
    return status;
}
