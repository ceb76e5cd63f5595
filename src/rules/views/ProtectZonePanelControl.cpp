/*
 * Decides whether the panel is shown and which text it carries from the state of two services. A
 * buff change, a station move and a delayed first pass all run the same method, which works
 * everything out anew; when a jump is possible it starts a repeating step that counts the time
 * down. The button asks the service again and either opens a confirmation, which leads to the
 * teleport request, or shows a message.
 */
#include "rules/views/ProtectZonePanelControl.h"

#include "core/LM.h"
#include "core/TimeUtil.h"
#include "engine/ui/Label.h"
#include "map/model/GalaxyService.h"
#include "rules/model/ProtectZoneBuffService.h"
#include "starcloud/model/InfluenceService.h"
#include "ui/view/Alert.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

void ProtectZonePanelControl::Describe(Type<ProtectZonePanelControl>& type) {
    type.Field("ProtectZoneBuffPanel", &ProtectZonePanelControl::ProtectZoneBuffPanel)
        .Field("DescText", &ProtectZonePanelControl::DescText)
        .Field("numPanel", &ProtectZonePanelControl::numPanel)
        .Handler("OnProtectZonePanelBtnClick", &ProtectZonePanelControl::OnProtectZonePanelBtnClick);
}

void ProtectZonePanelControl::OnCreate() {
    const auto zone = ProtectZoneBuffService::GetInstance();
    zone->Listen(ProtectZoneBuffService::PROTECT_ZONE_BUFF_CHANGE,
                 {this, &ProtectZonePanelControl::OnProtectZoneBuffChange});
    const auto galaxy = GalaxyService::GetInstance();
    galaxy->Listen(GalaxyService::ON_BE_MOVE, {this, &ProtectZonePanelControl::OnProtectZoneBuffChange});
}

void ProtectZonePanelControl::OnStart() {
    // The first drawing waits for REFRESH_VIEW_DELAY; an event that comes earlier draws the panel
    // by itself.
    CallLater(BaseCanvas::REFRESH_VIEW_DELAY, &ProtectZonePanelControl::OnProtectZoneBuffChange);
}

void ProtectZonePanelControl::OnProtectZoneBuffChange() {
    const Ptr<ProtectZoneBuffService> zone = ProtectZoneBuffService::GetInstance();
    const auto influence = InfluenceService::Existing();
    // Existing() can give null, so it is tested before influence is used. The panel also needs a
    // safe zone on this server and a buff count above 0.
    const bool shown = influence && influence->ThisServerHasProtectZone() && zone->ProtectZoneBuffNum() > 0;
    ProtectZoneBuffPanel->SetActive(shown);
    if (!shown) return;
    if (zone->IsInProtectZone()) {
        numPanel->SetText(std::to_string(zone->ProtectZoneBuffNum()));
        DescText->SetKey("com@IsInProtectZone");
        return;
    }
    numPanel->SetText("");
    DescText->SetKey("");
    if (zone->CanJumpToProtectZone()) {
        // Changes can arrive while a countdown is running. Cancelling the old one first leaves a
        // single step writing to DescText.
        _cor.Cancel();
        _cor = CallEvery(0, 1, &ProtectZonePanelControl::StepJump);
    }
}

void ProtectZonePanelControl::StepJump() {
    const Ptr<ProtectZoneBuffService> zone = ProtectZoneBuffService::GetInstance();
    // Losing the chance to jump counts as no time left, so the next step clears the text and ends
    // the countdown. A value of 1 is still written; 0 ends it.
    const int64_t left = zone->CanJumpToProtectZone() ? zone->JumpTimeLeft() : 0;
    if (left > 0) {
        DescText->SetText(TimeUtil::GetTimeString(left));
        return;
    }
    DescText->SetKey("");
    _cor.Cancel();
}

void ProtectZonePanelControl::OnProtectZonePanelBtnClick() {
    const Ptr<ProtectZoneBuffService> zone = ProtectZoneBuffService::GetInstance();
    if (zone->CanJumpToProtectZone()) {
        Alert::Show(
            LM::GetText("com@CanJumpJumpOrNot"), [this](const Value&) { confirmJump(); }, nullptr);
        return;
    }
    Alert::Show(nullptr, LM::GetText(zone->IsInProtectZone() ? "com@ProtectZoneAlert_In" : "com@ProtectZoneAlert_Out"));
}

void ProtectZonePanelControl::confirmJump() {
    // The server chooses where the station lands.
    constexpr int kIntoProtectZone = 3;
    GalaxyService::GetInstance()->reqTelport(Share(Position{}), kIntoProtectZone, false);
}

} // namespace zen
