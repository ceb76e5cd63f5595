#pragma once

#include <string>
#include <string_view>

namespace zen {

/// A logged error fails the running test, unless one of these is in scope and the error contains its text.
/// It fails the test itself if no such error was logged by the end of its scope.
class ExpectError {
public:
    explicit ExpectError(std::string containing);
    ~ExpectError();
    ExpectError(const ExpectError&) = delete;
    ExpectError& operator=(const ExpectError&) = delete;

    /// Matching errors so far.
    int Count() const;

    /// Hands a logged error to the newest expectation that it matches. False if there is none.
    static bool Claim(std::string_view line);

protected:
    bool m_Required = true;

private:
    std::string m_Text;
    int m_Count = 0;
};

/// Lets any error pass, and asks for none: for tests that feed in random input.
class AllowErrors : public ExpectError {
public:
    AllowErrors() : ExpectError("") { m_Required = false; }
};

} // namespace zen
