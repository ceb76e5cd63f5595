/*
 * Show reads the atomic pointer once and calls that same copy; while no shower is set, the text is
 * dropped.
 */
#include "ui/view/ShortHint.h"

#include <atomic>

namespace zen {
namespace {

std::atomic<void (*)(std::string)> g_Show = nullptr;

} // namespace

void ShortHint::Show(std::string text) {
    if (const auto show = g_Show.load()) show(std::move(text));
}

void ShortHint::SetShower(void (*show)(std::string text)) { g_Show = show; }

} // namespace zen
