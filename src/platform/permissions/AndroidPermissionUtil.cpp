/*
 * Runs a permission request as a chain of callbacks on a node of its own: check, explanation,
 * system request, then an end, a retry or the settings box. Finish is the common end, which
 * reports and destroys the node. A flow that is not critical ends with false at the first refusal.
 */
#include "platform/permissions/AndroidPermissionUtil.h"

#include "core/LM.h"
#include "ui/view/QuitGameCommand.h"

namespace zen {
namespace {

PermissionsSdk& System() { return PermissionsSdk::Current(); }

NativeMessageBox Box(const char* title, const char* message, std::initializer_list<const char*> buttons) {
    NativeMessageBox box{LM::GetText(title), LM::GetText(message), {}};
    for (const char* button : buttons) box.buttons.Add(LM::GetText(button));
    return box;
}

} // namespace

Ref<AndroidPermissionUtil> AndroidPermissionUtil::Create(Permission pPermission, const Delegate<void(bool)>& hCallBack,
                                                         bool bIsCritical) {
    // Indexed by the enum's value, so a new Permission needs its name here at the same position.
    constexpr std::string_view kNames[] = {"WRITE_EXTERNAL_STORAGE"};
    const Ref<Node> node =
        Node::Create(fmt::format("AndroidPermissionUtil - {}", kNames[static_cast<int>(pPermission)]));
    node->KeepAcrossScenes();
    const Ref<AndroidPermissionUtil> flow = node->AddComponent<AndroidPermissionUtil>();
    // Filling the fields after AddComponent works because Check first reads them from OnStart, on
    // a later frame.
    flow->m_Permission = pPermission;
    flow->m_CallBack = hCallBack;
    flow->m_IsCritical = bIsCritical;
    return flow;
}

void AndroidPermissionUtil::Check() {
    if (System().IsGranted(m_Permission)) return Finish(true);
    // The button index is ignored, so dismissing the explanation also leads to the system's
    // request.
    System().ShowMessageBox(Box("com@AndroidPermissionTitle", "com@AndroidPermissionAlert1", {"com@yes"}),
                            {this, [this](int) { AskSystem(); }});
}

void AndroidPermissionUtil::AskSystem() { System().Request(m_Permission, {this, &AndroidPermissionUtil::OnResult}); }

void AndroidPermissionUtil::OnResult(const std::map<Permission, int>& states) {
    const auto state = states.find(m_Permission);
    // A permission absent from the answer counts as refused.
    if (state != states.end() && state->second == PermissionsSdk::kGranted) return Finish(true);
    if (!m_IsCritical) return Finish(false);
    Retry();
}

void AndroidPermissionUtil::Retry() {
    if (!System().ShouldShowRationale(m_Permission)) return ShowSettingsBox();
    // Only button 0 asks again; "no" and a dismissal (-1) both go on to the settings box.
    System().ShowMessageBox(
        Box("com@AndroidPermissionTitle", "com@AndroidRetryPermissionAlert", {"com@retry", "com@no"}),
        {this, [this](int button) { button == 0 ? AskSystem() : ShowSettingsBox(); }});
}

void AndroidPermissionUtil::ShowSettingsBox() {
    System().ShowMessageBox(Box("com@Error", "com@AndroidPermissionAlert2", {"com@Setting", "com@Exit"}),
                            {this, [this](int button) {
                                 if (button != 0) return QuitGameCommand().Excute({});
                                 System().OpenAppSettings();
                                 // Opening the settings gives no answer of its own, so this flag
                                 // makes the next resume check the permission again.
                                 m_CheckCallBack = true;
                             }});
}

void AndroidPermissionUtil::OnPause(bool paused) {
    if (paused || !m_CheckCallBack) return;
    // Cleared first, so that later resumes do not start a second chain beside the one Check may
    // begin.
    m_CheckCallBack = false;
    Check();
}

void AndroidPermissionUtil::Finish(bool isGranted) {
    m_CallBack.CallIfSet(isGranted);
    GetNode()->Destroy();
}

} // namespace zen
