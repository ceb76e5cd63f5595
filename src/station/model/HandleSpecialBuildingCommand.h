#pragma once

#include "core/ACommand.h"
#include "engine/scene/Node.h"

namespace zen {

class AdvancedBuildingVO;

/// Which building's own screen is wanted, and the view that the screen covers until it closes.
class SpecialBuildingCommandData : public Object {
public:
    SpecialBuildingCommandData(Ptr<zen::AdvancedBuildingVO> building, Ref<Node> preView)
        : AdvancedBuildingVO(std::move(building)), PreView(std::move(preView)) {}

    Ptr<zen::AdvancedBuildingVO> AdvancedBuildingVO;
    Ref<Node> PreView;
};

/// The action button of a building: opens the screen of the building's class, such as the shipyard's training or
/// the prison. The energy and trading stations, the radar and the core have none.
class HandleSpecialBuildingCommand : public ACommand {
public:
    /// The classes that have a screen, by their parameter, in the order they are tried.
    static constexpr std::string_view kClasses[] = {"shipyard",      "ship_design_center", "research_center",
                                                    "defense_system", "navy_school",        "plus_module",
                                                    "prison"};

    /// Takes a SpecialBuildingCommandData; anything else is ignored.
    void Excute(const Value& pParam = {}) override;

    /// The class of the building whose screen would open; empty if none would.
    static std::string_view ScreenClassOf(const zen::AdvancedBuildingVO& building);
};

} // namespace zen
