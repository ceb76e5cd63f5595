/*
 * Keeps the expectations that are in scope in one list behind a mutex, newest first, and counts
 * each logged error for the first one whose text it contains.
 */
#include "support/ExpectError.h"

#include "base/Strings.h"

#include <gtest/gtest.h>

#include <mutex>

namespace zen {
namespace {
std::mutex g_Mutex;
List<ExpectError*> g_Expectations;
} // namespace

ExpectError::ExpectError(std::string containing) : m_Text(std::move(containing)) {
    const std::lock_guard lock(g_Mutex);
    // At the front, because Claim takes the first match: an inner expectation gets the error
    // before an outer one.
    g_Expectations.Insert(0, this);
}

ExpectError::~ExpectError() {
    const std::lock_guard lock(g_Mutex);
    g_Expectations.Remove(this);
    if (m_Required && m_Count == 0) ADD_FAILURE() << "No error was logged that contains: " << m_Text;
}

int ExpectError::Count() const {
    const std::lock_guard lock(g_Mutex);
    return m_Count;
}

bool ExpectError::Claim(std::string_view line) {
    const std::lock_guard lock(g_Mutex);
    ExpectError* match = g_Expectations.Find([&](const ExpectError* each) { return Contains(line, each->m_Text); });
    if (match) ++match->m_Count;
    return match != nullptr;
}

} // namespace zen
