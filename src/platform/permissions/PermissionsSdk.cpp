/*
 * Plays the system's part from scripted fields and calls back before returning, so a test can run
 * several steps of a flow within one call.
 */
#include "platform/permissions/PermissionsSdk.h"

#include "core/Singletons.h"

namespace zen {
DesktopPermissions& DesktopPermissions::Shared() { return ServiceSlot<PermissionsSdk, DesktopPermissions>::StandIn(); }

void DesktopPermissions::Request(Permission permission,
                                 const Delegate<void(const std::map<Permission, int>&)>& onResult) {
    const ServiceAnswer answer = RequestAnswers.Next();
    if (answer == ServiceAnswer::Silent) return;
    if (answer == ServiceAnswer::Succeed) Granted = true;
    // The state follows Granted, so a test must clear it beforehand for a refusal to come back as
    // kDenied.
    onResult({{permission, Granted ? kGranted : kDenied}});
}

void DesktopPermissions::ShowMessageBox(const NativeMessageBox& box, const Delegate<void(int)>& onAnswer) {
    Shown.Add(box);
    onAnswer(Presses.Empty() ? 0 : Presses.RemoveAt(0));
}

} // namespace zen
