/*
 * Calls the registered hider with true when a HideUIEffct is created and with false when it is
 * destroyed.
 */
#include "ui/effects/HideUIEffct.h"

#include <atomic>

namespace zen {
namespace {

std::atomic<void (*)(bool)> g_Hide = nullptr;

void Hide(bool hidden) {
    // A single load, so the pointer tested is the one called.
    if (const auto hide = g_Hide.load()) hide(hidden);
}

} // namespace

void HideUIEffct::SetInterfaceHider(void (*hide)(bool hidden)) { g_Hide = hide; }

void HideUIEffct::OnCreate() { Hide(true); }

void HideUIEffct::OnDestroy() { Hide(false); }

} // namespace zen
