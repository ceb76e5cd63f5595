/*
 * Shows, hides and locks the buttons of one job, taking the choice afresh from
 * ProgressUpdateManager and ProgressService whenever Show runs.
 */
#include "station/views/JobButtons.h"

#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ui/block/DisableButton.h"

namespace zen {

void JobButtons::Show(const Ptr<ProgressInfo>& job) const {
    const bool isFree = ProgressUpdateManager::IsFree(job);
    const bool hasAsked = ProgressService::GetInstance()->HasSendHelp(job);
    help->GetNode()->SetActive(!isFree && !hasAsked);
    free->GetNode()->SetActive(isFree);
    speed->GetNode()->SetActive(!isFree && hasAsked);
}

void JobButtons::Hide() const {
    for (const auto& button : {help, free, speed}) button->GetNode()->SetActive(false);
}

void JobButtons::Lock() const {
    for (const auto& button : {help, free, speed}) {
        // Buttons that are hidden or already not interactable are skipped, so Lock touches only
        // what the player could press at that moment.
        if (button->GetNode()->IsActive() && button->Interactable()) DisableButton::Show(button);
    }
}

} // namespace zen
