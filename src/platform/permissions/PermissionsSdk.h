#pragma once

#include "base/Delegate.h"
#include "base/List.h"
#include "platform/OutsideService.h"

#include <map>

namespace zen {

enum class Permission { WRITE_EXTERNAL_STORAGE };

/// A message box of the system's: title, message, buttons.
struct NativeMessageBox {
    std::string title;
    std::string message;
    List<std::string> buttons;
};

class DesktopPermissions;

/// The system's runtime permissions and its message boxes.
class PermissionsSdk : public OutsideService<PermissionsSdk, DesktopPermissions> {
public:
    static constexpr int kGranted = 0;
    static constexpr int kDenied = -1;

    virtual bool IsGranted(Permission permission) const = 0;
    /// Answers with the state of each permission that the system decided on.
    virtual void Request(Permission permission, const Delegate<void(const std::map<Permission, int>&)>& onResult) = 0;
    /// False once the player asked never to be asked again.
    virtual bool ShouldShowRationale(Permission permission) const = 0;
    virtual void OpenAppSettings() = 0;
    /// Answers with the index of the button pressed, or -1 when the box was dismissed.
    virtual void ShowMessageBox(const NativeMessageBox& box, const Delegate<void(int)>& onAnswer) = 0;
};

/// The desktop's: storage needs no permission there, so everything is granted. Tests may withhold a permission and
/// script the player's answers.
class DesktopPermissions : public PermissionsSdk {
public:
    static DesktopPermissions& Shared();

    bool Granted = true;
    bool Rationale = true;
    /// What the system answers to a request: Succeed grants, anything else refuses, Silent never answers.
    AnswerScript RequestAnswers;
    /// Buttons pressed in the boxes, in order; -1 dismisses. With none left the first button is pressed.
    List<int> Presses;
    List<NativeMessageBox> Shown;
    int SettingsOpened = 0;

    bool IsGranted(Permission) const override { return Granted; }
    void Request(Permission permission, const Delegate<void(const std::map<Permission, int>&)>& onResult) override;
    bool ShouldShowRationale(Permission) const override { return Rationale; }
    void OpenAppSettings() override { ++SettingsOpened; }
    void ShowMessageBox(const NativeMessageBox& box, const Delegate<void(int)>& onAnswer) override;
};

} // namespace zen
