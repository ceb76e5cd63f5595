/*
 * Hooks the tutorial into close buttons, view covering and notices through callbacks, holding
 * notices back while an unfinished player is in the tutorial galaxy.
 */
#include "login/LoginService.h"
#include "platform/community/PlugManager.h"
#include "tutorial/TutoManager.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "ui/view/ViewManager.h"
#include "ui/view/ViewParts.h"

namespace zen {

void RegisterTutorialWiring() {
    CloseBtn::SetOnTap([](const std::string& path) { TutoSession::GetInstance()->CustomAnalytics(path); });
    ViewManager::SetUnlocksCover([](bool covered) {
        // With no unlock manager alive, the change is simply dropped.
        if (const Ref<OpenFuncManager> unlocks = OpenFuncManager::Existing()) unlocks->SetHasOtherView(covered);
    });
    PlugManager::AddNoticeBlocker(
        10, "tutorial", [] { return !TutoManager::IsTutoFinished() && LoginService::GetInstance()->IsInTutoGalaxy(); });
}

} // namespace zen
