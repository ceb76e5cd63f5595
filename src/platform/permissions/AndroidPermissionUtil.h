#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"
#include "platform/permissions/PermissionsSdk.h"

namespace zen {

/// Obtains one permission from the player: it explains why, asks the system, explains again after a refusal, and at
/// last sends the player to the system's settings or quits. A critical permission is insisted on: its flow reports
/// only success, or ends the game.
class AndroidPermissionUtil : public Component {
public:
    /// The flow begins on a later frame; the callback is never called from inside Create.
    static Ref<AndroidPermissionUtil> Create(Permission pPermission, const Delegate<void(bool)>& hCallBack,
                                             bool bIsCritical);

    void OnStart() override { Check(); }
    void OnPause(bool paused) override;

private:
    void Check();
    void AskSystem();
    void OnResult(const std::map<Permission, int>& states);
    void Retry();
    void ShowSettingsBox();
    void Finish(bool isGranted);

    Permission m_Permission = Permission::WRITE_EXTERNAL_STORAGE;
    Delegate<void(bool)> m_CallBack;
    bool m_IsCritical = false;
    bool m_CheckCallBack = false;
};

} // namespace zen
