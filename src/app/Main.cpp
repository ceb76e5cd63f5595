/*
 * Runs the game from the command line: parse, set up signals, build the application, choose its
 * servers, then run frames until it quits. Signals and the sandbox are both served at the end of
 * each frame.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "sandbox/Sandbox.h"

#include <csignal>
#include <ctime>

namespace zen {
namespace {

// The handler does no more than set this flag, of a type that a signal handler may write; the
// frame loop reads it.
volatile std::sig_atomic_t g_Signalled = false;

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_Signalled = true; });
    // Writing to a closed connection then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void Play(const CommandLine& options) {
    // Declared before the application so that it is destroyed after it, as the frame system below
    // refers to it.
    std::optional<sandbox::Sandbox> servers;
    Application application(options.profile, {.window = !options.headless,
                                              .title = "Zentarion",
                                              .width = options.size.width,
                                              .height = options.size.height,
                                              .stage = StageSettings::Live()});
    if (options.sandbox) {
        servers.emplace(Application::SandboxFile(options.profile), [] { return std::time(nullptr); });
        // The servers must be chosen before Start opens the first scene.
        application.UseSandbox(*servers);
    } else if (!options.contentUrl.empty()) {
        application.UseContentServer(options.contentUrl);
    }

    Stage& stage = application.GetEngine().GetStage();
    stage.AddSystem(Stage::Phase::FrameEnd, [&] {
        if (g_Signalled) stage.RequestQuit();
        if (servers) servers->Pump();
    });
    application.Start();
    application.GetEngine().Run();
}

} // namespace
} // namespace zen

int main(int argc, char** argv) {
    using namespace zen;
    const std::variant<CommandLine, int> parsed = CommandLine::Parse(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;

    // Installed before the application is built, so a signal during start-up is remembered and
    // ends the game after its first frame.
    QuitOnSignals();
    return Guard("zentarion", [&] { Play(std::get<CommandLine>(parsed)); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
