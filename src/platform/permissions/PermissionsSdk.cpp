#include "platform/permissions/PermissionsSdk.h"

#include "core/Singletons.h"

namespace zen {
namespace {

using Slot = ServiceSlot<PermissionsSdk, DesktopPermissions>;
const Singletons::ResetHook kReset([] { Slot::Reset(); });

} // namespace

PermissionsSdk& PermissionsSdk::Current() { return Slot::Current(); }

void PermissionsSdk::Install(const Ptr<PermissionsSdk>& sdk) { Slot::Install(sdk); }

DesktopPermissions& DesktopPermissions::Shared() { return Slot::StandIn(); }

void DesktopPermissions::Request(Permission permission,
                                 const Delegate<void(const std::map<Permission, int>&)>& onResult) {
    const ServiceAnswer answer = RequestAnswers.Next();
    if (answer == ServiceAnswer::Silent) return;
    if (answer == ServiceAnswer::Succeed) Granted = true;
    onResult({{permission, Granted ? kGranted : kDenied}});
}

void DesktopPermissions::ShowMessageBox(const NativeMessageBox& box, const Delegate<void(int)>& onAnswer) {
    Shown.Add(box);
    onAnswer(Presses.Empty() ? 0 : Presses.RemoveAt(0));
}

} // namespace zen
