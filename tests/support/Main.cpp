/*
 * Runs the tests with a listener on the log that turns any error no ExpectError claims into a
 * failure of the running test.
 */
#include "base/Log.h"
#include "support/ExpectError.h"

#include <gmock/gmock.h>

#include <cstdlib>

// Set ZEN_LOG=1 to see the log.
int main(int argc, char** argv) {
    using namespace zen;
    testing::InitGoogleMock(&argc, argv);
    Log::SetConsoleEnabled(std::getenv("ZEN_LOG") != nullptr);
    const Log::Listener failOnError([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && !ExpectError::Claim(line)) ADD_FAILURE() << "Logged error: " << line;
    });
    return RUN_ALL_TESTS();
}
