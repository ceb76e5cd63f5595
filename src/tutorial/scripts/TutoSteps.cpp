/*
 * Answers questions for tutorial steps from the state of the moment: the active scene, the nodes
 * found in it and the fleet list. No answer is stored, so a caller has to ask again when the
 * screen changes. A missing service, session or node gives a negative or empty answer instead of
 * an error, except in AllShipTypesManned, where a missing list passes.
 */
#include "tutorial/scripts/TutoSteps.h"

#include <charconv>

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/scene/GalaxySession.h"
#include "startup/LevelNameEnum.h"
#include "ui/view/IconAlert.h"

namespace zen::TutoSteps {
namespace {

/// Fleet states that keep a fleet busy.
constexpr int kBusy[] = {1, 3, 4, 5, 7, 8};
/// Fleet states the chooser's pointer prefers.
constexpr int kPreferred[] = {1, 2, 5, 6};

// A missing fleet or missing show_info counts as status 0, which is in neither list above: not
// busy for HaveIdleFleet, not preferred for ChooserRow.
int StatusOf(const Ptr<ArmyInfo>& fleet) { return fleet && fleet->show_info ? fleet->show_info->status : 0; }

bool OneOf(int status, std::span<const int> states) { return std::ranges::find(states, status) != states.end(); }

} // namespace

bool InGalaxy() { return Scene::ActiveName() == LevelNameEnum::GalaxyScene(); }
bool InStation() { return Scene::ActiveName() == LevelNameEnum::StationScene; }
bool InStarCloud() { return Scene::ActiveName() == LevelNameEnum::StarCloudScene; }

Ref<Node> Found(std::string_view path) { return Scene::Find(path); }

bool HasFleet() {
    const auto fleets = FleetManageService::Existing();
    return fleets && !fleets->getFleetList().Empty();
}

bool AlertAsks() { return IconAlert::HasInstance(); }

Ref<Node> World() { return Scene::FindWithTag("World"); }

std::optional<bool> Near() {
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    if (!session) return std::nullopt;
    return session->isNear();
}

Ref<Node> GalaxyButtonOutside(std::string_view path) { return InGalaxy() ? Ref<Node>() : Found(path); }

Ref<Node> ZoomSwitchWhileNear(std::string_view path, std::string_view menuPath) {
    // Near() != true turns away both a camera that is not near (false) and a missing session
    // (nullopt).
    if (!InGalaxy() || Near() != true || Found(menuPath)) return {};
    return Found(path);
}

bool HaveIdleFleet() {
    const auto fleets = FleetManageService::Existing();
    if (!fleets) return false;
    const List<Ptr<ArmyInfo>> list = fleets->getFleetList();
    // One busy fleet is enough to fail: statuses 0 and 2 pass, 0 and 3 do not.
    return !list.Empty() && !list.Any([](const Ptr<ArmyInfo>& fleet) { return OneOf(StatusOf(fleet), kBusy); });
}

Ref<Node> ChooserRow(const Ref<Node>& list) {
    if (!list || list->ChildCount() == 0) return {};
    const List<Ref<ChooseArmyRender>> rows = list->GetComponentsInChildren<ChooseArmyRender>();
    if (rows.Empty()) return {};
    // Rows with statuses 3, 2 and 5 give the second one; 3 and 4 match nothing, so the first row
    // is the answer.
    for (const Ref<ChooseArmyRender>& row : rows) {
        if (OneOf(StatusOf(row->Fleet()), kPreferred)) return row->GetNode();
    }
    return rows[0]->GetNode();
}

bool ReadsFreeFinish(const Ref<Node>& text) {
    const auto label = text ? text->GetComponent<Label>() : Ref<Label>();
    return label && label->Key() == "com@Free";
}

bool AllShipTypesManned(const Ref<Node>& list, std::string_view countPath) {
    if (!list) return true;
    for (const Ptr<Node>& entry : list->Children()) {
        const Ref<Node> count = entry->Find(countPath);
        const auto label = count ? count->GetComponent<Label>() : Ref<Label>();
        if (!label || label->Text().empty()) continue;
        int number = 0;
        const std::string& text = label->Text();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars reads only the leading number: "0/5" gives 0 and fails the check, "12/20"
        // gives 12 and passes. Text that does not start with a number, or one too large for int,
        // sets an error and is passed over.
        if (error == std::errc() && number < 1) return false;
    }
    return true;
}

} // namespace zen::TutoSteps
